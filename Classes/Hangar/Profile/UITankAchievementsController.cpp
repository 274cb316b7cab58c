/*
 * Gathers the achievements found in one vehicle's record and lays them out as a grid of items in a
 * borrowed pane. Setting a record rebuilds the list, sorts it by weight and calls Refresh, which
 * replaces the items and sets the pane's height. Each item carries its index in the list as its
 * tag, and a tap uses that index to open the achievement together with the stored record. The list
 * and the items therefore have to change together.
 */
#include "Classes/Hangar/Profile/UITankAchievementsController.h"

#include "Classes/Common/Dossiers/DossierAchievements.h"
#include "Classes/Common/Dossiers/DossierDescr.h"
#include "Classes/Common/Dossiers/Dossiers.h"
#include "Classes/Hangar/Profile/AchievementGrid.h"
#include "Classes/Hangar/Profile/ProfileScreen.h"
#include "Classes/Hangar/Profile/UIAchievementItem.h"
#include "Classes/Hangar/Profile/UIProfileController.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Strings/LocalizationSystem.h"

#include <algorithm>

using namespace Pelma;

namespace
{
using Section = DossierAchievements::eSection;

/// Step achievements are the account's, not a vehicle's.
constexpr Section kSections[] = {Section::SECTION_BATTLE_HEROES, Section::SECTION_TITLES_OF_HONOR,
                                 Section::SECTION_EPIC, Section::SECTION_COMMEMORATIVE, Section::SECTION_PLATOON};
constexpr char kMarkOfMastery[] = "markOfMastery";
constexpr float kItemWidth = 160;
constexpr float kItemHeight = 150;

const DossierAchievements& Achievements()
{
    return Dossiers::Instance()->GetAchievements();
}
} // namespace

UITankAchievementsController::UITankAchievementsController(UIControl* content)
    : content(content)
{
}

void UITankAchievementsController::SetVehicleDossierDescr(DossierDescr* vehicleRecord)
{
    // The record is kept for later taps. A null record is accepted: it leaves the list empty, and
    // Refresh then clears the pane.
    vehicleDossier = vehicleRecord;
    achievements.clear();
    if (vehicleRecord)
    {
        for (const Section section : kSections)
        {
            for (const std::string& name : Achievements().GetSectionAchievements(section))
            {
                const uint32_t value = vehicleRecord->GetAchievementValue(name);
                if (value == 0)
                {
                    continue;
                }
                TankAchievementListData entry{name, LocalizedString(Format("#achievements:%s", name)), value};
                entry.isSeries = Achievements().IsSeriesAchievement(name);
                // Series and step achievements get no count; a series shows its value through
                // SetSeries instead.
                entry.showCount = !entry.isSeries && !Achievements().IsStepAchievement(name);
                // For a series the value comes from a second entry of the record. If the
                // achievement stands at 12 and its series entry at 3, 3 is shown. That value may
                // be 0 and the achievement still stays, because the zero test above looked at the
                // achievement itself.
                if (std::string series; entry.isSeries && Achievements().GetSeriesRecordName(name, series))
                {
                    entry.value = vehicleRecord->GetAchievementValue(series);
                }
                achievements.push_back(std::move(entry));
            }
        }
        // The mark's value is its rank, which chooses the title here and the picture in Refresh.
        // Both flags are false, so no number is drawn.
        if (const uint32_t mark = vehicleRecord->GetAchievementValue(kMarkOfMastery); mark != 0)
        {
            achievements.push_back(
                {kMarkOfMastery, Achievements().GetAchievementTitleByName(kMarkOfMastery, mark), mark, false, false});
        }
        // The stable sort keeps achievements of equal weight in the order of the sections, with
        // the mark of mastery last among its equals.
        std::stable_sort(achievements.begin(), achievements.end(), [](const auto& a, const auto& b) {
            return Achievements().GetAchievementWeight(a.name) < Achievements().GetAchievementWeight(b.name);
        });
    }
    Refresh();
}

void UITankAchievementsController::Refresh()
{
    content->RemoveAllControls();
    const float width = content->GetSize().x;
    if (achievements.empty())
    {
        // The height must drop to 0 here, or the pane would keep the space of the previous
        // vehicle's items.
        content->SetSize({width, 0});
        return;
    }

    const AchievementGrid places(width, kItemWidth, kItemHeight);
    const ProfileScreen* screen = UIProfileController::GetProfileScreen();
    UIAchievementItem* prototype = screen ? screen->GetAchievementItemPrototype() : nullptr;
    // Without a screen or a prototype no item is made, but the pane still gets its height below.
    for (std::size_t i = 0; prototype && i < achievements.size(); ++i)
    {
        const TankAchievementListData& entry = achievements[i];
        const RefPtr item = prototype->CloneAs<UIAchievementItem>();
        item->SetSize({kItemWidth, kItemHeight});
        item->SetPosition(places.PositionOf(i));
        // OnAchievementTap reads this index back, so it must match the order of the sorted list.
        item->SetTag(static_cast<int>(i));
        item->SetTitle(entry.title);
        if (entry.showCount)
        {
            item->SetCount(entry.value);
        }
        else if (entry.isSeries)
        {
            item->SetSeries(entry.value);
        }
        // The mark of mastery shows the picture of its rank.
        item->SetAchievementIcon(Achievements().GetAchievementIconPathByName(entry.name, entry.value), 0);
        item->AddEvent(UIControl::EVENT_TOUCH_UP_INSIDE, {this, &UITankAchievementsController::OnAchievementTap});
        item->Refresh();
        item->SetName(Format("Medal%d", static_cast<int>(i)));
        content->AddControl(item.Get());
    }
    const float height = places.HeightFor(achievements.size());
    places.AddDividers(content, screen ? screen->GetDividerPrototype() : nullptr, achievements.size(), width);
    // The vehicles tab sizes its scroll container by this pane, so the height has to be right
    // before the pane is shown.
    content->SetSize({width, height});
}

void UITankAchievementsController::OnAchievementTap(BaseObject* caller)
{
    const auto* item = dynamic_cast<UIControl*>(caller);
    ProfileScreen* screen = UIProfileController::GetProfileScreen();
    // The tag is checked against the present list before it is used as an index.
    if (!item || !screen || item->GetTag() < 0 || item->GetTag() >= static_cast<int>(achievements.size()))
    {
        return;
    }
    screen->ShowAchievement(achievements[item->GetTag()].name, vehicleDossier.Get());
}
