/*
 * Shows a player's profile card and adds a cell for each of her ranked looks. SetPlayerData stores
 * the shared profile data, asks for the face picture and fills the page. ApplyData then runs again
 * when the data reports an update, refreshing the labels and adding cells for new looks. The same
 * view serves the player's own page and other players' pages, and ShowSelfOnlyElements decides
 * which elements are visible or usable.
 */
#include "game/home/social/screens/ProfileMenuView.h"

#include "game/closet/character/CharacterRenderController.h"
#include "game/home/social/screens/LookPager.h"
#include "game/home/social/screens/ProfileMenu.h"
#include "game/home/social/screens/ProfileMenuLookCell.h"
#include "host/base/Type.h"
#include "host/ui/Image.h"
#include "host/ui/Label.h"
#include "ui/widgets/controls/QuorButton.h"
#include "ui/widgets/controls/QuorToggle.h"

namespace Quorvel::Game {

void ProfileMenuView::Describe(Type<ProfileMenuView>& type)
{
    using Self = ProfileMenuView;
    type.Base<BaseMenuView>()
        .Field("nameLabel", &Self::_nameLabel)
        .Field("statusLabel", &Self::_statusLabel)
        .Field("levelLabel", &Self::_levelLabel)
        .Field("backButtonLabel", &Self::_backButtonLabel)
        .Field("faceImage", &Self::_faceImage)
        .Field("levelFill", &Self::_levelFill)
        .Field("settingsToggle", &Self::_settingsToggle)
        .Field("container", &Self::_container)
        .Field("cellTemplate", &Self::_cellTemplate)
        .Field("toggleTemplate", &Self::_toggleTemplate)
        .Field("noOutfitsNotice", &Self::_noOutfitsNotice)
        .Field("selfOnlyElements", &Self::_selfOnlyElements)
        .Field("othersOnlyElements", &Self::_othersOnlyElements)
        .Field("closetButtons", &Self::_closetButtons)
        .BindTo("PlayerData", &Self::SetPlayerData)
        .BindTo("BackButtonLabel", &Self::SetBackButtonLabel)
        .BindTo("PlayerName", &Self::SetPlayerName, ProfileMenu::PLAYER_STATE_SOURCE_ID)
        .Method("OnEditClicked", &Self::OnEditClicked)
        .Method("OnClosetClicked", &Self::OnClosetClicked)
        .Method("OnSettingsClicked", &Self::OnSettingsClicked)
        .Method("BackButtonClicked", &Self::BackButtonClicked)
        .Event("OnEditTriggered", &Self::OnEditTriggered)
        .Event("OnClosetTriggered", &Self::OnClosetTriggered)
        .Event("OnSettingsTriggered", &Self::OnSettingsTriggered)
        .Event("OnBackTriggered", &Self::OnBackTriggered);
}

void ProfileMenuView::OnBeforeInitialValuesPulled()
{
    LookPager::Prepare(*_container);
}

// Changes only the toggle's state, without notifying its listeners, so that switching it off from
// code does not act like a tap.
void ProfileMenuView::ToggleOffSettings()
{
    _settingsToggle->SetIsOnWithoutNotify(false);
}

void ProfileMenuView::SetPlayerData(const std::shared_ptr<PlayerProfileData>& data)
{
    // A null value leaves the page as it is, and _data stays unset if none came before. ApplyData
    // dereferences _data unchecked, so it may run only after this point.
    if (!data)
        return;
    _data = data;
    _data->OnUpdated.AddOnce({this, &ProfileMenuView::ApplyData});
    _data->RenderData().LoadProfileLook(
        {this, [this](CharacterRenderController& face) { face.DisplayIn(_faceImage); }});
    // The signal reports later changes only, so the first fill is done here.
    ApplyData();
}

// The bound name comes from the player's own state, so it is ignored on another player's page,
// where it would replace her name. It is also ignored until the profile data has arrived.
void ProfileMenuView::SetPlayerName(const std::string& name)
{
    if (!_data || !_data->ShowSelfOnlyElements)
        return;
    _data->SetPlayerName(name);
    // Reads the name back from the data, so the label shows what the data holds and matches what
    // ApplyData would show.
    _nameLabel->SetLiteralText(_data->PlayerName());
}

void ProfileMenuView::SetBackButtonLabel(const std::string& text)
{
    SetLabel(_backButtonLabel, text);
}

void ProfileMenuView::ApplyData()
{
    _nameLabel->SetLiteralText(_data->PlayerName());
    SetLabel(_levelLabel, _data->Level);
    SetLabel(_statusLabel, _data->StatusName);
    _levelFill->SetFillAmount(_data->LevelProgressNormalized);

    const bool isOwn = _data->ShowSelfOnlyElements;
    for (Node* element : _selfOnlyElements)
        element->SetActive(isOwn);
    for (Node* element : _othersOnlyElements)
        element->SetActive(!isOwn);
    // Closet buttons stay visible on another player's page but cannot be pressed.
    for (QuorButton* button : _closetButtons)
        button->SetInteractable(isOwn);
    _noOutfitsNotice->SetActive(_data->RankedLooks.empty());

    // Looks are only ever appended, so the cells that are there stay.
    for (int i = _container->Count(); i < std::ssize(_data->RankedLooks); ++i)
        OnCellAdded(LookPager::Append<ProfileMenuLookCell>(*_container, *_cellTemplate, *_toggleTemplate), i);
}

// The index is the look's position in RankedLooks and also picks the runway picture to load, so
// both must keep the same order. With 3 cells present and 5 looks, ApplyData calls this for
// indexes 3 and 4.
void ProfileMenuView::OnCellAdded(ProfileMenuLookCell& cell, int index)
{
    cell.InitializeAndRegister(this, _data->RankedLooks[index]);
    // The cell reads its owner when the outfit button is clicked, so it shares this data.
    cell.SetPlayerProfileData(_data);
    _data->RenderData().LoadRunwayLook({&cell, &ProfileMenuLookCell::SetCharacter}, index);
}

} // namespace Quorvel::Game
