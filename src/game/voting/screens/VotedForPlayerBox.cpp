/*
 * Fills a small result box with a player's name and win rate, and fades it in and out. UpdateData
 * stores the entry, Refresh puts it on the labels, and SetChosen adds the banner afterwards.
 */
#include "game/voting/screens/VotedForPlayerBox.h"

#include "core/utility/Format.h"
#include "host/base/Numbers.h"
#include "host/base/Type.h"
#include "host/motion/Tweens.h"
#include "host/scene/Node.h"
#include "host/ui/Canvas.h"
#include "host/ui/Label.h"

namespace Quorvel::Game {
namespace {

constexpr float FadeSeconds = 0.25f;

} // namespace

void VotedForPlayerBox::Describe(Type<VotedForPlayerBox>& type)
{
    using Self = VotedForPlayerBox;
    type.Base<QuorBehaviour>()
        .Field("fader", &Self::_fader)
        .Field("nameLabel", &Self::_name)
        .Field("votesPercent", &Self::_votesPercent)
        .Field("votedForBanner", &Self::_votedForBanner);
}

void VotedForPlayerBox::UpdateData(std::optional<NewVotingMenu::PlayerData> data, bool forceRefresh)
{
    _data = std::move(data);
    // Without forceRefresh the labels keep showing the previous entry until someone calls Refresh.
    if (forceRefresh)
        Refresh();
}

void VotedForPlayerBox::Refresh()
{
    // With no data the labels and the banner stay as they were.
    if (!_data)
        return;
    _name->SetLiteralText(_data->Name);
    // WinRate is a fraction: 0.426 becomes 42.6 and shows as 43%.
    _votesPercent->SetText(Format("{0}%", RoundToInt(_data->WinRate * 100)));
    // Clears an earlier choice, so SetChosen has to come after Refresh.
    _votedForBanner->SetActive(false);
}

void VotedForPlayerBox::SetChosen()
{
    _votedForBanner->SetActive(true);
}

void VotedForPlayerBox::Show()
{
    Tweens::Fade(*_fader, 1, FadeSeconds);
}

void VotedForPlayerBox::Hide()
{
    Tweens::Fade(*_fader, 0, FadeSeconds);
}

} // namespace Quorvel::Game
