/*
 * Checks the type registry by describing a small family of classes and then using them by name
 * alone. Piece declares the members, Skirt adds methods on top, and Kilt is registered without a
 * description of its own, so whatever it answers to is inherited. The tests go on to wire events
 * between objects, copy fields with references remapped, and turn enum values into names and back.
 */
#include "host/base/Type.h"

#include <gmock/gmock.h>

namespace Quorvel::Host {
namespace {

enum class Hem
{
    Mini,
    Midi = 5,
    // Follows Midi, so it is 6; the gap from 1 to 4 has no names.
    Maxi
};
QUORVEL_ENUM(Hem, Mini, Midi, Maxi)

struct Layer
{
    int Depth;
};

struct Piece : Object
{
    struct Pin
    {
        Handle<Piece> To;
        static void Describe(Type<Pin>& type) { type.Field("to", &Pin::To); }
    };

    static void Describe(Type<Piece>& type)
    {
        type.Attribute(Layer{3})
            .Field("hem", &Piece::Length)
            .Field("pins", &Piece::Pins)
            .Field("alpha", &Piece::Alpha, &Piece::SetAlpha)
            .Property("Name", &Piece::Name)
            .BindTo("Name", &Piece::Label)
            .Event("OnWorn", &Piece::OnWorn)
            .Event("MR_Price", &Piece::MR_Price);
    }

    // Registered as the setter of alpha, so a write by name is clamped too: 7 is stored as 1.
    void SetAlpha(float alpha) { Alpha = std::min(alpha, 1.0f); }
    std::optional<std::string> Name() const { return "Wrap"; }

    Hem Length = Hem::Mini;
    std::vector<Pin> Pins;
    float Alpha = 0;
    std::string Label;
    Signal<Piece&, std::string_view> OnWorn;
    Delegate<int(std::shared_ptr<Object>)> MR_Price;
};

struct Skirt : Piece
{
    static void Describe(Type<Skirt>& type)
    {
        // With marks the method named just before it, so Layer 9 belongs to Price while the class
        // keeps the Layer 3 it inherits.
        type.Base<Piece>().Method("Worn", &Skirt::Worn).Method("Price", &Skirt::Price).With(Layer{9});
    }

    void Worn(Piece* piece, const std::string& by) { piece->Label += by; }
    int Price(const std::shared_ptr<Skirt>& skirt) const { return skirt ? 40 : -1; }
};

struct Kilt : Skirt
{
};

TEST(TypeRegistry, KnowsClassesAndInheritedMembersByName)
{
    RegisterDerived<Skirt, Kilt>();
    const TypeInfo& type = *TypeRegistry::Find("Kilt");
    EXPECT_TRUE(type.IsA<Piece>());
    EXPECT_FALSE(TypeOf<Piece>().IsA<Skirt>());
    EXPECT_EQ(type.FindAttribute<Layer>()->Depth, 3);
    EXPECT_EQ(type.FindMethod("Price")->Marks.Find<Layer>()->Depth, 9);

    const std::unique_ptr<Object> kilt = type.Create();
    EXPECT_EQ(&TypeRegistry::Of(*kilt), &type);
    type.FindField("alpha")->Set(*kilt, 7);
    EXPECT_EQ(type.FindField("alpha")->Get(*kilt).As<double>(), 1);
    EXPECT_THROW(type.FindField("hem")->Set(*kilt, "long"), std::invalid_argument);

    const Value name = type.FindProperty("Name")->Get(*kilt);
    // The binding carries the value of the Name property into Label, which is how Wrap gets there.
    type.Bindings()[0]->Invoke(*kilt, {&name, 1});
    EXPECT_EQ(static_cast<Kilt&>(*kilt).Label, "Wrap");
}

TEST(TypeRegistry, WiresEventsAndRequestsOnce)
{
    const TypeInfo& type = TypeOf<Skirt>();
    Piece source;
    Skirt target;
    for (int twice = 0; twice < 2; ++twice)
        type.FindEvent("OnWorn")->Connect(source, target, *type.FindMethod("Worn"));
    // The arguments are adapted on the way: Worn takes a pointer and a string where the event
    // gives a reference and a view. Two connections would have left AdaAda.
    source.OnWorn(source, "Ada");
    type.FindEvent("OnWorn")->Disconnect(source, target, *type.FindMethod("Worn"));
    source.OnWorn(source, "Bea");
    EXPECT_EQ(source.Label, "Ada");

    type.FindEvent("MR_Price")->Connect(source, target, *type.FindMethod("Price"));
    EXPECT_EQ(source.MR_Price(std::make_shared<Kilt>()), 40);
    EXPECT_EQ(source.MR_Price(nullptr), -1);
    // Price needs a Skirt. Null passes and gives -1, but an object of the base class is refused
    // before the method runs.
    EXPECT_THROW(source.MR_Price(std::make_shared<Piece>()), std::invalid_argument);
}

TEST(TypeRegistry, CopiesFieldsWithReferencesRemappedInsideRecords)
{
    Piece from, to, outside;
    from.Length = Hem::Maxi;
    from.Pins = {{&from}, {&outside}, {}};
    // The function is asked about references inside the Pin records as well: from becomes to,
    // outside stays, and an empty handle stays empty.
    TypeOf<Piece>().CopyFields(from, to, [&](Object* object) { return object == &from ? &to : object; });
    EXPECT_EQ(to.Length, Hem::Maxi);
    ASSERT_EQ(to.Pins.size(), 3u);
    EXPECT_EQ(to.Pins[0].To.Get(), &to);
    EXPECT_EQ(to.Pins[1].To.Get(), &outside);
    EXPECT_FALSE(to.Pins[2].To);
}

TEST(EnumNames, GoBothWays)
{
    EXPECT_EQ(EnumName(Hem::Maxi), "Maxi");
    // A value without a name is written as its number.
    EXPECT_EQ(EnumName(static_cast<Hem>(2)), "2");
    // Case is ignored, but the whole name has to match, so Mid finds nothing.
    EXPECT_EQ(ParseEnum<Hem>("mIDI"), Hem::Midi);
    EXPECT_FALSE(ParseEnum<Hem>("Mid"));
}

} // namespace
} // namespace Quorvel::Host
