/*
 * Runs one day of the calendar, with its free and premium cells, its labels and its two timers.
 * Initialize comes first, as it registers both cells with the view, and Refresh then passes each
 * cell its own info. The other calls are handed on to the cells.
 */
#include "game/home/daily/screens/DailyRewardsLinkerCell.h"

#include "content/localization/LocalizationManager.h"
#include "game/home/daily/screens/DailyRewardsThumbCell.h"
#include "host/base/Type.h"
#include "host/ui/Label.h"
#include "ui/menus/BaseMenuView.h"

namespace Quorvel::Game {

void DailyRewardsLinkerCell::Describe(Type<DailyRewardsLinkerCell>& type)
{
    using Self = DailyRewardsLinkerCell;
    type.Base<Component>()
        .Field("freeCell", &Self::FreeCell)
        .Field("premiumCell", &Self::PremiumCell)
        .Field("smallTimer", &Self::_smallTimer)
        .Field("bigTimer", &Self::_bigTimer)
        .Field("dayLabel", &Self::_dayLabel)
        .Field("currentDayLabel", &Self::_currentDayLabel)
        .Field("currentDayCaption", &Self::_currentDayCaption);
}

void DailyRewardsLinkerCell::Initialize(BaseMenuView& view, int index)
{
    // Days count from 0 in the code and from 1 on screen, so index 0 becomes "Day1".
    const std::string day = std::to_string(index + 1);
    GetNode().SetName("Day" + day);
    _dayLabel->SetText(day);
    _currentDayLabel->SetText(day);
    _currentDayCaption->SetText(view.GetLocalizationManager()->GetStringForKey("Common.Day"));
    FreeCell->InitializeAndRegister(&view, {});
    PremiumCell->InitializeAndRegister(&view, {});
}

void DailyRewardsLinkerCell::Refresh(const DailyRewardInfo& free, const DailyRewardInfo& premium)
{
    FreeCell->UpdateWithData(free);
    PremiumCell->UpdateWithData(premium);
    // BigIcon depends on the day and not on the row, so the free info speaks for both.
    SetTimerActive(free.BigIcon);
}

// One timer is on at a time: the big one for today, the small one for other days.
void DailyRewardsLinkerCell::SetTimerActive(bool big)
{
    _bigTimer->SetActive(big);
    _smallTimer->SetActive(!big);
}

void DailyRewardsLinkerCell::ToggleTimer(bool premium)
{
    (premium ? PremiumCell : FreeCell)->ToggleTimer(true);
}

void DailyRewardsLinkerCell::AnimateUnlock()
{
    FreeCell->AnimateUnlock();
    PremiumCell->AnimateUnlock();
}

bool DailyRewardsLinkerCell::CanBeCollected() const
{
    return FreeCell->CanBeCollected() || PremiumCell->CanBeCollected();
}

} // namespace Quorvel::Game
