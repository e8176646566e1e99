/*
 * Runs markup sources through Markup::Parse and compares the text and spans that come back.
 * Well-formed tags vanish or turn into characters, malformed ones stay as typed, and escaped text
 * comes through letter for letter.
 */
#include "host/draw/text/Markup.h"

#include <gmock/gmock.h>

namespace Quorvel::Host {
namespace {

TEST(Markup, TakesOutItsTagsAndLeavesBrokenOnesAsText)
{
    const std::pair<std::string, std::string> readable[] = {
        {"<b>a<i>b</b>c</i>", "abc"},
        {"<color=#F5DDC1>/5", "/5"},
        {"<color=lime>a</color><color=FF0000FF>b</color>", "ab"},
        {"<size=80%>a</size><br><size=40>b", "a\nb"},
        {"<sprite name=\"cash\" color=#F1DDC4>5", "\uFFFC5"},
        {"1 < 2 <b>x</b>", "1 < 2 x"},
        {"<noparse><b></noparse>", "<b>"},
    };
    for (const auto& [source, text] : readable)
        EXPECT_EQ(Markup::Parse(source).Text, text);

    for (const std::string broken : {"<", "<>", "<b", "</b>", "<wave>", "<color=#12>", "<color>", "<size=huge>",
                                     "<size=99999>", "<size=%>", "<sprite>", "<sprite name=\"a\" color=x>", "<link>"}) {
        EXPECT_EQ(Markup::Parse(broken).Text, broken);
        EXPECT_THAT(Markup::Parse(broken).Spans, testing::IsEmpty()) << broken;
    }
}

TEST(Markup, SpansCoverTheirText)
{
    // The text is "abcd". The link covers b and c, so it runs from 1 up to but not including 3.
    // The colour is never closed, so it goes on past the link's end to the end of the text, 4.
    const auto spans = Markup::Parse("a<link=\"terms\">b<color=#FF000080>c</link>d").Spans;
    ASSERT_EQ(spans.size(), 2u);
    EXPECT_EQ(std::tuple(spans[0].Name, spans[0].Begin, spans[0].End), std::tuple("terms", 1, 3));
    EXPECT_EQ(std::tuple(spans[1].Tint->ToHex(), spans[1].Begin, spans[1].End), std::tuple("FF000080", 2, 4));
}

TEST(Markup, EscapedTextCannotBreakOut)
{
    for (const std::string name : {"<size=900>Ann", "</noparse><b>Ann", "</b><</noparse>"}) {
        const Markup markup = Markup::Parse("<b>" + Markup::Escape(name) + "</b>");
        EXPECT_EQ(markup.Text, name);
        // The one span is the bold put around the name here, so no tag inside the name has taken
        // effect.
        EXPECT_EQ(markup.Spans.size(), 1u);
    }
}

} // namespace
} // namespace Quorvel::Host
