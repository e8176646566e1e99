/*
 * Pins down how records, collections, enums and geometry are written to JSON and read back,
 * including input that is missing, malformed or out of range. Most tests read a short text through
 * a decoder and compare the result, the exception thrown or the list of damaged fields. One large
 * record holds a field of nearly each supported kind, and its Encode and Decode must name the same
 * fields. The classes are registered in the fixture's constructor, since the decoder creates them
 * by the name in the text.
 */
#include "core/codec/GeometryCodec.h"
#include "core/codec/JSONDecoder.h"
#include "core/codec/JSONEncoder.h"
#include "core/containers/OrderedSet.h"
#include "host/base/Type.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

// Outside an unnamed namespace: the class names are part of what is tested.
namespace Quorvel::CodecTests {

using namespace Core;
using testing::ElementsAre;
using testing::Pair;

enum class Fabric
{
    Cotton,
    Silk,
    Wool
};
QUORVEL_ENUM(Fabric, Cotton, Silk, Wool)

struct Tag : IMultiSerializable
{
    int Id = 0;

    void Encode(IEncoder& coder) const override { coder.Add("id", Id); }
    // A tag without a usable id refuses to be read. The tests of lists and of damaged fields
    // depend on this.
    bool Decode(IDecoder& coder) override { return coder.Get("id", Id, -1); }
};

// The stored form normally leaves out class names, as for the tag in "main". ForceClassField keeps
// the name there, so that a list of steps can bring back the right subclass.
struct Step : Object, IMultiSerializable, ForceClassField
{
    struct Wait;

    void Encode(IEncoder&) const override {}
    bool Decode(IDecoder&) override { return true; }
};

// As a nested class it is written with a plus sign, "Step+Wait".
struct Step::Wait : Step
{
};

// Registered under Object but not under Step, so a list of steps must not create one. The
// constructor fails the test if that happens.
struct Stranger : Object
{
    Stranger() { ADD_FAILURE() << "Created by a text that had no right to"; }
};

struct Outfit : IMultiSerializable
{
    std::string Name;
    bool Tucked = false;
    Fabric Cloth = Fabric::Cotton;
    double SavedAt = 0;
    std::int64_t Owner = 0;
    std::optional<std::vector<bool>> Flags;
    OrderedSet<int> Clothes;
    Tag Main;
    std::shared_ptr<Tag> Spare;
    OrderedDictionary<int, std::pair<int, std::vector<Tag>>> Boards;
    std::vector<std::pair<std::string, std::string>> Dates;
    std::map<Fabric, float> Weights;
    std::vector<std::shared_ptr<Step>> Steps;

    void Encode(IEncoder& coder) const override
    {
        coder.Add("name", Name);
        // Left out of the text while false, so the stored text below has no "tucked".
        coder.AddIfSet("tucked", Tucked);
        coder.Add("cloth", Cloth);
        coder.Add("savedAt", SavedAt);
        coder.Add("owner", Owner);
        coder.Add("flags", Flags);
        coder.Add("clothes", Clothes);
        coder.Add("main", Main);
        coder.Add("spare", Spare);
        coder.Add("boards", Boards);
        coder.Add("dates", Dates);
        coder.Add("weights", Weights);
        coder.Add("steps", Steps);
    }

    // Returns true whatever the fields held, so one damaged field does not cost the whole record.
    // The order of the calls is also the order in which damaged fields are listed, whatever their
    // order in the text.
    bool Decode(IDecoder& coder) override
    {
        coder.Get("name", Name, "Unnamed");
        coder.Get("tucked", Tucked);
        coder.Get("cloth", Cloth, Fabric::Wool);
        coder.Get("savedAt", SavedAt);
        coder.Get("owner", Owner);
        coder.Get("flags", Flags);
        coder.Get("clothes", Clothes);
        coder.Get("main", Main);
        coder.Get("spare", Spare);
        coder.Get("boards", Boards);
        coder.Get("dates", Dates);
        coder.Get("weights", Weights);
        coder.Get("steps", Steps);
        return true;
    }
};

template <class T>
T Read(const std::string& json, T fallback = {})
{
    // Makes the text the value of a member "k", so that bare numbers, lists and strings can be
    // read too.
    return JSONDecoder("{\"k\":" + json + "}").GetOr("k", fallback);
}

class Codec : public testing::Test
{
protected:
    Codec()
    {
        RegisterDerived<Object, Step, Stranger>();
        RegisterDerived<Step, Step::Wait>();
    }

    LogCapture _log;
};

TEST_F(Codec, EveryKindOfFieldSurvivesStoring)
{
    // Must match the encoder's output byte for byte, with the fields in the order of Encode. The
    // clothes 7 and 3 show that a set keeps its order, and the owner is 2^32 + 1, too large for an
    // int.
    const std::string text =
        R"({"name":"Gala","cloth":"Silk","savedAt":1700000499.25,"owner":4294967297,"flags":[true,false],)"
        R"("clothes":[7,3],"main":{"id":1},"spare":null,"boards":{"-2":{"item1":3,"item2":[{"id":4}]}},)"
        R"("dates":[["a","b"]],"weights":{"Wool":0.5},"steps":[{"CLASS":"Quorvel.CodecTests.Step+Wait"}]})";
    JSONDecoder decoder(text);
    Outfit outfit;
    outfit.Decode(decoder);

    EXPECT_EQ(JSONEncoder::ToStoredString(outfit), text);
    // The unstored form is narrower. The time becomes the float 1700000512, written with seven
    // digits as 1700001000, and the owner keeps its low 32 bits, 1.
    EXPECT_THAT(JSONEncoder::ToJsonString(outfit), testing::HasSubstr(R"("savedAt":1700001000.0,"owner":1,)"));
}

TEST_F(Codec, MissingFieldsTakeTheirFallbacksAndRecordsStay)
{
    Outfit outfit;
    outfit.Tucked = true;
    outfit.Flags.emplace();
    outfit.Clothes = {1};
    outfit.Main.Id = 5;
    // A second pointer to the same tag, which shows below that the decoder fills the existing
    // object and does not replace it.
    const auto spare = outfit.Spare = std::make_shared<Tag>();

    EXPECT_TRUE(JSONDecoder(R"({"o":{"name":null,"tucked":"yes","spare":{"id":2}}})").Get("o", outfit));

    EXPECT_EQ(outfit.Name, "Unnamed");
    EXPECT_EQ(outfit.Cloth, Fabric::Wool);
    // A value of the wrong kind, like the "yes" for tucked, and missing optionals and collections
    // all end up reset. A missing record like "main" is left as it was.
    EXPECT_FALSE(outfit.Tucked || outfit.Flags || outfit.Clothes.Count());
    EXPECT_EQ(outfit.Main.Id, 5);
    EXPECT_EQ(spare->Id, 2);
}

TEST_F(Codec, EncoderNamesNestedClassesAndKeepsToItsContext)
{
    JSONEncoder list = JSONEncoder::CreateArray();
    list.Add("text");
    // A named value has no place in a list, and an unnamed one has none in an object, so this and
    // the unnamed vector below are dropped without an error.
    list.Add("ignored", Tag());
    JSONEncoder coder;
    coder.Add("tag", Tag());
    coder.Add("list", list);
    coder.Add("cloth", "silk");
    coder.Add(std::vector{1});
    // Shows up in the output although the list was added earlier, so the parent shares the list
    // and does not copy it.
    list.Add(2);

    EXPECT_THROW(coder.Add("tag", 1), std::invalid_argument);
    EXPECT_EQ(coder.GetString(false),
              R"({"tag":{"CLASS":"Quorvel.CodecTests.Tag","id":0},"list":["text",2],"cloth":"silk"})");
}

TEST_F(Codec, ClassFieldCreatesOnlySubclasses)
{
    const auto steps = Read<std::vector<std::shared_ptr<Step>>>(
        R"([{"CLASS":"Quorvel.CodecTests.Stranger"}, {"CLASS":"No.Such.Class"}, 5, null])");

    // The four entries give a single step, a plain Step, and no Stranger is created on the way.
    ASSERT_EQ(steps.size(), 1U);
    const Step& step = *steps[0];
    EXPECT_EQ(typeid(step), typeid(Step));
}

TEST_F(Codec, ARecordThatRefusesIsLeftOutAndLogged)
{
    // The empty object is a tag that refuses, which is logged. The 7 is no record at all and is
    // skipped silently.
    EXPECT_EQ(Read<std::vector<Tag>>(R"([{"id":1},{},7,{"id":2}])").size(), 2U);
    EXPECT_THAT(_log.Problems, ElementsAre("Failed to decode class of type: Quorvel.CodecTests.Tag"));
}

TEST_F(Codec, EnumsReadByNameOrNumber)
{
    EXPECT_EQ(Read(R"("sILK")", Fabric::Wool), Fabric::Silk);
    EXPECT_EQ(Read(R"("1")", Fabric::Wool), Fabric::Silk);
    EXPECT_TRUE(_log.Problems.empty());

    Fabric fabric{};
    // Returns true although the name is unknown, because the fallback was stored. In a list, as
    // below, an unknown name is dropped instead.
    EXPECT_TRUE(JSONDecoder(R"({"k":"Tin"})").GetEnum("k", fabric, Fabric::Wool));
    EXPECT_EQ(fabric, Fabric::Wool);
    EXPECT_TRUE(_log.Contains("value provided was Tin falling back to given value Wool "));
    EXPECT_THAT(Read<std::vector<Fabric>>(R"(["Tin","Silk"])"), ElementsAre(Fabric::Silk));
}

TEST_F(Codec, MapsSkipWhatDoesNotFitAndRefuseMalformedLists)
{
    using Counts = OrderedDictionary<int, int>;
    using Sets = OrderedDictionary<int, OrderedSet<int>>;
    using Lists = OrderedDictionary<int, std::vector<std::string>>;
    using Texts = std::pair<std::string, std::string>;

    // "7" and "07" are the same key, and the first value stays. "x" and "4.0" are no whole-number
    // keys, "y" is no number, and 2.9 is cut to 2.
    EXPECT_THAT(Read<Counts>(R"({"7":1,"07":2,"x":5,"2":"y","3":2.9,"4.0":1})"), ElementsAre(Pair(7, 1), Pair(3, 2)));
    EXPECT_THAT(Read<Sets>(R"({"1":5})"), ElementsAre(Pair(1, testing::IsEmpty())));
    EXPECT_THROW(Read<Lists>(R"({"1":null})"), FormatError);
    // A repeated key throws when the values are lists, unlike the plain numbers above.
    EXPECT_THROW(Read<Lists>(R"({"7":["a"],"07":["b"]})"), std::invalid_argument);
    EXPECT_THROW(Read<Texts>(R"(["a"])"), std::out_of_range);
    EXPECT_THROW(Read<Texts>(R"(["a",1,"b"])"), FormatError);
    // Alone, a pair with a number in the middle throws. Within a list the number is passed over,
    // and "a" and "b" make the pair.
    EXPECT_THAT(Read<std::vector<Texts>>(R"([["a",1,"b"],3])"), ElementsAre(Pair("a", "b")));
}

TEST_F(Codec, SubDecodersOutliveTheirParentAndReadByIndex)
{
    JSONDecoder list;
    EXPECT_EQ(list.Count(), -1);
    // The parent is a temporary that is gone after this statement, so the list must keep its part
    // of the tree alive.
    ASSERT_TRUE(JSONDecoder(R"({"k":[3,2.5,{"b":1,"a":2}]})").Get("k", list));

    int whole = 0;
    double real = 0;
    EXPECT_TRUE(list.Get(0, whole) && list.Get(1, real));
    // Reading by index converts nothing: 2.5 is not cut to an int, and 3 is not taken as a double.
    EXPECT_FALSE(list.Get(1, whole) || list.Get(0, real));
    EXPECT_THROW(list.Get(3, whole), std::out_of_range);

    JSONNodePtr tree;
    ASSERT_TRUE(list.Get(2, tree));
    std::string key;
    EXPECT_TRUE(JSONDecoder(tree).GetKey(0, key));
    // "b" comes first in the text but "a" has index 0, so keys are not numbered in the order of
    // the text.
    EXPECT_EQ(key, "a");
}

TEST_F(Codec, ReadingNamesEachValueThatWasThereButDidNotFit)
{
    // Null, a missing field and a whole number written as 3.0 are no damage; a fraction or a
    // number beyond an int is. A list is named once, however many of its members fail, and a field
    // inside a record is named before the record itself.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {R"({"name":"Gala","cloth":"silk","owner":9,"clothes":[1,null],"main":{"id":3.0},"spare":null,"flags":null})",
         {}},
        {R"({"name":5,"tucked":"yes","savedAt":"noon"})", {"name", "tucked", "savedAt"}},
        {R"({"clothes":"10001","main":[1,2,3],"boards":[]})", {"clothes", "main", "boards"}},
        // A tag without its id refuses to be read, so it is named as well as its field.
        {R"({"main":{"id":"3"},"spare":{"id":2147483648},"owner":1.0e30})", {"owner", "main.id", "main", "spare.id"}},
        {R"({"main":{"id":2.5},"clothes":[1,"x",2,3.5,7]})", {"clothes", "main.id"}},
        {R"({"cloth":"Velvet","weights":{"Linen":1.5},"boards":{"x":{"item1":1,"item2":[]}}})",
         {"cloth", "boards", "weights"}},
        // A repeat that a set or a map keeps only once.
        {R"({"weights":{"Linen":1.5,"linen":2},"clothes":[7,7]})", {"clothes", "weights"}},
        {R"({"steps":[{"CLASS":"Quorvel.CodecTests.Stranger"},4],"dates":[["a","b"],7]})", {"dates", "steps"}},
    };
    for (const auto& [text, damaged] : cases) {
        // The extra level makes the paths start with "outfit.".
        JSONDecoder decoder(R"({"outfit":)" + text + "}");
        Outfit outfit;
        decoder.Get("outfit", outfit);
        std::vector<std::string> expected;
        for (const std::string& field : damaged)
            expected.push_back("outfit." + field);
        EXPECT_EQ(decoder.Damaged(), expected) << text;
    }

    // A sub-decoder reports to the decoder that it came from, by the whole path.
    JSONDecoder decoder(R"({"a":{"b":{"n":"x"}}})");
    JSONDecoder sub;
    decoder.Get("a", sub);
    // "b" holds an object, so reading it as an int records "a.b", but the same member can still be
    // opened as a decoder afterwards.
    sub.GetOr<int>("b");
    JSONDecoder inner;
    sub.Get("b", inner);
    inner.GetOr<int>("n");
    EXPECT_THAT(decoder.Damaged(), ElementsAre("a.b", "a.b.n"));
}

TEST_F(Codec, ANumberBeyondItsTypeIsHeldAtItsEndBothWays)
{
    constexpr float FloatMax = std::numeric_limits<float>::max();
    constexpr double DoubleMax = std::numeric_limits<double>::max();
    // The largest float is about 3.4e38, so 1.0e39 is held there and does not become infinity.
    EXPECT_EQ(Read<float>("1.0e39"), FloatMax);
    EXPECT_EQ(Read<float>("-1.0e39"), -FloatMax);

    JSONEncoder coder;
    coder.Add("f", std::numeric_limits<float>::infinity());
    coder.Add("d", -std::numeric_limits<double>::infinity());
    // JSON has no infinity, so the encoder writes the largest finite value. That reads back within
    // range, hence no damage below.
    JSONDecoder stored(coder.GetStoredString(false));
    EXPECT_EQ(stored.GetOr<float>("f"), FloatMax);
    EXPECT_EQ(stored.GetOr<double>("d"), -DoubleMax);
    EXPECT_THAT(stored.Damaged(), testing::IsEmpty());
}

TEST_F(Codec, GeometryLeavesOutZeros)
{
    JSONEncoder coder;
    coder.Add("v", Vec3(1, 0, 2));
    coder.Add("r", Rect::FromSize({1, 0}, {2, 3}));
    coder.Add("c", Color32{1, 0, 0, 4});
    // Members that are zero are left out of objects, like the y of both, but a Color32 is a list,
    // where each position counts, so its zeros stay.
    EXPECT_EQ(coder.GetString(false),
              R"({"v":{"x":1.0,"z":2.0},"r":{"x":1.0,"width":2.0,"height":3.0},"c":[1,0,0,4]})");

    EXPECT_EQ(Read<Color>(R"({"r":1})"), (Color{1, 0, 0, 0}));
    // An object holds fractions of 255, so 0.5 gives 127.5, rounded to 128. A list holds the bytes
    // themselves, and the members it lacks become 255, not 0.
    EXPECT_EQ(Read<Color32>(R"({"r":1,"g":0.5,"a":1})"), (Color32{255, 128, 0, 255}));
    EXPECT_EQ(Read<Color32>("[10,20]"), (Color32{10, 20, 255, 255}));
    // The list gives start and end, so 10 and 15 become start 10 and length 5.
    EXPECT_EQ(Read<RangeInt>("[10,15]"), (RangeInt{10, 5}));
}

} // namespace Quorvel::CodecTests
