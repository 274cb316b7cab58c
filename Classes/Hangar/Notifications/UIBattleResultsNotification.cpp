/*
 * Fills the slide-in that reports a finished battle: the result, vehicle, map, credits and
 * experience. The details button is found and wired either after loading from YAML or after
 * copying from another control, and Setup relies on that pointer. Setup writes the notification's
 * values into the child controls and keeps a reference to the full results. OnDetailsButton later
 * hands those results to the results screen, opens it and closes the slide-in.
 */
#include "Classes/Hangar/Notifications/UIBattleResultsNotification.h"

#include "Classes/Common/Items/Vehicles/Tank.h"
#include "Classes/Common/Items/Vehicles/VehicleCache.h"
#include "Classes/Common/Items/Vehicles/VehicleType.h"
#include "Classes/Framework/Screens/Screens.h"
#include "Classes/Hangar/BattleResults/BattleResultsScreen.h"
#include "Classes/Hangar/Notifications/BattleResultsNotification.h"
#include "Classes/Hangar/UIHangarHelpers.h"
#include "Classes/Lobby/LobbyBaseScreen.h"
#include "Classes/Options/Maps/MapsList.h"
#include "Classes/ScreenId.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Classes/Utils/Text/ConversionUtils.h"
#include "Engine/Core/Base/ObjectRegistrator.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/UI/Controls/UIStaticText.h"

using namespace Pelma;

PELMA_REGISTER_CLASS(UIBattleResultsNotification);

namespace
{
constexpr int kPremiumModifierFrame = 5;
constexpr int kEliteModifierFrame = 0;
constexpr int kPremiumLevelShift = 9;
// Horizontal place of the level: 32 beside a premium or elite mark, 30 without a mark.
constexpr float kLevelWithModifierX = 32;
constexpr float kLevelAloneX = 30;

int IconFrame(int result)
{
    // Only the sign counts: -1 gives frame 7, 0 gives 6 and 1 gives 8.
    return result < 0 ? 7 : result == 0 ? 6 : 8;
}

const char* ResultKey(int result)
{
    return result < 0    ? "NEWS_NOTIFICATION_BATTLE_DEFEAT"
           : result == 0 ? "NEWS_NOTIFICATION_BATTLE_DRAW"
                         : "NEWS_NOTIFICATION_BATTLE_WIN";
}
} // namespace

UIBattleResultsNotification::UIBattleResultsNotification(const Rect& rect)
    : UIHangarNotificationControl(rect)
{
}

void UIBattleResultsNotification::LoadFromYamlNodeCompleted()
{
    detailsButton = FindByName("DetailsButton");
    if (detailsButton)
    {
        detailsButton->AddEvent(EVENT_TOUCH_UP_INSIDE, {this, &UIBattleResultsNotification::OnDetailsButton});
    }
}

void UIBattleResultsNotification::CopyDataFrom(UIControl* source)
{
    // The base class copies first, since the button looked up next has to be this control's own
    // and not the source's.
    UIHangarNotificationControl::CopyDataFrom(source);
    // The copied button carries the source's handler; it gets this one's alone.
    detailsButton = FindByName("DetailsButton");
    if (detailsButton)
    {
        detailsButton->RemoveAllEvents();
        detailsButton->AddEvent(EVENT_TOUCH_UP_INSIDE, {this, &UIBattleResultsNotification::OnDetailsButton});
    }
}

int UIBattleResultsNotification::Setup(HangarNotification* notification)
{
    // This check comes before any member or child is changed, so a refused notification leaves the
    // control as it was.
    if (Screens::GetCurrentId() == SCREEN_BATTLE_RESULTS)
    {
        return SETUP_NOT_NOW;
    }
    // The cast is unchecked, so the caller must pass nothing but a BattleResultsNotification.
    const auto& battle = *static_cast<BattleResultsNotification*>(notification);
    fullResult = battle.GetFullResult();
    if (detailsButton)
    {
        // When the fetch failed there is nothing to open, so only the button is hidden and the
        // rest is still filled in.
        detailsButton->SetVisible(fullResult != nullptr);
    }

    const ControlBinder content(FindByName("Content"));
    const int result = battle.GetResult();
    content.Get("icon")->SetSpriteFrame(IconFrame(result));
    content.SetText("BattleResult", LocalizedString(ResultKey(result)));

    const VehicleType* type = VehicleCache::Instance()->GetVehicle(battle.GetVehicleTypeCompactDescriptor());
    UIControl* typeIcon = content.Get("TankType");
    UIControl* modifier = content.Get("TankType/modificator");
    UIControl* level = content.Get("TankType/level");
    // The modifier and the level are children of this icon, so hiding it hides them too and an
    // unknown vehicle needs no further setup.
    typeIcon->SetVisible(type != nullptr);
    if (type)
    {
        const Tank& tank = *type->tank;
        typeIcon->SetSpriteFrame(UIHangarHelpers::ConvertTankClassToFrame(tank.tankClass, tank.IsPremium()));
        level->SetSpriteFrame(tank.level - 1);
        // Premium is tested before elite, so a vehicle that is both gets the premium mark. Each
        // branch sets the modifier's visibility and the level's position, so that nothing from an
        // earlier Setup remains.
        if (tank.IsPremium())
        {
            modifier->SetVisible(true);
            modifier->SetSpriteFrame(kPremiumModifierFrame);
            // Replaces the frame set above with one from the premium run, ten frames further on:
            // level 8 gives 8 + 9 = 17 instead of 8 - 1 = 7.
            level->SetSpriteFrame(tank.level + kPremiumLevelShift);
            level->SetPosition({kLevelWithModifierX, level->position.y});
        }
        else if (UIHangarHelpers::IsEliteVehicle(tank.compactDescr))
        {
            modifier->SetVisible(true);
            modifier->SetSpriteFrame(kEliteModifierFrame);
            level->SetPosition({kLevelWithModifierX, level->position.y});
        }
        else
        {
            modifier->SetVisible(false);
            level->SetPosition({kLevelAloneX, level->position.y});
        }
    }
    content.SetText("TankName", type ? LocalizedString(type->tank->userString) : LocalizedString("unknownVehicleName"));

    const MapsList& maps = *MapsList::Instance();
    // The arena type id is not a list index; it is converted to one before the name is looked up.
    content.SetText("MapName",
                    LocalizedString(maps.GetMapLocalName(maps.GetValidMapIndexById(battle.GetArenaTypeId()))));
    content.SetText("Credits/Value", ConversionUtils::CurrencyFormat(battle.GetEarnCredits()));
    content.SetText("Xp/Value", ConversionUtils::CurrencyFormat(battle.GetEarnXp()));
    // The multiplier appears only for a win: result 1 with factor 2 shows "x2", while a factor of
    // 1, a draw or a defeat hides it.
    const bool doubled = result > 0 && battle.GetXpFactor() > 1;
    content.SetVisible("XpIcon/multiplier", doubled);
    if (doubled)
    {
        content.SetText("XpIcon/multiplier", Format(L"x%d", battle.GetXpFactor()));
    }
    return SETUP_SHOW;
}

void UIBattleResultsNotification::OnDetailsButton()
{
    if (!fullResult)
    {
        return;
    }
    auto* screen = Screens::Get<BattleResultsScreen>(SCREEN_BATTLE_RESULTS);
    // Without a results screen the slide-in stays open, as Close() is reached only after the
    // switch.
    if (screen == nullptr)
    {
        return;
    }
    // The data and the new-result mark are set before the screen is opened, so that it has them
    // from the start.
    screen->SetBattleResultData(fullResult.Get());
    screen->isNewResult = true;
    LobbyBaseScreen::Open(SCREEN_BATTLE_RESULTS, Screens::GetCurrentId());
    Close();
}
