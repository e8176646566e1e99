/*
 * Collects a number of new followers, works out where they fall within the player's level, and
 * plays a timed count from the old total to the new one. The caller supplies the old total and one
 * or more gains before the view loads; OnViewLoaded then publishes the level, the face and the
 * counts as properties bound to the view, and starts the animation last. The number of sound clips
 * sets the length of the whole animation, which ends by closing the notice.
 */
#include "game/home/screens/FollowersNotice.h"

#include "app/GameSystemProvider.h"
#include "app/audio/SoundManager.h"
#include "app/audio/SoundParameters.h"
#include "data/player/PlayerController.h"
#include "data/player/PlayerState.h"
#include "data/tunables/InfluencerLevelFormulaParameters.h"
#include "game/closet/character/CharacterCache.h"
#include "game/home/LevelController.h"
#include "host/base/Numbers.h"
#include "host/base/Type.h"
#include "host/motion/Tweens.h"
#include "host/ui/Image.h"
#include "host/ui/Label.h"
#include "ui/widgets/motion/TweenUtility.h"

namespace Quorvel::Game {

namespace {

constexpr float INITIAL_DELAY = 0.5f;
constexpr float END_DELAY = 0.5f;
// The count lasts one clip for each 125 followers, rounded to the nearest whole clip.
constexpr float FollowersPerClip = 125;

} // namespace

int FollowersData::FollowersAfter() const
{
    // The sum stops at the limit of an int instead of wrapping round to a negative count.
    return SaturatingAdd(FollowersBefore, FollowersGained);
}

float FollowersData::ProgressAt(int followers) const
{
    return InfluencerLevelFormulaParameters::ProgressBetween(PreviousFollowersLimit, FollowersLimit, followers);
}

void FollowersNotice::Describe(Type<FollowersNotice>& type)
{
    type.Base<BaseGameMenu>()
        .Attribute(ViewLayer{UILayer::Notices})
        .Property("FollowersDataInfo", &FollowersNotice::FollowersDataInfo)
        .Property("InfluencerLevel", &FollowersNotice::InfluencerLevel)
        .Property("Avatar", &FollowersNotice::Avatar);
}

FollowersNotice& FollowersNotice::Setup(int followersBefore)
{
    _followersBefore = followersBefore;
    return *this;
}

FollowersNotice& FollowersNotice::AddFollowers(int followersGained)
{
    // Gains add up over several calls, so 100 and then 50 are shown as a single +150.
    _followersGained = SaturatingAdd(_followersGained, followersGained);
    return *this;
}

void FollowersNotice::OnViewLoaded()
{
    PlayerController& player = Systems().GetPlayerController();
    const int level = player.Player().InfluencerLevel();
    SetInfluencerLevel(level);
    // The face is delivered through a callback, so the other properties do not wait for it.
    Systems().GetCharacterCache().GetRenderedLook(
        player.GetPlayerProfileLook(), CharacterRenderScope::Face,
        {this, [this](CharacterRenderController& face) { SetAvatar(&face); }});

    const LevelController& levels = Systems().GetLevelController();
    // The four values are plain ints matched by position: gained, before, end of this level, end
    // of the level below. That last total is also where the current level begins.
    SetFollowersDataInfo({_followersGained, _followersBefore, levels.GetTotalFollowersToNextLevel(level),
                          levels.GetTotalFollowersToNextLevel(level - 1)});
    // RunAnimation works from the counts that the FollowersDataInfo binding stores in the view, so
    // it has to follow the line that sets them.
    static_cast<FollowersNoticeView*>(View())->RunAnimation();
}

void FollowersNoticeView::Describe(Type<FollowersNoticeView>& type)
{
    using Self = FollowersNoticeView;
    type.Base<BaseMenuView>()
        .Field("levelLabel", &Self::_levelLabel)
        .Field("followersLabel", &Self::_followersLabel)
        .Field("gainedLabel", &Self::_gainedLabel)
        .Field("progressFill", &Self::_progressFill)
        .Field("avatarImage", &Self::_avatarImage)
        .Field("audioClipLength", &Self::_audioClipLength)
        .BindTo("FollowersDataInfo", &Self::SetFollowersDataInfo)
        .BindTo("InfluencerLevel", &Self::SetInfluencerLevel)
        .BindTo("Avatar", &Self::SetAvatar)
        .Method("CloseClicked", &Self::CloseClicked);
}

void FollowersNoticeView::SetFollowersDataInfo(const FollowersData& data)
{
    // The copy is kept for RunAnimation; the label and the bar start at the count before the gain.
    _data = data;
    SetLabel(_gainedLabel, Format("+{0}", data.FollowersGained));
    SetLabel(_followersLabel, data.FollowersBefore);
    _progressFill->SetFillAmount(data.ProgressAt(data.FollowersBefore));
}

void FollowersNoticeView::SetInfluencerLevel(int level)
{
    SetLabel(_levelLabel, level);
}

void FollowersNoticeView::SetAvatar(const Handle<CharacterRenderController>& avatar)
{
    // The handle is empty as long as no rendered face has been set.
    if (avatar)
        avatar->DisplayIn(_avatarImage);
}

void FollowersNoticeView::RunAnimation()
{
    // A gain of 300 gives 2.4, so 2 clips; at 0.5 seconds a clip the count takes 1 second and the
    // notice closes after 2. A gain of 62 or less rounds to 0 clips: there is no sound, the count
    // has no duration, and the notice closes after 1 second.
    _audioClipRepeat = RoundToInt(static_cast<float>(_data.FollowersGained) / FollowersPerClip);
    const float duration = _audioClipLength * static_cast<float>(_audioClipRepeat);
    const int after = _data.FollowersAfter();

    Invoke({this, &FollowersNoticeView::PlayFollowersSound}, INITIAL_DELAY);
    Tweens::Fill(*_progressFill, _data.ProgressAt(after), duration).SetDelay(INITIAL_DELAY);
    TweenUtility::DOCountInt(*_followersLabel, _data.FollowersBefore, after, duration).SetDelay(INITIAL_DELAY);
    Invoke({this, &FollowersNoticeView::CloseClicked}, INITIAL_DELAY + duration + END_DELAY);
}

void FollowersNoticeView::PlayFollowersSound()
{
    if (_audioClipRepeat <= 0)
        return;
    SoundManager::Create().PlayEffect(SoundParameters::FollowersCount);
    // Each call plays one clip and books the next, so the clips follow one another for as long as
    // the count runs.
    if (--_audioClipRepeat > 0)
        Invoke({this, &FollowersNoticeView::PlayFollowersSound}, _audioClipLength);
}

void FollowersNoticeView::CloseClicked()
{
    // The timed close also ends here. When the player closes early, the sounds and the close that
    // are still booked are dropped first.
    CancelInvoke();
    Close();
}

} // namespace Quorvel::Game
