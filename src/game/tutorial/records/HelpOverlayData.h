/*
 * Defines the help topics and the records that hold the text and picture addresses of a help
 * overlay. One HelpOverlayData owns a list of paragraphs through shared pointers, and both classes
 * can be encoded and decoded.
 */
#pragma once

#include "core/codec/Encodable.h"
#include "host/base/Enum.h"

#include <memory>

namespace Quorvel::Game {

enum class HelpTopic
{
    ThemeRewards,
    Closet,
    Tickets,
    DailyBonus,
    Career,
    Runway,
    Gacha,
    Collections
};
// Repeats the enumerators by hand, so a new topic has to be added to both lists, and to the switch
// in HelpOn to have any help.
QUORVEL_ENUM(HelpTopic, ThemeRewards, Closet, Tickets, DailyBonus, Career, Runway, Gacha, Collections)

/// One paragraph of a help overlay. What is empty is not shown.
class HelpOverlayContent : public IMultiSerializable
{
public:
    std::string IconAddress;
    std::string BigIconAddress;
    bool IsBigIconRight = false;
    std::string Header;
    std::string InnerHeader;
    std::string Text;

    void Encode(IEncoder& coder) const override;
    bool Decode(IDecoder& coder) override;

private:
    static void ListFields(auto&& fields, auto& self);
};

/// The help on one topic.
class HelpOverlayData : public IMultiSerializable
{
public:
    std::string Title;
    std::vector<std::shared_ptr<HelpOverlayContent>> Items;
    std::string MainGraphicAddress;

    void Encode(IEncoder& coder) const override;
    bool Decode(IDecoder& coder) override;

private:
    static void ListFields(auto&& fields, auto& self);
};

} // namespace Quorvel::Game
