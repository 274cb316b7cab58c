/*
 * Fills the row of a finished battle from its short result. SetSysMessage sets the outcome and
 * icon, has SetDetails write map, time and vehicle and lay out their lines, then sets the income.
 * It also keeps the arena's id, which a tap hands to the news screen to load the full results.
 * Text must be set before AlignChilds runs, because the layout measures it.
 */
#include "Classes/Hangar/News/NewsNotificationBattleCell.h"

#include "Classes/Common/Items/Vehicles/VehicleCache.h"
#include "Classes/Common/Items/Vehicles/VehicleType.h"
#include "Classes/Framework/Screens/Screens.h"
#include "Classes/Hangar/News/NewsScreen.h"
#include "Classes/NQ/Account/BattleResults/BattleResultsStructs.h"
#include "Classes/Options/Maps/MapsList.h"
#include "Classes/UICommon/UIFormatter/ArabicLayout.h"
#include "Classes/Utils/Text/ConversionUtils.h"
#include "Engine/Core/Base/Logger.h"
#include "Engine/Core/Base/ObjectRegistrator.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/UI/Controls/UIStaticText.h"

#include <typeinfo>

using namespace Pelma;

PELMA_REGISTER_CLASS(NewsNotificationBattleCell);

namespace
{
/// By outcome + 1: defeat, draw, victory.
constexpr const char* kResultKeys[] = {"NEWS_NOTIFICATION_BATTLE_DEFEAT", "NEWS_NOTIFICATION_BATTLE_DRAW",
                                       "NEWS_NOTIFICATION_BATTLE_WIN"};
// Shares its index with kResultKeys: isWinner -1, 0 and 1 give the indices 0, 1 and 2. A value
// such as 5 is out of range and gives 1, the draw.
constexpr int spriteFrame[] = {NewsNotificationCell::ICON_DEFEAT, NewsNotificationCell::ICON_DRAW,
                               NewsNotificationCell::ICON_VICTORY};
constexpr int kDoubleXpFactor = 2;
constexpr float kGapBetweenChildren = 5;
} // namespace

void NewsNotificationBattleCell::LoadFromYamlNodeCompleted()
{
    NewsNotificationCell::LoadFromYamlNodeCompleted();
    // Comes after the base call, which reaches FindControls and so sets the text pointers used
    // here.
    UpdateAlginsForArabic();
}

void NewsNotificationBattleCell::FindControls()
{
    // Has to run first: the base removes all events of the row, which would include a handler
    // added before it.
    NewsNotificationCell::FindControls();
    // Once, however often the controls are looked up: a second handler would ask for the results twice.
    RemoveEvent(EVENT_TOUCH_UP_INSIDE, {this, &NewsNotificationBattleCell::OnSeeBattleResults});
    AddEvent(EVENT_TOUCH_UP_INSIDE, {this, &NewsNotificationBattleCell::OnSeeBattleResults});
    tank = FindByName<UIStaticText>("Tank");
    result = FindByName<UIStaticText>("Result");
    incomeXp = FindByName<UIStaticText>("IncomeXp");
    xpX2 = FindByName<UIStaticText>("XpX2");
    incomeCredits = FindByName<UIStaticText>("IncomeCredits");
}

void NewsNotificationBattleCell::UpdateAlginsForArabic()
{
    for (const char* name : {"DescriptionBattleInfo", "DescriptionTankInfo", "IncomeInfo"})
    {
        if (UIControl* container = FindByName(name))
        {
            ReverseControlChildrenForArabic(container);
        }
    }
    for (UIStaticText* text : {incomeCredits, incomeXp, tank})
    {
        if (text)
        {
            ReverseTextAlignsForArabic(text);
        }
    }
}

void NewsNotificationBattleCell::SetSysMessage(const SystemMessages::SysMessage* message)
{
    // The cast gives null for a null message and for one of another type; the row then keeps what
    // it shows.
    const auto* battle = dynamic_cast<const SystemMessages::BattleResultSysMessage*>(message);
    if (!battle)
    {
        return;
    }
    // The message must carry a result, as it is dereferenced without a check.
    const BattleResultsStructs::ShortResultData& data = *battle->result;
    arenaUniqueId = data.arenaUniqueID;

    // The outcome goes first: the line of the map and time is laid out after its text. An outcome the table does not
    // know is shown as a draw.
    const int outcome = data.isWinner + 1 >= 0 && data.isWinner + 1 < 3 ? data.isWinner + 1 : 1;
    if (result)
    {
        result->SetText(LocalizedString(kResultKeys[outcome]));
    }
    SetIconFrame(spriteFrame[outcome]);

    std::wstring mapName;
    if (const MapsList* maps = MapsList::Instance())
    {
        mapName = LocalizedString(maps->GetMapLocalName(maps->GetValidMapIndexById(data.arenaTypeID)));
    }
    const VehicleType* type =
        VehicleCache::Instance() ? VehicleCache::Instance()->GetVehicle(data.vehTypeCompDescr) : nullptr;
    // A vehicle that is not found gives an empty name, and the rest of the row is still filled.
    SetDetails(mapName, data.arenaCreateTime, type ? LocalizedString(type->tank->userString) : std::wstring());

    if (incomeCredits)
    {
        // The contribution and the penalty are added to the credits: 20000, 1500 and 500 show as
        // 22000. Experience below is summed with its penalty in the same way.
        incomeCredits->SetText(
            ConversionUtils::CurrencyFormat(data.credits + data.creditsContributionOut + data.creditsPenalty));
    }
    if (incomeXp)
    {
        incomeXp->SetText(ConversionUtils::CurrencyFormat(data.xp + data.xpPenalty));
    }
    if (xpX2)
    {
        // The mark needs a victory as well as the factor. The text takes the actual factor, so 3
        // is shown as 3.
        const bool doubled = data.isWinner == 1 && data.dailyXPFactor >= kDoubleXpFactor;
        // Set both ways, since the row may have shown another battle before.
        xpX2->SetVisible(doubled);
        if (doubled)
        {
            xpX2->SetText(Format(LocalizedString("NEWS_NOTIFICATION_BATTLE_DOUBLE_XP"), data.dailyXPFactor));
        }
    }
}

void NewsNotificationBattleCell::SetDetails(const std::wstring& mapName, long time, const std::wstring& vehicleName)
{
    if (tank)
    {
        tank->SetText(vehicleName);
    }
    SetDescription(Format(L"%ls %ls", mapName, FormatDateTime(time)));
    for (const char* name : {"DescriptionBattleInfo", "DescriptionTankInfo"})
    {
        // Both lines are laid out again here, after their texts have changed.
        if (UIControl* container = FindByName(name))
        {
            AlignChilds(container);
        }
    }
}

// Moves a cursor along the row, starting at the first child. Reading left to right, a first child
// at 10 with text 80 wide puts the next one at 10 + 80 + 5 = 95. Right to left, a first child at
// 10 that is 200 wide starts the cursor at 210, and the same text moves it to 125.
void NewsNotificationBattleCell::AlignChilds(UIControl* container)
{
    const auto& children = container->GetChildren();
    if (children.empty())
    {
        return;
    }
    const bool rightToLeft = LocalizationSystem::IsRightToLeft();
    const float pivot = rightToLeft ? 1.0f : 0.0f;
    const float direction = rightToLeft ? -1.0f : 1.0f;
    const Rect first = children.front()->GetRect();
    // The first child's leading edge, left or right by reading direction, is the anchor of the
    // row, so that child keeps its horizontal place.
    float cursor = first.x + pivot * first.dx;
    for (const RefPtr<UIControl>& child : children)
    {
        const float width = child->GetSize().x;
        const float left = cursor - pivot * width;
        // A position refers to the pivot point, so the pivot's offset is added to the left edge.
        // The height stays as the layout has it.
        child->SetPosition({left + child->GetPivotPoint().x, child->GetPosition().y});
        // Compares the exact type: a class derived from UIStaticText takes the other branch.
        if (const UIControl& each = *child; typeid(each) == typeid(UIStaticText))
        {
            cursor += direction * (static_cast<UIStaticText&>(*child).GetTextSize().x + kGapBetweenChildren);
        }
        else
        {
            // Not a text: back against the reading direction, as the layouts of these rows expect.
            cursor -= direction * (width + kGapBetweenChildren);
        }
    }
}

void NewsNotificationBattleCell::OnSeeBattleResults()
{
    if (auto* news = Screens::Get<NewsScreen>(SCREEN_NEWS))
    {
        // The id is 0 until a battle message has been set.
        news->LoadBattleResults(arenaUniqueId);
    }
}
