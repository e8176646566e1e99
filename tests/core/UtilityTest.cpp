/*
 * Checks the small helpers on numbers, texts, digests, collections, geometry, files and types,
 * largely through tables that pair a call with its expected result. The tables concentrate on
 * edges: ties in rounding, values out of range, empty input, and fallbacks as opposed to
 * exceptions. Tests that touch files work in a temporary folder of their own.
 */
#include "core/containers/OrderedDictionary.h"
#include "core/utility/CollectionUtility.h"
#include "core/utility/Decimal.h"
#include "core/utility/Digest.h"
#include "core/utility/FileUtility.h"
#include "core/utility/GenericsUtility.h"
#include "core/utility/StringUtility.h"
#include "core/utility/StructureUtility.h"
#include "core/utility/TypeSwitch.h"
#include "host/base/Files.h"
#include "host/base/Type.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace Quorvel::Core {
namespace {

using namespace CollectionUtility;
using namespace StringUtility;
using testing::ElementsAre;

// Both texts of a pair are built before the first comparison, so a call that throws ends the test
// with no pair checked.
void ExpectTexts(std::initializer_list<std::pair<std::string, std::string>> cases)
{
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

TEST(Format, NumbersRoundOnTheirDecimalText)
{
    // Rounding works on the shortest decimal text, with halves going away from zero. The float
    // 1.005F is really a little below 1.005, yet its text rounds to 1.01. A negative number that
    // rounds to zero loses its sign, and hexadecimal shows the 32 bits of an int.
    ExpectTexts({
        {ToText(1.235, "n2"), "1.24"},
        {ToText(1.005F, "F2"), "1.01"},
        {ToText(-2.5, "F0"), "-3"},
        {ToText(999999.995, "N2"), "1,000,000.00"},
        {ToText(-0.004, "0.00"), "0.00"},
        {ToText(0.005, "0.00"), "0.01"},
        {ToText(12, "N5"), "12.00000"},
        {ToText(-42, "D6"), "-000042"},
        {ToText(INT64_MIN, "#,##0"), "-9,223,372,036,854,775,808"},
        {ToText(0, "#,0"), "0"},
        {ToText(0.256, "0.#%"), "25.6%"},
        {ToText(-1, "X"), "FFFFFFFF"},
        {ToText(0.1F), "0.1"},
        {ToText(0.0001), "0.0001"},
        {ToText(1e15), "1E+15"},
        {ToText(NAN, "F2"), "NaN"},
    });
}

TEST(Decimal, MultipliesExactlyAndReadsBackAsTheNearestDouble)
{
    // The exact product is turned into a double only at the end. 1e200 squared lies beyond the
    // range of a double and reads back as infinity.
    const std::tuple<double, double, double> cases[] = {
        {9.99, 0.7, 6.993}, {0.5, 0.2, 0.1},    {-1.25, 4, -5},        {-2, -0.5, 1},
        {0, 3.5, 0},        {999, 999, 998001}, {1e-10, 1e-10, 1e-20}, {1e200, 1e200, INFINITY},
    };
    for (const auto& [left, right, product] : cases)
        EXPECT_EQ((Decimal::Of(left) * Decimal::Of(right)).ToDouble(), product) << left << " x " << right;

    // The square has 29 digits, more than a double or a 64-bit integer can hold, so the full text
    // shows that none are lost on the way.
    const Decimal wide = Decimal::Of(123456789012345.0);
    EXPECT_EQ((wide * wide).Fixed({}), "15241578753238669120562399025");
}

TEST(Format, Placeholders)
{
    // Doubled braces stand for one brace, a positive width pads on the left and a negative one on
    // the right, and an empty optional prints nothing.
    EXPECT_EQ(Format("{{{1}}} {0,3}|{0,-3}|{2}{3}", 7, "x", true, std::optional<int>()), "{x}   7|7  |True");
    // With a single argument, "{1}" is out of range. An unknown format letter and an enormous
    // width are refused as well.
    for (const char* bad : {"{", "}", "{1}", "{x}", "{-1}", "{0:Q}", "{0,99999999}"})
        EXPECT_THROW(Format(bad, 1), FormatError) << bad;
}

TEST(StringUtility, Labels)
{
    const auto lettered = [](int seconds, bool ignoreZeros) {
        const auto unit = [](std::string_view key, std::int64_t n) {
            // The first letter after the last dot of the key stands for the unit. For a key
            // without a dot, npos + 1 wraps to 0, which picks the first letter.
            return Format("{0}{1}", n, key[key.rfind('.') + 1]);
        };
        return ToLetteredTimeString(seconds, unit, ignoreZeros);
    };
    // Days round to the nearest whole one with ties going to the even number, so 36 hours (1.5
    // days) and 60 hours (2.5 days) both give 2D. Digits outside ASCII count as digits, and the
    // no-break space counts as white space.
    ExpectTexts({
        {ToOrdinal(21) + ToOrdinal(112) + ToOrdinal(3) + ToOrdinal(-1), "21st112th3rd-1th"},
        {ToTimeString(3725, true), "1:02:05"},
        {ToTimeString(125, true), "02:05"},
        {lettered(0, true), "0S"},
        {lettered(60, true), "1M"},
        {lettered(3600, false), "1H 0M"},
        {lettered(36 * 3600, false) + lettered(60 * 3600, false), "2D2D"},
        {Capitalize("éTÉ in the USA, it's"), "Été In The USA, It's"},
        {Pluralize("dress") + Pluralize("party"), "dressesparties"},
        {SplitCamelCase("MyURL"), "My U R L"},
        {SplitPascalCase("MyURLText ABC"), "My URL Text ABC"},
        {StripNonDigits("a1-٣"), "1٣"},
        {RemoveWhitespace(" a\u00A0b\v"), "ab"},
        {SHA1Hash("", false), "DA39A3EE5E6B4B0D3255BFEF95601890AFD80709"},
    });
}

template <std::size_t N>
std::string Hex(const std::array<std::uint8_t, N>& digest)
{
    // Two digits per byte keep leading zeros; without them a byte such as 0x0a would shorten the
    // text.
    std::string digits;
    for (const std::uint8_t byte : digest)
        digits += ToText(byte, "x2");
    return digits;
}

// The lengths around 56 and 64 bytes are where the padding takes a block of its own, or its length crosses one.
TEST(Digest, KnownTextsAndEveryPaddingCase)
{
    // The length is given because the literal contains a zero byte, at which the plain constructor
    // would stop. Fifty rounds make 150 bytes.
    const std::string bytes = [] {
        std::string text;
        for (int i = 0; i < 50; ++i)
            text += std::string("\xff\x00\x80", 3);
        return text;
    }();
    // Both digests append one marker byte and an eight-byte length: 55 + 1 + 8 fills a block of 64
    // exactly, while 56 needs a second block. 119 and 120 repeat that pair one block later.
    const struct
    {
        std::string Text;
        const char* Md5;
        const char* Sha1;
    } cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72", "a9993e364706816aba3e25717850c26c9cd0d89d"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0", "c12252ceda8be8994d5fa0290a47231c1d16aae3"},
        {std::string(55, 'a'), "ef1772b6dff9a122358552954ad0df65", "c1c8bbdc22796e28c0e15163d20899b65621d65a"},
        {std::string(56, 'a'), "3b0c8ac703f828b04c6c197006d17218", "c2db330f6083854c99d4b5bfb6e8f29f201be699"},
        {std::string(64, 'a'), "014842d480b571495a4a0363793f7367", "0098ba824b5c16427bd7a1122a5a442a25ec644d"},
        {std::string(119, 'a'), "8a7bd0732ed6a28ce75f6dabc90e1613", "ee971065aaa017e0632a8ca6c77bb3bf8b1dfc56"},
        {std::string(120, 'a'), "5f61c0ccad4cac44c75ff505e1f1e537", "f34c1488385346a55709ba056ddd08280dd4c6d6"},
        // Bytes with the top bit set and zeros, which a signed or text-minded reading gets wrong.
        {bytes, "fa3daf36854c7272d0889d762d853e7b", "b7f493088d07cc4792316a3861787f0d3eaeff6a"},
    };
    for (const auto& [text, md5, sha1] : cases) {
        SCOPED_TRACE(text.size());
        EXPECT_EQ(Hex(Digest::Md5(text)), md5);
        EXPECT_EQ(Hex(Digest::Sha1(text)), sha1);
    }
}

TEST(StringUtility, Parsing)
{
    // The second argument, 7, is what comes back when the text is no whole number in the range of
    // int. Parentheses or a trailing minus make a number negative, and an unclosed parenthesis
    // makes it unreadable.
    const std::pair<const char*, int> cases[] = {{" 42 ", 42},      {"(1,200)", -1200}, {"5-", -5}, {"+12.0", 12},
                                                 {"1e3", 1000},     {"12.5", 7},        {"abc", 7}, {"", 7},
                                                 {"2147483648", 7}, {"(5", 7}};
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(ParseInt(text, 7), expected) << text;
    EXPECT_EQ(ParseFloat("1,000.5"), 1000.5F);
    EXPECT_EQ(ParseFloat("nan", 7), 7);

    // The day comes first, and the result is midnight UTC in seconds. 2023 has no 29 February, and
    // both day and month need two digits with dashes between.
    EXPECT_EQ(ConvertToTimestamp("29-02-2024"), 1709164800);
    for (const char* bad : {"29-02-2023", "1-02-2024", "01/02/2024"})
        EXPECT_THROW(ConvertToTimestamp(bad), FormatError) << bad;
}

TEST(StringUtility, VersionsCompareAsNumbers)
{
    // Here a missing part counts as zero, whereas CompareGameVersions ranks the shorter version
    // lower. The latter reads a part that is no number as 0.
    EXPECT_EQ(CompareVersion("1.2", "1.2.0"), 0);
    EXPECT_EQ(CompareGameVersions("1.2", "1.2.0"), -1);
    EXPECT_EQ(CompareGameVersions("2.10", "2.9"), 1);
    EXPECT_EQ(CompareGameVersions("1.beta", "1.0"), 0);
}

TEST(CollectionUtility, ThresholdLookups)
{
    // The keys are out of order on purpose, so the lookup cannot rely on the first match.
    const OrderedDictionary<double, int> reals{{30, 0}, {10, 0}, {20, 0}};
    const std::map<int, int> wholes{{10, 0}, {20, 0}, {30, 0}};

    // For real keys the threshold itself does not qualify, but for whole keys it does. With
    // nothing high enough, the highest key is returned.
    EXPECT_EQ(GetLowestKeyOverThreshold(reals, 20), 30);
    EXPECT_EQ(GetLowestKeyOverThreshold(wholes, 20), 20);
    EXPECT_EQ(GetLowestKeyOverThreshold(wholes, 35), 30);
    // Text keys compare as numbers, so 5 is below 10. One unreadable key throws even if another
    // would do.
    EXPECT_EQ(GetLowestKeyOverThreshold(std::vector<std::string>{"10", "5"}, 3), "5");
    EXPECT_THROW(GetLowestKeyOverThreshold(std::vector<std::string>{"5", "x"}, 3), FormatError);
    // The result need not be a key that is present: 2.5 rounds to the even 2, and the lowest
    // result here is 1, also for an empty dictionary.
    EXPECT_EQ(GetClosestRoundedKey(reals, 2.5), 2);
    EXPECT_EQ(GetClosestRoundedKey(reals, 0.2), 1);
    EXPECT_EQ(GetClosestRoundedKey({}, 7), 1);
}

TEST(CollectionUtility, ListToStringPutsTheSeparatorOnlyBetweenElements)
{
    using Texts = std::vector<std::string>;
    // An empty optional gives an empty text but still takes its place, so the separator after it
    // remains.
    const std::vector<std::optional<int>> sizes{std::nullopt, 38};
    ExpectTexts({
        {ListToString(Texts{"a", "b", "c"}, ", "), "a, b, c"},
        // One empty text is no separator, however the join is done.
        {ListToString(Texts{""}, ", "), ""},
        {ListToString(Texts{"", ""}, ", "), ", "},
        {ListToString(Texts{}, ", "), ""},
        {ListToString(Texts{"a", "b"}), "ab"},
        {ListToString(sizes, "/"), "/38"},
    });
}

TEST(CollectionUtility, RandomPicks)
{
    const std::vector list{1, 2, 3};
    // Picking as many as there are must give each element once, so picks are not repeated; asking
    // for more throws. A single pick from an empty list gives the default value instead.
    EXPECT_THAT(RandomElements(list, 3), testing::UnorderedElementsAre(1, 2, 3));
    EXPECT_THROW(RandomElements(list, 4), std::out_of_range);
    EXPECT_EQ(RandomElement(std::vector<int>()), 0);
}

TEST(StructureUtility, RoundingRectanglesAndHues)
{
    using namespace StructureUtility;
    EXPECT_EQ(StructureUtility::RoundToInt({2.5F, 3.5F}), Vec2Int(2, 4));

    // A negative width extends to the left, so this covers x from 0 to 10. The low edge belongs to
    // it and the high edge does not, which is why a rectangle that starts at x = 10 does not
    // overlap.
    const RectInt mirrored{{10, 0}, {-10, 10}};
    EXPECT_TRUE(StructureUtility::Contains(mirrored, {0, 0}));
    EXPECT_FALSE(StructureUtility::Contains(mirrored, {10, 5}));
    EXPECT_FALSE(Overlaps(mirrored, {{10, 0}, {5, 5}}));
    // Borders of 8 leave no room in a width of 10, and the result stays 8 in from the low edge.
    // Vertically, 20 is held to 10 - 1 = 9.
    EXPECT_EQ(ClosestPointWithBorder(mirrored, Vec2Int(-3, 20), Vec2Int(8, 1)), Vec2Int(8, 9));

    EXPECT_EQ(ToHSV({0, 1, 1, 1}), Vec3(0.5F, 1, 1));
    // Red, green and blue are the largest component in turn, as the hue is computed differently
    // for each. Comparing in whole bytes ignores small float errors.
    for (const Color color : {Color{0.8F, 0.2F, 0.4F}, Color{0.2F, 0.8F, 0.4F}, Color{0.4F, 0.2F, 0.8F}})
        EXPECT_EQ(ToColor32(HSVToColor(ToHSV(color))), ToColor32(color));
}

TEST(FileUtility, AMissingFileIsEmpty)
{
    const TemporaryFolder folder;
    EXPECT_EQ(FileUtility::LoadFile(folder.Path() / "a"), "");
    Files::WriteAtomically(folder.Path() / "a", "text");
    EXPECT_EQ(FileUtility::LoadFile(folder.Path() / "a"), "text");
    // The parent "b" does not exist yet either, so missing levels must be created too.
    EXPECT_TRUE(FileUtility::CreateDirectoryIfMissing(folder.Path() / "b" / "c").is_directory());
}

struct Shoe : Object
{
    int Size = 38;
};

struct Boot : Shoe
{
};

TEST(TypeSwitch, MatchesTheExactClassOnly)
{
    ReturnTypeSwitch<int> size;
    size.Case<Shoe>([](Shoe& shoe) { return shoe.Size; });
    Shoe shoe;
    Boot boot;

    EXPECT_EQ(size.Switch<Object>(&shoe), 38);
    // A Boot is a Shoe, but its exact class has no case, so the switch returns the default int, as
    // it does for null.
    EXPECT_EQ(size.Switch<Shoe>(&boot), 0);
    EXPECT_EQ(size.Switch<Shoe>(nullptr), 0);
}

TEST(GenericsUtility, ListsSubclassesWithoutTheBase)
{
    // The relation must be registered before the search can find it.
    RegisterDerived<Shoe, Boot>();
    EXPECT_THAT(GenericsUtility::FindAllDerivedTypes<Shoe>(), ElementsAre(&TypeOf<Boot>()));
}

} // namespace
} // namespace Quorvel::Core
