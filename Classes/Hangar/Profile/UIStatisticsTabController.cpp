/*
 * Fills one tab from an account's record: a set of text figures, and bars that count battles by
 * vehicle class, nation and level. SetPlayerDossierDescr starts both passes, and each reads the
 * record back from the base class. The figures accept a null record and then show zeros, while the
 * histograms are hidden without a record or battles. The histogram pass first sums the battles of
 * all known vehicles, then finds the largest sum, and only then builds bars, because each bar's
 * height depends on that maximum. FillHistogram replaces the bars of one histogram with clones of
 * a shared prototype.
 */
#include "Classes/Hangar/Profile/UIStatisticsTabController.h"

#include "Classes/Common/Dossiers/DossierDescr.h"
#include "Classes/Common/Items/Nations.h"
#include "Classes/Common/Items/Vehicles/Tank.h"
#include "Classes/Common/Items/Vehicles/VehicleCache.h"
#include "Classes/Common/Items/Vehicles/VehicleType.h"
#include "Classes/Hangar/Profile/UITankHistogramBar.h"
#include "Classes/Hangar/UIHangarHelpers.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Classes/UICommon/Layout/UIHorizontalBox.h"
#include "Classes/Utils/Text/ConversionUtils.h"
#include "Engine/Core/Base/Logger.h"
#include "Engine/Core/Strings/Format.h"

#include <algorithm>
#include <array>
#include <map>

using namespace Pelma;

namespace
{
constexpr char kIconsSprite[] = "~res:/Gfx/UI/LobbyCommon/IconsBattlesStats";
// The width holds for every bar; the height is only the prototype's, since FillHistogram gives
// each clone its own.
constexpr Vector2 kBarSize = {40, 260};
/// Also what a bar of no battles is: the icon and the count.
constexpr float kBarBaseHeight = 62;
constexpr int kFirstNationFrame = 14;
constexpr int kLevels = 10;
/// The classes that have a bar, in their order; guns on self-propelled carriages have none.
constexpr std::array<Tank::eTankClass, 4> kBarClasses = {Tank::LightTank, Tank::MediumTank, Tank::HeavyTank,
                                                         Tank::AT_SPG};

std::wstring Grouped(uint32_t value)
{
    return ConversionUtils::CurrencyFormat(static_cast<int32>(value));
}

/// A ratio whose divisor is 0 shows the dividend.
std::wstring Ratio(uint32_t dividend, uint32_t divisor)
{
    // Both operands become floats before the division, so the fraction survives: 7 and 2 give
    // 3.50, while 7 and 0 give 7.00.
    const float ratio =
        divisor == 0 ? static_cast<float>(dividend) : static_cast<float>(dividend) / static_cast<float>(divisor);
    return Format(L"%.2f", ratio);
}

// Integer division drops the fraction, so 1000 damage in 3 battles gives 333. Without battles the
// total is returned as it is, which avoids a division by zero.
uint32_t WholeAverage(uint32_t total, uint32_t battles)
{
    return battles == 0 ? total : total / battles;
}
} // namespace

float UIStatisticsTabController::BarHeight(unsigned count, unsigned maximum, float boxHeight)
{
    // The maximum can be 0 even for an account with battles, when none of its vehicles is known.
    // Going on would divide zero by zero and give a height that is not a number.
    if (maximum == 0)
    {
        return kBarBaseHeight;
    }
    // The base height is kept for every bar and only the rest of the box is shared out. In a box
    // 262 high with a maximum of 100, a count of 50 gives 62 + 200 * 50 / 100 = 162, and a count
    // of 100 fills the box.
    return kBarBaseHeight + (boxHeight - kBarBaseHeight) * static_cast<float>(count) / static_cast<float>(maximum);
}

void UIStatisticsTabController::SetPlayerDossierDescr(DossierDescr* record)
{
    // The base class needs the record first, because InitStats and InitHistograms take it from
    // GetPlayerDossierDescr and not from this parameter.
    UIProfileController::SetPlayerDossierDescr(record);
    InitStats();
    InitHistograms();
}

void UIStatisticsTabController::SetValue(const std::string& name, const std::wstring& text)
{
    ControlBinder(GetContent()).SetText("stats/" + name + "/value", text);
}

void UIStatisticsTabController::InitStats()
{
    const DossierDescr* record = GetPlayerDossierDescr();
    const uint32_t battles = record ? record->GetBattlesCount() : 0;
    const uint32_t survived = record ? record->GetSurvivedBattles() : 0;
    const uint32_t frags = record ? record->GetFrags() : 0;
    const uint32_t dealt = record ? record->GetDamageDealt() : 0;
    const uint32_t received = record ? record->GetDamageReceived() : 0;
    const uint32_t spotted = record ? record->GetSpotted() : 0;
    // The subtraction is unsigned, so it would wrap to a huge number if more battles were survived
    // than fought. With 10 battles and 4 survived this gives 6.
    const uint32_t deaths = battles > survived ? battles - survived : 0;

    SetValue("destroyedEnemies", Grouped(frags));
    SetValue("destroyedByEnemy", Grouped(deaths));
    SetValue("destructionCoeff", Ratio(frags, deaths));
    SetValue("damageDealt", Grouped(dealt));
    SetValue("damageReceived", Grouped(received));
    SetValue("damageCoeff", Ratio(dealt, received));
    SetValue("avgDestroyedVehicles", Ratio(frags, battles));
    SetValue("maxFrags", Grouped(record ? record->GetMaxFrags() : 0));
    // Average damage is shown in whole units, whereas the averages of frags and spotted vehicles
    // keep two decimals.
    SetValue("avgDamageDealt", Grouped(WholeAverage(dealt, battles)));
    SetValue("avgDamageReceived", Grouped(WholeAverage(received, battles)));
    SetValue("avgDetected", Ratio(spotted, battles));
}

void UIStatisticsTabController::InitHistograms()
{
    const ControlBinder ui(GetContent());
    const DossierDescr* record = GetPlayerDossierDescr();
    UIControl* histograms = ui.Get("histograms");
    if (!record || record->GetBattlesCount() == 0)
    {
        histograms->SetVisible(false);
        return;
    }
    histograms->SetVisible(true);

    std::array<unsigned, Tank::CLASS_COUNT> byClass{};
    std::map<Nations::eNationId, unsigned> byNation;
    std::array<unsigned, kLevels> byLevel{};
    for (const DossierVehicleCut& entry : record->GetVehicleDossiersCut())
    {
        const VehicleType* type = VehicleCache::Instance()->GetVehicle(entry.vehicle);
        if (!type || !type->tank)
        {
            Logger::Error("Unknown vehicle descriptor, nation: %d, id: %d", entry.vehicle.GetNationID(),
                          entry.vehicle.GetItemId());
            continue;
        }
        // The range is checked because the class is used as an array index. A vehicle outside it
        // still counts for its nation.
        if (type->tank->tankClass >= 0 && type->tank->tankClass < Tank::CLASS_COUNT)
        {
            byClass[type->tank->tankClass] += entry.battlesCount;
        }
        byNation[type->nation] += entry.battlesCount;
        if (type->tank->level >= 1 && type->tank->level <= kLevels)
        {
            byLevel[type->tank->level - 1] += entry.battlesCount;
        }
    }

    // One scale for all three, so that their bars compare.
    unsigned maximum = std::max(*std::ranges::max_element(byClass), *std::ranges::max_element(byLevel));
    // The nations are in a map, so they join the maximum separately. If the largest class has 500
    // battles, the largest level 300 and one nation 700, all the bars are scaled to 700.
    for (const auto& [nation, count] : byNation)
    {
        maximum = std::max(maximum, count);
    }

    // The layout is loaded once and cloned for every bar. This reference keeps the prototype alive
    // while FillHistogram borrows it.
    const RefPtr<UITankHistogramBar> prototype = UITankHistogramBar::Create(kBarSize);
    std::vector<std::pair<int, unsigned>> bars;
    for (const Tank::eTankClass tankClass : kBarClasses)
    {
        bars.emplace_back(UIHangarHelpers::GetIconsBattleStateTankClassFrame(tankClass), byClass[tankClass]);
    }
    FillHistogram("type", prototype.Get(), maximum, bars);

    bars.clear();
    for (const Nations::eNationId nation : Nations::GetAvailableNations())
    {
        // A nation without battles gets a zero entry from operator[], so its bar is still drawn,
        // at the base height.
        bars.emplace_back(UIHangarHelpers::NationIDToFrame(kFirstNationFrame, nation), byNation[nation]);
    }
    FillHistogram("nation", prototype.Get(), maximum, bars);

    bars.clear();
    for (int level = 1; level <= kLevels; ++level)
    {
        // Levels start at 1, but both the icon frame and the array index start at 0.
        bars.emplace_back(level - 1, byLevel[level - 1]);
    }
    FillHistogram("level", prototype.Get(), maximum, bars);
    histograms->UpdateChildrenLayout();
}

void UIStatisticsTabController::FillHistogram(const std::string& name, UITankHistogramBar* prototype, unsigned maximum,
                                              const std::vector<std::pair<int, unsigned>>& bars)
{
    const ControlBinder ui(GetContent());
    auto* box = ui.Get<UIHorizontalBox>("histograms/" + name + "/bars");
    box->SetVerAlignment(UIHorizontalBox::ALIGNMENT_BOTTOM);
    // The old bars must go first, or setting a second record would add its bars to those of the
    // first.
    box->RemoveAllControls();
    const float boxHeight = box->GetSize().y;
    for (const auto& [frame, count] : bars)
    {
        const RefPtr bar = prototype->CloneAs<UITankHistogramBar>();
        bar->SetSize({kBarSize.x, BarHeight(count, maximum, boxHeight)});
        bar->SetAnchorEnabled(UIControl::Anchor::Bottom, true, false);
        bar->SetIcon(kIconsSprite, frame);
        bar->SetValue(count);
        box->AddControl(bar.Get());
    }
    UIControl* line = ui.Get("histograms/" + name + "/line");
    line->SetSize({box->GetSize().x, line->GetSize().y});
    if (UIControl* parent = box->GetParent())
    {
        parent->UpdateChildrenLayout();
    }
}
