/*
 * Checks that reading loosely typed JSON gives a fallback or drops the bad entry instead of
 * failing as a whole. Each test decodes one text that mixes good entries with wrong types,
 * unreadable keys and absent names.
 */
#include "data/DecoderUtility.h"

#include <gmock/gmock.h>

namespace Quorvel::Game::DecoderUtility {
namespace {

using testing::ElementsAre;
using testing::Pair;

struct Prize : IDecodable
{
    int Gems = 0;

    // The result tells whether the entry is usable, which is why the empty prize "2" is dropped.
    bool Decode(IDecoder& coder) override { return coder.Get("gems", Gems); }
};

TEST(DecoderUtility, FallsBackOrSkipsWhatDoesNotRead)
{
    JSONDecoder coder(
        R"({"text": "abc", "steps": {"0.5": 3, "x": 4, "1": "y"}, "odds": {"a": {"b": 1.5, "c": "z"}, "d": 7},
                          "prizes": {"1,000": {"gems": 5}, "2": {}}})");

    EXPECT_EQ(GetInt(coder, "text", 9), 9);
    EXPECT_THAT(GetIntList(coder, "text", {1}), ElementsAre(1));
    EXPECT_THAT(GetDictDoubleInt(coder, "steps"), ElementsAre(Pair(0.5, 3)));
    EXPECT_THAT(GetDictStringDictStringDouble(coder, "odds"), ElementsAre(Pair("a", ElementsAre(Pair("b", 1.5)))));
    // A key may carry a thousands separator: "1,000" becomes 1000.
    EXPECT_THAT(GetDictIntObject<Prize>(coder, "prizes"), ElementsAre(Pair(1000, testing::Field(&Prize::Gems, 5))));
    EXPECT_FALSE(GetObject<std::shared_ptr<Prize>>(coder, "absent"));
}

TEST(DecoderUtility, ABadPairDoesNotSpoilItsList)
{
    JSONDecoder coder(R"({"dates": [["01-02"], [1, 2], "x", ["01-02", "14-02"]]})");

    // A pair needs exactly two strings; three of the four entries fail that. An absent list gives
    // no value at all, not an empty list.
    EXPECT_THAT(GetStringPairList(coder, "dates").value(), ElementsAre(Pair("01-02", "14-02")));
    EXPECT_FALSE(GetStringPairList(coder, "absent"));
}

} // namespace
} // namespace Quorvel::Game::DecoderUtility
