#pragma once

#include "ui/menus/BaseGameMenu.h"
#include "ui/menus/BaseMenuView.h"

namespace Quorvel::Host {
class Image;
class TextureImage;
} // namespace Quorvel::Host

namespace Quorvel::Game {

class CharacterRenderController;

/// A gain of followers, and the counts at which the player's level begins and ends.
struct FollowersData
{
    int FollowersGained = 0;
    int FollowersBefore = 0;
    int FollowersLimit = 0;
    int PreviousFollowersLimit = 0;

    int FollowersAfter() const;
    float ProgressAt(int followers) const;
    bool operator==(const FollowersData&) const = default;
};

/// A small card that counts up the followers just gained, and then leaves by itself.
class FollowersNotice final : public BaseGameMenu
{
public:
    static void Describe(Type<FollowersNotice>& type);

    FollowersNotice& Setup(int followersBefore);
    /// It shows the sum that it has when its view loads.
    FollowersNotice& AddFollowers(int followersGained);

    bool IsUnique() const override { return true; }
    bool IsPersistent() const override { return true; }
    HUDSection HUDSectionsToHide() const override { return HUDSection::None; }
    HUDSection HUDSectionsToShow() const override { return HUDSection::None; }

    QUORVEL_PROPERTY(FollowersData, FollowersDataInfo, _followersData);
    QUORVEL_PROPERTY(int, InfluencerLevel, _influencerLevel);
    QUORVEL_PROPERTY(Handle<CharacterRenderController>, Avatar, _avatar);

private:
    void OnViewLoaded() override;

    int _followersGained = 0;
    int _followersBefore = 0;
};

class FollowersNoticeView final : public BaseMenuView
{
public:
    static void Describe(Type<FollowersNoticeView>& type);

    void RunAnimation();

private:
    void SetFollowersDataInfo(const FollowersData& data);
    void SetInfluencerLevel(int level);
    void SetAvatar(const Handle<CharacterRenderController>& avatar);
    void PlayFollowersSound();
    void CloseClicked();

    Handle<Label> _levelLabel;
    Handle<Label> _followersLabel;
    Handle<Label> _gainedLabel;
    Handle<Image> _progressFill;
    Handle<TextureImage> _avatarImage;
    float _audioClipLength = 0.5f;
    int _audioClipRepeat = 0;
    FollowersData _data;
};

} // namespace Quorvel::Game
