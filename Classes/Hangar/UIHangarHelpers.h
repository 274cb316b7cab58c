#pragma once

#include "Classes/Common/Items/Vehicles/Tank.h"
#include "Classes/NQ/Account/Shop/ShopPrices.h"
#include "Engine/Core/Base/RefPtr.h"
#include "Engine/Core/Math/Color.h"

#include <string>

class HangarContext;
struct TextStyle;

namespace Pelma
{
class UIControl;
}

/// The sprites, frames, colours and small controls that the garage shares with the screens around it.
namespace UIHangarHelpers
{
inline constexpr char UNKNOWN_TANK_ICON_PATH[] = "~res:/Gfx/UI/LobbyCommon/noImage";
inline constexpr char CURRENCY_ICON_SMALL_PATH[] = "~res:/Gfx/UI/LobbyCommon/CurrencyIconsSmall";
inline constexpr char CURRENCY_ICON_BIG_PATH[] = "~res:/Gfx/UI/LobbyCommon/CurrencyIconsBig";
inline constexpr char CURRENCY_ICON_HUGE_PATH[] = "~res:/Gfx/UI/LobbyCommon/CurrencyIconsHuge";
inline constexpr char MULTIPLY_XP_ICON_PATH[] = "~res:/Gfx/UI/LobbyCommon/xpAll";

constexpr int TANK_CLASS_FRAME_LIGHT = 1;
constexpr int TANK_CLASS_FRAME_MEDIUM = 2;
constexpr int TANK_CLASS_FRAME_HEAVY = 3;
constexpr int TANK_CLASS_FRAME_AT_SPG = 4;

constexpr int CURRENCY_ICON_FRAME_GOLD = 0;
constexpr int CURRENCY_ICON_FRAME_CREDIT = 1;
constexpr int CURRENCY_ICON_FRAME_FREE_XP = 2;
constexpr int CURRENCY_ICON_FRAME_XP = 3;
constexpr int CURRENCY_ICON_FRAME_CREW_XP = 4;

constexpr int BUTTON_SMALL_FRAME_GREY = 0;
constexpr int BUTTON_SMALL_FRAME_RED = 1;
constexpr int BUTTON_SMALL_FRAME_GREEN = 2;
constexpr int BUTTON_SMALL_FRAME_ORANGE = 3;
constexpr int BUTTON_SMALL_FRAME_TRANSPARENT = 4;

constexpr int ICONS_SMALL_FRAME_FAVORITE_ON = 0;
constexpr int ICONS_SMALL_FRAME_FAVORITE_OFF = 1;
constexpr int ICONS_SMALL_FRAME_MENU = 2;
constexpr int ICONS_SMALL_FRAME_BACK = 3;
constexpr int ICONS_SMALL_FRAME_TECH_TREE = 4;
constexpr int ICONS_SMALL_FRAME_UP = 8;
constexpr int ICONS_SMALL_FRAME_DOWN = 9;
constexpr int ICONS_SMALL_FRAME_HANGAR = 30;

constexpr Pelma::Color PING_TIMER_COLOR_GOOD{0.58f, 0.769f, 0.004f};
constexpr Pelma::Color PING_TIMER_COLOR_NORMAL{1, 0.824f, 0};
constexpr Pelma::Color PING_TIMER_COLOR_BAD{0.769f, 0.024f, 0.043f};
constexpr Pelma::Color PING_TIMER_COLOR_UNKNOWN{0.51f, 0.51f, 0.51f};
constexpr Pelma::Color PREMIUM_COLOR{1, 0.82f, 0};
constexpr Pelma::Color NEGATIVE_NUMBER_COLOR{1, 0, 0};
constexpr Pelma::Color UI_COLOR_WHITE{1, 1, 1};
constexpr Pelma::Color UI_COLOR_YELLOW_GREEN{233 / 255.0f, 214 / 255.0f, 161 / 255.0f};
constexpr Pelma::Color UI_COLOR_BLUE{160 / 255.0f, 185 / 255.0f, 205 / 255.0f};
constexpr Pelma::Color UI_COLOR_YELLOW{1, 209 / 255.0f, 0};
constexpr Pelma::Color UI_COLOR_GREY{155 / 255.0f, 155 / 255.0f, 155 / 255.0f};
constexpr Pelma::Color UI_COLOR_RED{1, 80 / 255.0f, 0};

enum eCurrencyIconSize
{
    CURRENCY_ICON_SMALL = 0,
    CURRENCY_ICON_BIG = 1,
    CURRENCY_ICON_HUGE = 2,
};

/// The nation's place among those that are available; 0 for any other.
int NationOrder(Nations::eNationId nation);
bool CompareNation(Nations::eNationId a, Nations::eNationId b);
int NationIDToFrame(int base, Nations::eNationId nation);

std::string GetClassName(Tank::eTankClass tankClass);
/// -1 for a class without an icon.
int GetIconsBattleStateTankClassFrame(Tank::eTankClass tankClass);
int ConvertTankClassToFrame(Tank::eTankClass tankClass, bool premium);
int ConvertLevelToFrame(int level, bool premium);
int ConvertEliteToFrame(bool premium);

/// A vehicle's name stands in one line after its class icon and its level. These are measured from the icon's left
/// edge.
float GetLevelOffset(bool hasWreath);
float GetNameOffset(int level, bool hasWreath);
Pelma::Color GetNameColor(bool premium);
Pelma::RefPtr<Pelma::UIControl> CreateTankName(Tank::eTankClass tankClass, int level, bool elite, bool premium,
                                               const std::wstring& name);
/// For the current account; false while there is none.
bool IsEliteVehicle(ItemCompactDescr vehicle);

/// The amount, followed by its icon. `currency` is one of the `CURRENCY_ICON_FRAME_` values.
Pelma::RefPtr<Pelma::UIControl> CreateCurrencyControl(int amount, int currency, eCurrencyIconSize iconSize,
                                                      const TextStyle& style);
Pelma::RefPtr<Pelma::UIControl> CreateXPIcon();

/// Whole hours up to a day and whole days beyond, rounded up; with a leading space.
std::wstring GetTimeString(float seconds);

/// The reward that stands for a lesson, as a part of `UITarvoFormat`. Without one the outputs stay as they are.
void GetPrimaryTutorialBonus(const ShopPrices::TutorialLessonBonus& bonus, Nations::eNationId nation,
                             const char*& partName, int& amount);

/// Now and then asks a guest to complete the account. True when it has.
bool ShowDemoRestrictionDialogIfRequired(const HangarContext* context);
} // namespace UIHangarHelpers
