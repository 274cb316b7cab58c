/*
 * Fills the brief tab from one dossier record: the figures, a row of notable medals and a row of
 * medals close to being earned. Setting the record drives everything, and the rows are emptied and
 * rebuilt each time, so a null record leaves zeros and no cards. The cards are clones of the
 * screen's prototype, which means the rows need a loaded screen. A tapped card carries its
 * achievement's database index, which is turned back into a name to open the medal dialog.
 */
#include "Classes/Hangar/Profile/UIBriefTabController.h"

#include "Classes/Common/Dossiers/DossierAchievements.h"
#include "Classes/Common/Dossiers/DossierDescr.h"
#include "Classes/Common/Dossiers/Dossiers.h"
#include "Classes/Hangar/Profile/ProfileScreen.h"
#include "Classes/Hangar/Profile/UIAchievementItem.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Classes/UICommon/Layout/UIBox.h"
#include "Classes/Utils/Text/ConversionUtils.h"
#include "Engine/Core/Strings/Format.h"

#include <algorithm>
#include <cmath>

using namespace Pelma;

namespace
{
using Section = DossierAchievements::eSection;

constexpr float kComingSoonGap = 20;
/// Columns share the width by five, unless the rating needs more than a fifth.
constexpr float kColumns = 5;
constexpr float kRatingShare = 0.8f;
constexpr std::size_t kMedalsPerGroup = 3;
constexpr float kMedalMaxWidth = 100;
constexpr float kMedalHeight = 120;
constexpr std::size_t kComingSoonCount = 3;
constexpr Vector2 kComingSoonIconSize = {75, 75};
constexpr Vector2 kComingSoonItemSize = {120, 120};
/// The mark of mastery that the best crews earn.
constexpr uint32_t kTopMastery = 4;
constexpr uint32_t kBestRank = 1;

const DossierAchievements& Achievements()
{
    return Dossiers::Instance()->GetAchievements();
}

// Collects the achievements of the given sections that the record holds with a value other than 0.
std::vector<std::string> OwnedIn(const DossierDescr& record, std::initializer_list<Section> sections)
{
    std::vector<std::string> names;
    for (const Section section : sections)
    {
        for (const std::string& name : Achievements().GetSectionAchievements(section))
        {
            if (record.GetAchievementValue(name) != 0)
            {
                names.push_back(name);
            }
        }
    }
    // Sorting after the sections are merged lets weight alone decide the order, not the section a
    // medal came from.
    std::sort(names.begin(), names.end(), UIBriefTabController::CompareByWeight);
    return names;
}

/// Whole units, rounded up: the brief shows what a battle brings at least.
unsigned AverageRoundedUp(uint32_t total, uint32_t battles)
{
    // The sum is widened to 64 bits so that adding to a large total cannot overflow: 1001 over 10
    // battles gives (1001 + 9) / 10 = 101. No battles gives 0.
    return battles == 0 ? 0 : static_cast<unsigned>((static_cast<uint64_t>(total) + battles - 1) / battles);
}

float Percent(uint32_t part, uint32_t whole)
{
    return whole == 0 ? 0.0f : static_cast<float>(part) / static_cast<float>(whole) * 100.0f;
}
} // namespace

// Puts the greatest progress first and breaks ties by the lower weight.
bool UIBriefTabController::ComingSoonMedalData::CompareByProgress(const ComingSoonMedalData& a,
                                                                  const ComingSoonMedalData& b)
{
    if (a.progress != b.progress)
    {
        return a.progress > b.progress;
    }
    return CompareByWeight(a.name, b.name);
}

bool UIBriefTabController::CompareByWeight(const std::string& a, const std::string& b)
{
    return Achievements().GetAchievementWeight(a) < Achievements().GetAchievementWeight(b);
}

bool UIBriefTabController::CompareByTypeAndWeight(const std::string& a, const std::string& b)
{
    const bool aSeries = Achievements().IsSeriesAchievement(a);
    const bool bSeries = Achievements().IsSeriesAchievement(b);
    if (aSeries != bSeries)
    {
        // True only when the second is the series, which puts series medals after the others
        // whatever their weights.
        return bSeries;
    }
    return CompareByWeight(a, b);
}

float UIBriefTabController::ColumnWidth(float statsWidth, float ratingWidth)
{
    // With 1000 to share, a rating 150 wide is under a fifth, so a column gets 200. A rating 300
    // wide sets aside 0.8 * 300 = 240, and the other four columns get 760 / 4 = 190. Dropping the
    // fraction keeps columns on whole units.
    const float width = ratingWidth > statsWidth / kColumns ? (statsWidth - kRatingShare * ratingWidth) / (kColumns - 1)
                                                            : statsWidth / kColumns;
    return std::trunc(width);
}

UIBriefTabController::UIBriefTabController(UIControl* content)
    : UIProfileController(content)
{
    const ControlBinder ui(content);
    if (auto* list = ui.Find<UIBox>("comingSoonMedals/list"))
    {
        list->SetGap(kComingSoonGap);
    }
    // No provider of outside achievements exists on this platform, so "externalAchievementsButton" keeps the look
    // that the layout gives it and is bound to nothing.
}

// The base class must store the record first, because the steps after it read it back through the
// getter rather than from the parameter.
void UIBriefTabController::SetPlayerDossierDescr(DossierDescr* record)
{
    UIProfileController::SetPlayerDossierDescr(record);
    InitStats();
    // A negative rating is raised to 0 before the cast, which would otherwise turn it into a huge
    // unsigned number.
    SetValue("rating", record ? static_cast<unsigned>(std::max(record->GetPersonalRating(), 0)) : 0);
    InitNotableMedals();
    InitComingSoonMedals();
    if (!ShowsOwnRecord())
    {
        ControlBinder(GetContent()).SetVisible("externalAchievementsButton", false);
    }
}

void UIBriefTabController::SetValue(const std::string& name, unsigned value)
{
    SetText(name, ConversionUtils::CurrencyFormat(static_cast<int32>(value)));
}

void UIBriefTabController::SetText(const std::string& name, const std::wstring& text)
{
    // The name is the figure's control under "stats", so "wins" writes to "stats/wins/value".
    ControlBinder(GetContent()).SetText("stats/" + name + "/value", text);
}

// A null record still writes every figure as zero, so nothing from a record shown earlier stays on
// the tab.
void UIBriefTabController::InitStats()
{
    const DossierDescr* record = GetPlayerDossierDescr();
    const uint32_t battles = record ? record->GetBattlesCount() : 0;
    SetValue("maxXP", record ? record->GetMaxXp() : 0);
    SetValue("battlesCount", battles);
    SetText("wins", Format(L"%.2f%%", Percent(record ? record->GetWins() : 0, battles)));
    SetText("hits", Format(L"%.2f%%", record ? Percent(record->GetHits(), record->GetShots()) : 0.0f));
    SetValue("averageXP", record ? AverageRoundedUp(record->GetXp(), battles) : 0);
    SetValue("averageDamage", record ? AverageRoundedUp(record->GetDamageDealt(), battles) : 0);
    SetValue("maxFrags", record ? record->GetMaxFrags() : 0);

    int mastered = 0;
    int vehicles = 0;
    if (record)
    {
        for (const DossierVehicleCut& vehicle : record->GetVehicleDossiersCut())
        {
            // Every vehicle counts towards the second number, but only those with the top mark
            // towards the first: 3 top marks among 40 vehicles read 3/40.
            mastered += vehicle.markOfMastery == kTopMastery ? 1 : 0;
            ++vehicles;
        }
    }
    SetText("badges", Format(L"%d/%d", mastered, vehicles));
    LayOutColumns();
}

void UIBriefTabController::LayOutColumns()
{
    const ControlBinder ui(GetContent());
    UIControl* stats = ui.Get("stats");
    const ControlBinder figures(stats);
    const float width = ColumnWidth(stats->GetSize().x, figures.Get("rating")->GetSize().x);
    for (const char* name :
         {"maxXP", "battlesCount", "wins", "hits", "averageXP", "averageDamage", "maxFrags", "rating", "badges"})
    {
        UIControl* figure = figures.Get(name);
        figure->SetSize({width, figure->GetSize().y});
    }
    // These stand one column in from the left edge and the next pair one column in from the right,
    // so their distances must change together with the width. The other figures keep the anchors
    // they have.
    for (const char* name : {"wins", "hits"})
    {
        figures.Get(name)->SetAnchorDistance(UIControl::Anchor::Left, width, false);
    }
    for (const char* name : {"averageXP", "maxFrags"})
    {
        figures.Get(name)->SetAnchorDistance(UIControl::Anchor::Right, width, false);
    }
    // Sizes and distances are all set by now, so the children are aligned once, with the final
    // values.
    stats->ApplyAlignSettingsForChildren();
}

void UIBriefTabController::InitNotableMedals()
{
    const ControlBinder ui(GetContent());
    UIControl* row = ui.Get("battleMedals");
    UIControl* list = ui.Get("battleMedals/list");
    list->RemoveAllControls();

    std::vector<std::string> names;
    if (const DossierDescr* record = GetPlayerDossierDescr())
    {
        using enum DossierAchievements::eSection;
        for (const std::vector<std::string>& group :
             {OwnedIn(*record, {SECTION_BATTLE_HEROES}), OwnedIn(*record, {SECTION_EPIC}),
              OwnedIn(*record, {SECTION_COMMEMORATIVE, SECTION_STEP, SECTION_TITLES_OF_HONOR, SECTION_PLATOON})})
        {
            // Each group gives at most its three lightest medals, so one rich group cannot crowd
            // out the rest: groups of 5, 1 and 4 give 3 + 1 + 3 = 7, and the row never holds more
            // than nine.
            names.insert(names.end(), group.begin(), group.begin() + std::min(group.size(), kMedalsPerGroup));
        }
        // The groups only decide which medals get in; the row itself is ordered anew across them,
        // with series last.
        std::sort(names.begin(), names.end(), CompareByTypeAndWeight);
    }

    const ProfileScreen* screen = GetProfileScreen();
    // Names are gathered only from a record, so a list that is not empty also means the record
    // below is not null, and the width is never divided by zero.
    if (!names.empty() && screen && screen->GetAchievementItemPrototype())
    {
        const DossierDescr& record = *GetPlayerDossierDescr();
        // Cards share the row evenly up to a limit: in a row 720 wide, nine cards get 80 each,
        // while four would get 180 and are held to 100.
        const float width = std::min(row->GetSize().x / static_cast<float>(names.size()), kMedalMaxWidth);
        for (std::size_t i = 0; i < names.size(); ++i)
        {
            const std::string& name = names[i];
            const uint32_t value = record.GetAchievementValue(name);
            const RefPtr item = screen->GetAchievementItemPrototype()->CloneAs<UIAchievementItem>();
            item->SetSize({width, kMedalHeight});
            // The event carries one pointer-sized value, so the card passes the database index and
            // the tap handler looks the name up again.
            item->AddEvent(UIControl::EVENT_TOUCH_UP_INSIDE,
                           {this, &UIBriefTabController::OnAchievementTap,
                            ToMessageData(Dossiers::Instance()->GetAchievementDbIndexByName(name))});
            item->SetAchievementIcon(Achievements().GetAchievementIconPathByName(name, value), 0);
            // A medal that can be earned repeatedly shows its value as a count. For a one-time
            // series medal the value says little, so the card shows the best series, which the
            // record keeps under a separate name.
            if (!Achievements().IsBooleanAchievement(name))
            {
                item->SetCount(value);
            }
            else if (std::string series;
                     Achievements().IsSeriesAchievement(name) && Achievements().GetSeriesRecordName(name, series))
            {
                item->SetSeries(record.GetAchievementValue(series));
            }
            item->Refresh();
            item->SetName(Format("Medal%d", static_cast<int>(i)));
            list->AddControl(item.Get());
        }
    }
    ui.SetVisible("battleMedals/noMedalsLabel", names.empty());
    row->ApplyAlignSettingsForChildren();
}

// Ranks the medals still to be earned by how near they are and shows up to three that have been
// started.
void UIBriefTabController::InitComingSoonMedals()
{
    const ControlBinder ui(GetContent());
    UIControl* list = ui.Get("comingSoonMedals/list");
    list->RemoveAllControls();
    // A heading over an empty row says why it is empty.
    ui.SetVisible("comingSoonMedals/noneNearLabel", true);
    const DossierDescr* record = GetPlayerDossierDescr();
    const ProfileScreen* screen = GetProfileScreen();
    if (!record || !screen || !screen->GetAchievementItemPrototype())
    {
        return;
    }

    std::vector<ComingSoonMedalData> candidates;
    for (const Section section : {Section::SECTION_BATTLE_HEROES, Section::SECTION_COMMEMORATIVE, Section::SECTION_EPIC,
                                  Section::SECTION_STEP, Section::SECTION_TITLES_OF_HONOR, Section::SECTION_PLATOON})
    {
        for (const std::string& name : Achievements().GetSectionAchievements(section))
        {
            const uint32_t value = record->GetAchievementValue(name);
            const bool isStep = Achievements().IsStepAchievement(name);
            // Left out are medals without progress, series medals already earned, and ranked
            // medals already at rank 1, as none of these has a next award to approach.
            if (!Achievements().IsProgressAchievement(name) ||
                (Achievements().IsSeriesAchievement(name) && value != 0) || (isStep && value == kBestRank))
            {
                continue;
            }
            ComingSoonMedalData candidate{Dossiers::Instance()->GetAchievementDbIndexByName(name), name, value};
            record->GetAchievementProgress(name, candidate.current, candidate.target);
            if (candidate.target != 0)
            {
                // Repeatable ones start again from the target.
                if (candidate.current >= candidate.target)
                {
                    // A total of 130 with a target of 100 becomes 30, a progress of 0.3. A total
                    // equal to the target becomes 0, as the next round has not begun.
                    candidate.current %= candidate.target;
                }
                candidate.progress = static_cast<float>(candidate.current) / static_cast<float>(candidate.target);
            }
            candidates.push_back(candidate);
        }
    }
    std::sort(candidates.begin(), candidates.end(), ComingSoonMedalData::CompareByProgress);
    // The cut may come before the check for unstarted medals, because those have progress 0 and
    // sort behind the started ones. The minimum means the list only ever shrinks.
    candidates.resize(std::min(candidates.size(), kComingSoonCount));

    for (const ComingSoonMedalData& candidate : candidates)
    {
        // An unstarted medal gets no card, so the row can hold fewer than three, or none.
        if (candidate.current == 0)
        {
            continue;
        }
        const RefPtr item = screen->GetAchievementItemPrototype()->CloneAs<UIAchievementItem>();
        item->SetAchievementIconSize(kComingSoonIconSize);
        item->SetSize(kComingSoonItemSize);
        // Ranks count down to 1; the next to earn is the one above the held one.
        const bool isStep = Achievements().IsStepAchievement(candidate.name);
        // The picture is of the rank being worked towards: a held 3 shows 2, and no rank yet shows
        // the lowest one. A held 1 was left out above, so the subtraction never gives 0.
        const uint32_t rank = !isStep                ? candidate.value
                              : candidate.value == 0 ? DossierAchievements::StepConfig::MAX_STEP_ACHIEVEMENT_LEVEL
                                                     : candidate.value - 1;
        item->SetAchievementIcon(Achievements().GetAchievementIconPathByName(candidate.name, rank), 0);
        // There is no earlier record to compare with here, and a difference of 0 keeps the gain
        // hidden.
        item->SetProgress(candidate.current, candidate.target, 0);
        item->AddEvent(UIControl::EVENT_TOUCH_UP_INSIDE,
                       {this, &UIBriefTabController::OnAchievementTap, ToMessageData(candidate.dbIndex)});
        item->Refresh();
        list->AddControl(item.Get());
    }
    // Decided by the cards actually added, since candidates may all have been passed over as
    // unstarted.
    ui.SetVisible("comingSoonMedals/noneNearLabel", list->GetChildren().empty());
    ui.Get("comingSoonMedals")->ApplyAlignSettingsForChildren();
}

void UIBriefTabController::OnAchievementTap(BaseObject*, void* dbIndex, void*)
{
    if (ProfileScreen* screen = GetProfileScreen())
    {
        // Null values make the dialog use the record that the screen shows, which is the one this
        // tab was filled from.
        screen->ShowAchievement(Dossiers::Instance()->GetAchievementNameByDbIndex(FromMessageData<int32_t>(dbIndex)),
                                nullptr);
    }
}
