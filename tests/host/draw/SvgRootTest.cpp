/*
 * Checks ReadSvgRoot against a full pugixml parse of the same text. Both answers are flattened
 * into one list of name and value pairs, so a single comparison covers the attributes, their order
 * and the only child. The reader may decline text that the full parse accepts, but an answer it
 * gives must match. Pictures are found under the working directory, so the tests must run where
 * the assets folder is.
 */
#include "host/draw/SvgRoot.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <pugixml.hpp>
#include <sstream>

namespace Quorvel::Host {
namespace {

/// The root's attributes, then its only child's after its name as "/".
using Attributes = std::vector<std::pair<std::string, std::string>>;

/// The root's attributes by a full parse, null where the parse fails or finds no svg element.
std::optional<Attributes> ParsedRoot(const std::string& svg)
{
    pugi::xml_document document;
    if (!document.load_buffer(svg.data(), svg.size()))
        return std::nullopt;
    const pugi::xml_node root = document.child("svg");
    if (!root)
        return std::nullopt;
    Attributes attributes;
    for (const pugi::xml_attribute& attribute : root.attributes())
        attributes.emplace_back(attribute.name(), attribute.value());
    // By default pugixml drops comments and text of blanks alone, so an image after a comment
    // still counts as the only child, while one followed by words has a sibling and does not. A
    // childless root gives a null node, which is no element.
    if (const pugi::xml_node child = root.first_child();
        child.type() == pugi::node_element && !child.next_sibling() && !child.first_child()) {
        // No XML name can be a slash, so this entry cannot be mistaken for an attribute.
        attributes.emplace_back("/", child.name());
        for (const pugi::xml_attribute& attribute : child.attributes())
            attributes.emplace_back(attribute.name(), attribute.value());
    }
    return attributes;
}

std::optional<Attributes> ReadRoot(const std::string& svg)
{
    const std::optional<SvgRoot> root = ReadSvgRoot(svg);
    if (!root)
        return std::nullopt;
    Attributes attributes(root->Attributes.begin(), root->Attributes.end());
    if (root->OnlyChild) {
        attributes.emplace_back("/", root->OnlyChild->Name);
        attributes.insert(attributes.end(), root->OnlyChild->Attributes.begin(), root->OnlyChild->Attributes.end());
    }
    return attributes;
}

/// What the reader answers must be the full parse's, and it must answer nothing for text that does not parse.
void ExpectAgrees(const std::string& svg)
{
    if (const std::optional<Attributes> read = ReadRoot(svg)) {
        // A failed parse gives an empty optional, which never equals a filled one, so an answer
        // for broken text fails here too.
        EXPECT_EQ(read, ParsedRoot(svg)) << svg.substr(0, 200);
    }
}

std::vector<std::string> ShippedArt()
{
    std::vector<std::filesystem::path> paths;
    for (const auto& entry : std::filesystem::recursive_directory_iterator("assets"))
        if (entry.path().extension() == ".svg")
            paths.push_back(entry.path());
    // Directory order is unspecified; sorted, an index in a failure message means the same picture
    // on every run.
    std::ranges::sort(paths);
    std::vector<std::string> art;
    for (const auto& path : paths) {
        std::ostringstream text;
        text << std::ifstream(path, std::ios::binary).rdbuf();
        art.push_back(text.str());
    }
    return art;
}

TEST(SvgRoot, ReadsEveryShippedPictureAsTheFullParseDoes)
{
    const std::vector<std::string> art = ShippedArt();
    // Were the folder nearly empty, the loop below would pass having checked next to nothing.
    ASSERT_GT(art.size(), 100u);
    for (const std::string& svg : art) {
        const std::optional<Attributes> parsed = ParsedRoot(svg);
        ASSERT_TRUE(parsed) << svg.substr(0, 200);
        // Compared directly, not through ExpectAgrees, so that declining a shipped picture fails
        // as well.
        EXPECT_EQ(ReadRoot(svg), parsed) << svg.substr(0, 200);
    }
}

TEST(SvgRoot, AnswersNothingForDamagedArt)
{
    // Cut short anywhere, or with one piece of markup gone, each of a few pictures.
    const std::vector<std::string> art = ShippedArt();
    for (std::size_t i = 0; i < art.size(); i += art.size() / 6) {
        const std::string& svg = art[i];
        // The step grows with the text, for at most 97 cuts: 970 bytes are cut at every 11th, from
        // 0 to 968.
        for (std::size_t length = 0; length < svg.size(); length += 1 + svg.size() / 97) {
            EXPECT_FALSE(ReadRoot(svg.substr(0, length))) << i << " cut at " << length;
            ExpectAgrees(svg.substr(0, length));
        }
        int dropped = 0;
        // Without one of these characters the text may still parse, as when a quote goes from
        // plain text, so only agreement is asked, not refusal.
        for (std::size_t at = svg.find_first_of("<>\"'="); at != std::string::npos && dropped < 60;
             at = svg.find_first_of("<>\"'=", at + 1 + svg.size() / 61), ++dropped)
            ExpectAgrees(svg.substr(0, at) + svg.substr(at + 1));
    }
}

TEST(SvgRoot, ReadsPlainMarkupAndLeavesTheRestToTheFullParse)
{
    struct Case
    {
        std::string Svg;
        // False covers valid XML too: a character reference or a line break inside a value, which
        // pugixml would convert, is left to the full parse.
        bool Read;
    };
    const std::string open = "<svg xmlns='http://www.w3.org/2000/svg' viewBox=\"0 0 10 20\"";
    for (const Case& test : std::vector<Case>{
             {open + "/>", true},
             {open + "><g id='a>b'><g/><rect width='1'/></g ></svg>", true},
             {"<!-- <svg width='1'> -->\n" + open + "><!-- </svg> --></svg>\n<!-- after -->\n", true},
             {open + ">text & more > here</svg>", true},
             {open + ">\n <!-- one --> <image href='a'/>\n</svg>", true},
             {open + "><image href='a'></image></svg>", true},
             {open + "><image/> and text</svg>", true},
             {open + "><image><g/></image></svg>", true},
             {open + "><image>text</image></svg>", true},
             {open + "><image/><image/></svg>", true},
             {open + "><image style='a\nb'/></svg>", false},
             {open + "><g></svg>", false},
             {open + "><g></G></svg>", false},
             {open + "><!-- unclosed </svg>", false},
             {open + "></svg><svg/>", false},
             {open + "></svg>text", false},
             {"<g/>" + open + "/>", false},
             {open + " width='1'height='2'/>", false},
             {open + " width=1/>", false},
             {open + " width='1/>", false},
             {"<svg width='1&#48;' height='2'/>", false},
             {"<svg width='1\n' height='2'/>", false},
             {"<?xml version='1.0'?>" + open + "/>", false},
             {"<!DOCTYPE svg>" + open + "/>", false},
             {open + "><![CDATA[<]]></svg>", false},
             {open + ">" + std::string(1, '\0') + "</svg>", false},
             {"<svgx/>", false},
             {"<svg", false},
             {"", false},
         }) {
        EXPECT_EQ(ReadRoot(test.Svg).has_value(), test.Read) << test.Svg;
        // The flag tells only whether there was an answer; this checks what it holds, such as no
        // only child where the image has content of its own.
        ExpectAgrees(test.Svg);
    }
}

} // namespace
} // namespace Quorvel::Host
