/*
 * Loads scene markup and checks what becomes of it: rectangles, templates, styles, references,
 * handlers and error messages. The fixture first registers a theme and a "Frame" screen, which the
 * tests then use by name. After loading, the tests look nodes up by path and read the probes'
 * fields, where the numbers show which attribute reached which probe.
 */
#include "Probe.h"

#include "host/scene/SceneFile.h"
#include "host/scene/Theme.h"

namespace Quorvel::Host {
namespace {

class SceneFileTest : public ProbeTest
{
protected:
    SceneFileTest()
    {
        // "faint" builds on "base" and replaces its tint with red at half opacity.
        AssetStore::Add("UI.Theme", std::make_shared<Theme>(R"(<Theme>
            <Color name="red" value="#FF0000"/>
            <Style name="base" number="1" tint="red"/>
            <Style name="faint" style="base" tint="red/0.5"/>
        </Theme>)",
                                                            "UI.Theme.xml"));
        // Children given by a user of "Frame" go into "Body", the slot, and not directly below the
        // root.
        AddScreen("Frame", R"(<Probe number="1" other="#Title">
            <Probe name="Title"/>
            <Node name="Body" slot="true"/>
            <Node name="Footer"/>
        </Probe>)");
    }
};

TEST_F(SceneFileTest, RectShorthandsPlaceTheNode)
{
    // Expected rectangles are in screen units, 1080 by 1920, with y growing upwards. Fill margins
    // run top, right, bottom, left: 10 20 30 40 gives x from 40 to 1080 - 20 = 1060 and y from 30
    // to 1920 - 10 = 1910. For "top 100 24 48" the height is 100, the gap above 24 and the side
    // margins 48.
    const std::pair<std::string, Rect> cases[] = {
        {"", {{0, 0}, {1080, 1920}}},
        {R"(rect="fill 10 20 30 40")", {{40, 30}, {1060, 1910}}},
        {R"(rect="top 100 24 48")", {{48, 1796}, {1032, 1896}}},
        {R"(rect="left 100 10")", {{10, 10}, {110, 1910}}},
        {R"(rect="center 100 50 10 20")", {{500, 955}, {600, 1005}}},
        {R"(rect="top-right 100 50 10 20")", {{970, 1850}, {1070, 1900}}},
        {R"(rect="span 0 0 0.5 0.5 10")", {{10, 10}, {530, 950}}},
        {R"(width="80" rect="bottom 100")", {{500, 0}, {580, 100}}},
        {R"(size="20 20" pos="0 100")", {{530, 1050}, {550, 1070}}},
    };
    for (const auto& [attributes, expected] : cases) {
        const Rect world = Load("<Node " + attributes + "/>").WorldRect();
        // World rectangles are converted because the expected values count from the screen's
        // corner.
        EXPECT_EQ((Rect{Screen::FromWorld(world.Min), Screen::FromWorld(world.Max)}), expected) << attributes;
    }
}

TEST_F(SceneFileTest, ATemplateTakesOverridesChildrenAndASubclass)
{
    // The use changes three things in the template: the number of its "Title", the contents of
    // "Footer", and the root's class. Its own "Title" is a second node of that name and lands in
    // the slot.
    Node& root = Load(R"(<SpecialProbe use="Frame" Title.number="2" nodes="#Title #Footer/Extra">
        <Node name="Title"/>
        <Edit node="Footer" active="false"><Probe number="3"/><Node name="Extra"/></Edit>
    </SpecialProbe>)");

    // The subclass takes the place of the template's Probe instead of joining it, and keeps its
    // number of 1.
    ASSERT_EQ(root.Components().size(), 1u);
    const Probe& view = *root.GetComponent<SpecialProbe>();
    EXPECT_EQ(view.Number, 1);
    // Each file's "#Title" means its own.
    EXPECT_EQ(view.Other->Number, 2);
    EXPECT_EQ(view.Nodes.at(0)->Path(), "Screen/Test/Body/Title");
    // "Extra" is hidden only through "Footer", which the edit switched off.
    EXPECT_FALSE(view.Nodes.at(1)->ActiveInHierarchy());
    EXPECT_EQ(Get<Probe>("Footer").Number, 3);
}

TEST_F(SceneFileTest, TemplatesNestAndEachUseKeepsItsOwnReferences)
{
    // The forward sends attributes set on a use of "Chip" to "Text", so number="9" arrives there.
    AddScreen("Chip", R"(<Node forward="Text"><Probe name="Text"/></Node>)");
    // "Card" is itself built on "Frame", so its children land in Frame's "Body", and children of a
    // "Card" go one level further, into "Content".
    AddScreen("Card", R"(<Node use="Frame"><Node name="Inner" use="Frame"/><Node name="Content" slot="true"/></Node>)");
    Load(R"(<Node>
        <Node name="One" use="Card"><Node name="Chip" use="Chip" number="9"/></Node>
        <Node name="Two" use="Card"/>
    </Node>)");

    EXPECT_EQ(NodeAt("Chip").Path(), "Screen/Test/One/Body/Content/Chip");
    EXPECT_EQ(Get<Probe>("Chip/Text").Number, 9);
    // Both frames contain a "Title", and each reference must stay within its own copy.
    EXPECT_EQ(Get<Probe>("Two").Other->GetNode().Path(), "Screen/Test/Two/Title");
    EXPECT_EQ(Get<Probe>("Two/Inner").Other->GetNode().Path(), "Screen/Test/Two/Body/Inner/Title");
}

TEST_F(SceneFileTest, ReadsStylesAssetsRecordsAndHandlers)
{
    AssetStore::Add("Note", std::make_shared<TextAsset>("hello"));
    // "#" means the probe's own node and "#.." its parent. A handler may name a component type
    // found further up, a method on the probe itself, or a node by name.
    Load(R"xml(<SpecialProbe name="View">
        <Probe name="Control" number="4" style="faint" note="Note" onFired="SpecialProbe.Add; Add(10); #View.Add(100)">
            <entries key="a" value="#"/>
            <entries key="b" value="#.."/>
        </Probe>
    </SpecialProbe>)xml");

    const Probe& control = Get<Probe>("Control");
    EXPECT_EQ(control.Tint, (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(control.Note->Text, "hello");
    EXPECT_EQ(control.Entries.at(0).Target, &NodeAt("Control"));
    EXPECT_EQ(control.Entries.at(1).Target, &NodeAt("View"));
    // The 2 goes to the handler without an argument of its own. "View" gets 2 + 100 = 102, and
    // "Control" gets 4 + 10 = 14, its own number having won over the style's 1.
    control.OnFired(2);
    EXPECT_EQ(control.Number, 14);
    EXPECT_EQ(Get<Probe>("View").Number, 102);
}

TEST_F(SceneFileTest, AMistakeNamesItsLineAndLeavesNothingBehind)
{
    // Each entry pairs one faulty line with a part of the message it must cause.
    const std::pair<std::string, std::string> cases[] = {
        {"<Nonsense/>", "no component 'Nonsense'"},
        {R"(<Probe nonsense="1"/>)", "no field 'nonsense'"},
        {R"(<Probe number="x"/>)", "number"},
        {R"(<Probe other="#Nobody"/>)", "no node 'Nobody'"},
        {R"(<Probe other="#Plain"/>)", "'Plain' has no component"},
        {R"(<Probe tint="mauve"/>)", "mauve"},
        {R"(<Probe note="Nowhere"/>)", "Nowhere"},
        {R"(<Probe onFired="Subtract"/>)", "Subtract"},
        {R"(<Probe><entries wrong="1"/></Probe>)", "wrong"},
        {R"(<Probe><Node/></Probe>)", "give it a name"},
        {R"(<Node style="loud"/>)", "no style 'loud'"},
        {R"(<Node rect="fill 1 2 3"/>)", "margins"},
        {R"(<Node use="Nowhere"/>)", "Nowhere"},
        {R"(<Node use="Frame"><Edit node="Nobody"/></Node>)", "no node 'Nobody'"},
        {"<Node></Wrong>", "mismatch"},
    };
    for (const auto& [line, message] : cases)
        EXPECT_THAT([&] { Load("<Node>\n<Node name=\"Plain\"/>\n" + line + "\n</Node>"); },
                    testing::ThrowsMessage<SceneFileError>(
                        testing::AllOf(testing::StartsWith("Test.xml:3: "), testing::HasSubstr(message))))
            << line;
    // A failed load must leave no nodes under the root, and no probe may have run even its
    // creation hook.
    EXPECT_EQ(Engine::Root().ChildCount(), 0);
    EXPECT_THAT(TakeHooks(), testing::IsEmpty());
}

} // namespace
} // namespace Quorvel::Host
