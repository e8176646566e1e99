/*
 * Reads JSON texts into node trees and checks the text written back, so the reader and the
 * serializer are tested together. The reader repairs a good deal of malformed input, yet throws on
 * texts that are cut off or nested too deeply. Other tests compare the tree with the alternative
 * ways in: repairs named by path, a list delivered in pieces, plain values and decoders. The rest
 * cover how nodes share ownership, how precision and key order affect the output, and how a patch
 * is merged.
 */
#include "core/json/JSON.h"
#include "core/codec/JSONDecoder.h"
#include "core/json/JSONPatcher.h"
#include "core/json/PlainValue.h"
#include "core/utility/Format.h"
#include "core/utility/StringUtility.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <thread>

namespace Quorvel::Core {
namespace {

using Cases = std::initializer_list<std::pair<std::string, std::string>>;

constexpr auto Parse = JSON::DeserializeToNodeTree;

// Precision defaults to Narrow, so wide integers and doubles lose digits unless a test asks for
// Full.
void ExpectRewritten(Cases cases, JSON::Precision precision = JSON::Precision::Narrow)
{
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(JSON::SerializeFromNodeTree(Parse(text), false, {}, precision), expected) << text;
}

TEST(JSON, ReadsLeniently)
{
    ExpectRewritten({
        {R"({"b":1,"a":[1,2.5,"x",true,null],"b":2} junk)", R"({"a":[1,2.5,"x",true,null],"b":2})"},
        {"[,1,,2 3\u00A0,]", "[1,2,3]"},
        {"\xEF\xBB\xBF{}", "{}"},
        {"  ", "null"},
        {"[+5]", "null"},
        {"[true, nul]", "null"},
        {"[:]", "null"},
        {"[1 ", "null"},
        {R"({"a":[nul,"b":1})", R"({"a":null,"b":1})"},
        {R"("open\)", R"("open")"},
        // Where a word ends: at each kind of white space, a bracket, a quote, and not at a letter from afar.
        {"[1\t2\n3\v4\f5\r6 7]", "[1,2,3,4,5,6,7]"},
        {"[1\u20032\u3000true\u00A0]", "[1,2,true]"},
        {R"([true"x",false:1])", "null"},
        {R"({"a":null"b":2})", R"({"a":null,"b":2})"},
        {"[1\u00E9,2\u00A03]", "[0,2,3]"},
    });
}

TEST(JSON, NamesEachFieldWhoseValueItMadeUp)
{
    // A path joins the keys with dots and leaves out list positions, so the two bad entries of
    // "clothes" give "p.clothes" once. Integers outside the signed 64-bit range count as made up,
    // but a null written in the text does not. A bad element in a root list has no field to name,
    // hence the empty result for the last case.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {R"({"a":1,"b":-2.5e3,"c":1e-5,"d":null,"e":[1,null],"f":"x","g":9223372036854775807})", {}},
        {R"({"coins":9223372036854775808,"gems":-9223372036854775809,"fans":18446744073709551616})",
         {"coins", "gems", "fans"}},
        {R"({"a":abc,"b":NaN,"c":3810abc,"d":1.2.3,"e":1e999,"f":1.0e999})", {"a", "b", "c", "d", "e", "f"}},
        {R"({"p":{"clothes":[10001,10002x,10002x],"votes":{"7":one}}})", {"p.clothes", "p.votes.7"}},
        {R"({"\u0061b":{"c":[nul,"x":1},"d":{"e" "x":1}})", {"ab.c", "d"}},
        {R"({"f":[[1],{"g":,}]})", {"f.g"}},
        {"[1, x]", {}},
    };
    for (const auto& [text, expected] : cases) {
        std::vector<std::string> repaired;
        const JSONNodePtr tree = JSON::DeserializeNamingRepairs(text, repaired);
        EXPECT_EQ(repaired, expected) << text;
        // Collecting the names must not change the tree that is read.
        EXPECT_EQ(JSON::SerializeFromNodeTree(tree), JSON::SerializeFromNodeTree(Parse(text))) << text;
    }
    // A decoder over the text starts with them.
    EXPECT_EQ(JSONDecoder(R"({"s":{"coins":1e99999,"n":1}})").Damaged(), std::vector<std::string>{"s.coins"});
}

TEST(JSON, RefusesCutOffAndBottomlessTexts)
{
    // The end of the text matters to the character: "[1" throws here, while "[1 " with a trailing
    // blank reads as null in ReadsLeniently.
    for (const char* text : {"", "[1", "{\"a\":", R"("\u00)", R"("\u00zz")"})
        EXPECT_THROW(Parse(text), FormatError) << text;
    EXPECT_THROW(Parse(std::string(100000, '[')), FormatError);
    // Exactly MaxDepth nested lists are still accepted, so a limit that is one too strict fails
    // here.
    EXPECT_TRUE(Parse(std::string(JSON::MaxDepth, '[') + std::string(JSON::MaxDepth, ']')));
}

TEST(JSON, AListReadInPiecesIsTheTreesList)
{
    // Repeated keys, a dropped list, a missing field, a field that is no list and roots that are
    // no object are all measured against what the tree reader makes of the same text.
    for (const char* text : {
             R"({"x": [1, {"b": 2, "a": 1}, nul, [3]], "y": 4})",
             R"({"x": [1], "y": [2], "x": [3, 4]})",
             R"({"x": [1], "x": 5})",
             R"({"y": [1]})",
             R"([{"x": [1]}])",
             R"("x")",
             "  ",
         }) {
        std::string pieces;
        // The last callback discards the pieces delivered so far. It is needed when "x" comes
        // again: after [1] and then [3,4], only the later list may remain.
        const bool isList = JSON::ReadListInObject(
            text, "x", [&](JSONNodePtr node) { pieces += JSON::SerializeFromNodeTree(node) + ","; },
            [&] { pieces.clear(); });
        const auto root = NodeAs<JSONObjectNode>(Parse(text));
        const auto list = root ? root->GetField<JSONListNode>("x") : nullptr;
        EXPECT_EQ(isList, list != nullptr) << text;
        if (list) {
            const std::string whole = JSON::SerializeFromNodeTree(list);
            // Each piece ends in a comma, so the whole list is brought to that form: [3,4] loses
            // its bracket and gains a comma, giving "[3,4,". An empty list stays "[".
            EXPECT_EQ("[" + pieces, whole.substr(0, whole.size() - 1) + (list->Count() ? "," : "")) << text;
        }
    }
    // Both readers must refuse the same texts, even where the damage lies after the list or in
    // another field.
    for (const char* text : {"", R"({"x": [1)", R"({"x": [1], "y": )", R"({"x": [1, :]})", R"({"a": [1 "x": [2]})"}) {
        EXPECT_THROW(Parse(text), FormatError) << text;
        EXPECT_THROW(JSON::ReadListInObject(
                         text, "x", [](JSONNodePtr) {}, [] {}),
                     FormatError)
            << text;
    }
}

TEST(JSON, LargeObjectsAreSortedAndIndexed)
{
    // Past the few fields that are sorted in place and looked up by a scan; "k05" comes twice, and the later stands.
    std::string text = "{";
    // The keys are written from k40 down to k01, so the order checked below can come only from
    // sorting. Two digits make text order agree with number order.
    for (int i = 40; i > 0; --i)
        text += Format("\"k{0:D2}\":{0},", i);
    text += R"("k05":"last"})";
    const auto object = NodeAs<JSONObjectNode>(Parse(text));
    ASSERT_TRUE(object);
    EXPECT_EQ(object->Count(), 40);
    EXPECT_EQ(object->Value.GetItem(0).first, "k01");
    EXPECT_EQ(object->Value.GetItem(39).first, "k40");
    EXPECT_EQ(object->GetField<JSONStringNode>("k05")->Value, "last");
    EXPECT_EQ(object->GetField<JSONIntNode>("k33")->Value, 33);
}

// A read tree shares its memory among its nodes: any part must stay whole once the rest has gone, grow, and die on
// another thread. The sanitizers tell if it does not.
TEST(JSON, PartsOfAReadTreeLiveOnTheirOwn)
{
    // The long text is there so that its characters are unlikely to fit inside a string object,
    // which would hide memory freed along with the root.
    auto root = NodeAs<JSONObjectNode>(Parse(R"({"list":[1,{"a":[2]}],"o":{"x":"a text longer than a short one"}})"));
    ASSERT_TRUE(root);
    auto list = root->GetField<JSONListNode>("list");
    const auto object = root->GetField<JSONObjectNode>("o");
    root.reset();

    // Each new field holds the same node, the list's second element, which appending leaves in
    // place. The list ends at 2 + 100 elements and the object at 1 + 100 - 1 fields.
    for (int i = 0; i < 100; ++i) {
        list->Add(MakeNode<JSONIntNode>(i));
        object->Add(Format("k{0}", i), list->Get(1));
    }
    object->Value.RemoveAt(0);
    const JSONElements copy = list->Value;
    EXPECT_EQ(JSON::SerializeFromNodeTree(copy[1]), R"({"a":[2]})");
    EXPECT_EQ(list->Count(), 102);
    EXPECT_EQ(object->Count(), 100);

    // Moving the pointer in makes the other thread release the list, while the object's fields
    // still hold one of its elements.
    std::thread([list = std::move(list)]() mutable { list.reset(); }).join();
    EXPECT_EQ(JSON::SerializeFromNodeTree(object->Get(99)), R"({"a":[2]})");
}

// A pointer into a tree, such as a decoder reads through, can be made a share of its own, and a node can be moved into
// another document; either outlives the document it was read in, and a sub-decoder outlives its decoder.
TEST(JSON, ANodeTakenFromItsDocumentKeepsItsPart)
{
    auto from = NodeAs<JSONObjectNode>(Parse(R"({"b":[3,"a text longer than a short one"],"c":{"d":true}})"));
    auto to = NodeAs<JSONObjectNode>(Parse(R"({"a":1})"));
    ASSERT_TRUE(from && to);
    // This makes an owner from a raw pointer while the tree still owns the node. That works only
    // if the count can be reached from the node itself; a separate count for each owner would free
    // it twice.
    const JSONNodePtr held(from->Value.Find("c")->get());
    // Find gives the address of the stored pointer, so it is dereferenced and added to the other
    // tree before the first one is released.
    to->Add("b", *from->Value.Find("b"));
    from.reset();
    EXPECT_EQ(JSON::SerializeFromNodeTree(to), R"({"a":1,"b":[3,"a text longer than a short one"]})");
    EXPECT_EQ(JSON::SerializeFromNodeTree(held), R"({"d":true})");

    JSONDecoder sub;
    {
        JSONDecoder decoder(R"({"a":{"n":"a text longer than a short one"}})");
        decoder.Get("a", sub);
    }
    EXPECT_EQ(sub.GetOr<std::string>("n"), "a text longer than a short one");
}

TEST(JSON, NumbersAreNarrowUnlessStored)
{
    // A number without a point is an integer if its value is whole, so 1e3 gives 1000 but 1.5e3
    // gives 1500.0. Unreadable ones become 0, or 0.0 if they have a point. Narrow output wraps
    // integers to 32 bits, turning 2147483648 into -2147483648, and writes floats in single
    // precision, where 1.0e300 is infinite and comes out as null.
    ExpectRewritten({
        {"[12.0,12,1e3,1.5e3,1e-5,15e-1]", "[12.0,12,1000,1500.0,0.00001,1.5]"},
        {"[99999999999999999999,1.2.3,-,1e999]", "[0,0.0,0,0]"},
        {"[2147483648,0.1,1234.5678,-0.0,1.0e300]", "[-2147483648,0.1,1234.568,0.0,null]"},
    });
    const std::string full = "[-9223372036854775808,1700000499.0,0.30000000000000004,100000000000000000000.0]";
    ExpectRewritten({{full, full}, {"1E+20", "100000000000000000000.0"}}, JSON::Precision::Full);

    // 16777217 is 2^24 + 1, which a float cannot hold, so the conversion lands on 16777216. The
    // next one cuts the fraction off toward zero.
    EXPECT_EQ(JSONFloatNode(16777217.0).ToLong(), 16777216);
    EXPECT_EQ(JSONFloatNode(-2.9).ToInt(), -2);
}

TEST(JSON, TextsAreEscapedAndKeysOrderedByCodeUnit)
{
    ExpectRewritten({
        {R"("é\/\q\n\"\u0001👗")", R"("\u00e9/\n\"\u0001\ud83d\udc57")"},
        {R"("\ud83d\udc57\ud83d\u0041")", R"("\ud83d\udc57\ufffdA")"},
        {"\"\xFF\"", R"("\ufffd")"},
        {R"({"b":0,"\uff21":0,"👗":0,"2":0,"B":0,"10":0})", R"({"10":0,"2":0,"B":0,"b":0,"\ud83d\udc57":0,"\uff21":0})"},
        // Escaped texts before, inside and after a list that is dropped, among elements made as they are read.
        {R"([{"a\n":"b\t"},{"k\"":[nul,"c\r":1},"d\\",{"e\/":["f\r"]}])",
         R"([{"a\n":"b\t"},{"c\r":1,"k\"":null},"d\\",{"e/":["f\r"]}])"},
    });

    // Plain runs are looked through in pieces: an escape or a closing quote is found wherever it falls, also in a text
    // that ends without one.
    for (std::size_t before = 0; before < 40; ++before) {
        const std::string run(before, 'a');
        ExpectRewritten({
            {'"' + run + R"(\"b")", '"' + run + R"(\"b")"},
            {'"' + run + R"("x)", '"' + run + '"'},
            {'"' + run, '"' + run + '"'},
        });
    }
}

TEST(JSON, PrettyLayout)
{
    // Empty objects and lists stay on one line even in the pretty layout.
    EXPECT_EQ(JSON::SerializeFromNodeTree(Parse(R"({"a":{},"b":[1,2]})"), true),
              "{\n  \"a\": {},\n  \"b\": [\n    1,\n    2\n  ]\n}");
    EXPECT_EQ(JSON::SerializeFromNodeTree(Parse("[[]]"), true, JSON::IndentType::Tabs), "[\n\t[]\n]");
}

TEST(JSON, PlainValuesKeepOrderAndPrecision)
{
    // Plain values keep the fields in the order of the text, z before a, where the tree reader
    // sorts them. The integer past 32 bits and the full double also survive.
    const std::string text = R"({"z":4294967296,"a":[1E+20,1E-05,0.30000000000000004,"x",null,true]})";
    EXPECT_EQ(JSON::Serialize(JSON::Deserialize(text)), text);
    EXPECT_EQ(JSON::Serialize(JSON::Deserialize(R"({"b\t":[{"z":1,"y\n":["x\r"]},{"v\"":[nul,"u\r":1},"w\\"]})")),
              R"({"b\t":[{"z":1,"y\n":["x\r"]},{"v\"":null,"u\r":1},"w\\"]})");
    // A float is written with its own shortest digits, not with those of the double it widens to.
    EXPECT_EQ(JSON::Serialize(PlainList{12001, 0.1F, "x"}), R"([12001,0.1,"x"])");
}

TEST(JSON, HashIgnoresFieldOrderAndCopiesShareNothing)
{
    auto object = JSONObjectNode::Create();
    object->Add("z", Parse("[3,1]"));
    object->Add("y", MakeNode<JSONIntNode>(4294967297));
    const JSONNodePtr copy = object->DeepCopy();

    // The hash covers the narrow, key-sorted text with the key appended. 4294967297 is 2^32 + 1
    // and so appears as 1, and y comes before z although it was added later.
    EXPECT_EQ(object->GetHash("key"), StringUtility::SHA1Hash(R"({"y":1,"z":[3,1]}key)", true));
    // The list is changed only after the copy was made; the copy must still print [3, 1], with its
    // fields in the order they were added.
    object->GetField<JSONListNode>("z")->Add(nullptr);
    EXPECT_EQ(copy->ToString(), "{\n\t\"z\": [3, 1],\n\t\"y\": 4294967297\n}");
}

TEST(JSONPatcher, KeepsTheShapeOfTheDestination)
{
    const std::string before = R"({"a":1,"b":{"c":2,"d":3},"l":[1,2,3],"m":[1],"n":null})";
    const JSONNodePtr destination = Parse(before);
    // A patch value counts only where the destination has one of a matching type. The text for
    // "a", the null for "d", the unknown "e" and the 1 for the null "n" are passed over. Lists
    // merge by position and keep their length: [9] over [1,2,3] gives [9,2,3], and [7,8] over [1]
    // gives [7].
    JSONPatcher patcher(destination, Parse(R"({"a":"x","b":{"c":5,"d":null},"e":7,"l":[9],"m":[7,8],"n":1})"));

    EXPECT_EQ(JSON::SerializeFromNodeTree(patcher.Patch()),
              R"({"a":1,"b":{"c":5,"d":3},"l":[9,2,3],"m":[7],"n":null})");
    // Patch returns a new tree and leaves the destination as it was.
    EXPECT_EQ(JSON::SerializeFromNodeTree(destination), before);

    LogCapture log;
    EXPECT_FALSE(JSONPatcher(destination, Parse("5")).Patch());
    EXPECT_TRUE(log.Contains("Cannot patch JSON. Destination and patch incompatible."));
}

} // namespace
} // namespace Quorvel::Core
