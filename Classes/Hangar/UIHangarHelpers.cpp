/*
 * Turns vehicle classes, levels, nations and currencies into sprite frames, and builds the small
 * controls that show them. CreateTankName() brings most of this together: the frame functions pick
 * the icons, and the offset functions place the numeral and the name beside them. The rest formats
 * remaining time, picks the reward to show for a lesson and reminds demo accounts to complete
 * their registration. Frame numbers and offsets must match the artwork, so they change together
 * with the sprites.
 */
#include "Classes/Hangar/UIHangarHelpers.h"

#include "Classes/Common/Dossiers/DossierDescr.h"
#include "Classes/Hangar/Account/UIDemoCompletionProposeDialog.h"
#include "Classes/Hangar/DemoReminder.h"
#include "Classes/Hangar/Format/UITarvoFormat.h"
#include "Classes/Hangar/HangarContext.h"
#include "Classes/Hangar/Tutorial/HangarTutorial.h"
#include "Classes/NQ/Account/AccountRepository.h"
#include "Classes/NQ/Account/AccountSingleton.h"
#include "Classes/NQ/Account/Stats/StatsData.h"
#include "Classes/SessionContext.h"
#include "Classes/UICommon/UIFormatter/UIFlowLayoutBuilder.h"
#include "Classes/Utils/Text/ConversionUtils.h"
#include "Classes/Utils/UIHelpers.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/UI/Controls/UIStaticText.h"
#include "Engine/UI/Screens/UIScreen.h"
#include "Engine/UI/UIControlSystem.h"

#include <algorithm>
#include <cmath>

using namespace Pelma;

namespace UIHangarHelpers
{
namespace
{
constexpr char kClassSprite[] = "~res:/Gfx/UI/LobbyCommon/TankTypesBig";
constexpr char kLevelSprite[] = "~res:/Gfx/UI/LobbyCommon/TankLevelsNew";

/// How wide the numerals I to X are drawn in that sprite.
constexpr std::array<float, 10> LEVEL_CAPTION_SIZES = {12, 16, 22, 22, 17, 22, 27, 32, 22, 18};

// Both sprites repeat their frames in gold for premium vehicles.
constexpr int kFirstPremiumClassFrame = 5;
// Normal levels take frames 0 to 9 and premium ones 10 to 19.
constexpr int kFirstPremiumLevelFrame = 10;

// The defaults double as the answer for a class out of range: no name, frame 0 and no battle state
// icon.
struct ClassLook
{
    const char* name = "";
    int frame = 0;
    int battleStateFrame = -1;
};

ClassLook GetClassLook(Tank::eTankClass tankClass)
{
    // Indexed by eTankClass, so the order must follow that enum. SPG gives only its name and keeps
    // the default frames, 0 and -1.
    constexpr ClassLook kLooks[Tank::CLASS_COUNT] = {{"Light", TANK_CLASS_FRAME_LIGHT, 10},
                                                     {"Medium", TANK_CLASS_FRAME_MEDIUM, 11},
                                                     {"Heavy", TANK_CLASS_FRAME_HEAVY, 12},
                                                     {"SPG"},
                                                     {"AT-SPG", TANK_CLASS_FRAME_AT_SPG, 13}};
    return tankClass >= 0 && tankClass < Tank::CLASS_COUNT ? kLooks[tankClass] : ClassLook();
}

RefPtr<UIControl> CreateIcon(const char* sprite, int frame)
{
    const auto icon = MakeRef<UIControl>();
    icon->SetSprite(sprite, frame);
    // Comes after SetSprite(), since the size is taken from the sprite.
    icon->SetSizeFromBg(false);
    icon->SetInputEnabled(false);
    return icon;
}

RefPtr<UIStaticText> CreateNameLabel(const std::wstring& name, bool premium, float height)
{
    constexpr float kFontSize = 21;
    const auto label = MakeRef<UIStaticText>();
    label->SetFont(CloneFontFromMostSuitablePreset(kFontSize, true, 0).Get());
    label->SetTextColor(GetNameColor(premium));
    label->SetShadowColor(TextStyle::Default.shadowColor);
    label->SetShadowOffset(TextStyle::Default.shadowOffset);
    label->SetText(name, {-1, -1});
    // The width is measured from the text, so the font and the text must be set before this. The
    // height is the caller's, which lets the label match the icon beside it.
    label->SetSize({label->GetTextSize().x, height});
    return label;
}
} // namespace

int NationOrder(Nations::eNationId nation)
{
    const auto& nations = Nations::GetAvailableNations();
    const auto found = std::ranges::find(nations, nation);
    // An unavailable nation shares 0 with the first available one, so the result cannot tell the
    // two apart.
    return found == nations.end() ? 0 : static_cast<int>(found - nations.begin());
}

bool CompareNation(Nations::eNationId a, Nations::eNationId b)
{
    // Nations that are not available compare as equal to the first one and to each other.
    return NationOrder(a) < NationOrder(b);
}

int NationIDToFrame(int base, Nations::eNationId nation)
{
    return base + NationOrder(nation);
}

std::string GetClassName(Tank::eTankClass tankClass)
{
    return GetClassLook(tankClass).name;
}

int GetIconsBattleStateTankClassFrame(Tank::eTankClass tankClass)
{
    return GetClassLook(tankClass).battleStateFrame;
}

int ConvertTankClassToFrame(Tank::eTankClass tankClass, bool premium)
{
    const int frame = GetClassLook(tankClass).frame;
    // Heavy is 3 and becomes 8 in gold. Frame 0 means a class without an icon and is not shifted,
    // because 5 is the gold wreath of ConvertEliteToFrame().
    return frame != 0 && premium ? kFirstPremiumClassFrame + frame : frame;
}

int ConvertLevelToFrame(int level, bool premium)
{
    // Expects a level from 1 to 10: level 1 gives frame 0, and a premium level 10 gives 19.
    return (premium ? kFirstPremiumLevelFrame : 0) + level - 1;
}

int ConvertEliteToFrame(bool premium)
{
    // The wreath occupies the first frame of each set, before the class icons.
    return premium ? kFirstPremiumClassFrame : 0;
}

float GetLevelOffset(bool hasWreath)
{
    return hasWreath ? 36 : 30;
}

float GetNameOffset(int level, bool hasWreath)
{
    constexpr float kGap = 4;
    const bool hasNumeral = level >= 1 && level <= std::ssize(LEVEL_CAPTION_SIZES);
    // The name starts after the numeral's own width and a gap. Level 8 with a wreath gives 36 + 32
    // + 4 = 72. A level outside 1 to 10 adds no numeral width, which without a wreath gives 34.
    return GetLevelOffset(hasWreath) + (hasNumeral ? LEVEL_CAPTION_SIZES[level - 1] : 0) + kGap;
}

Color GetNameColor(bool premium)
{
    return premium ? PREMIUM_COLOR : Color::White;
}

RefPtr<UIControl> CreateTankName(Tank::eTankClass tankClass, int level, bool elite, bool premium,
                                 const std::wstring& name)
{
    const auto root = MakeRef<UIControl>();
    root->SetInputEnabled(false);

    // Premium vehicles wear the wreath even when they are not elite.
    const bool hasWreath = elite || premium;
    UIControl* classIcon = root->AddControl(CreateIcon(kClassSprite, ConvertTankClassToFrame(tankClass, premium)));
    if (hasWreath)
    {
        classIcon->AddControl(CreateIcon(kClassSprite, ConvertEliteToFrame(premium)));
    }
    // A child of the class icon, so its offset counts from the icon's left edge.
    UIControl* numeral = classIcon->AddControl(CreateIcon(kLevelSprite, ConvertLevelToFrame(level, premium)));
    numeral->SetPosition({GetLevelOffset(hasWreath), -1});

    UIControl* label = root->AddControl(CreateNameLabel(name, premium, classIcon->GetSize().y));
    label->SetPosition({GetNameOffset(level, hasWreath), 0});
    // Done last, because the width reaches to the label's right edge and so needs the label's size
    // and position.
    root->SetSize({label->GetRect().GetRight(), classIcon->GetSize().y});
    return root;
}

bool IsEliteVehicle(ItemCompactDescr vehicle)
{
    const AccountSingleton* hub = AccountSingleton::Instance();
    const AccountRepository* repository = hub ? hub->GetAccountRepository() : nullptr;
    // The hub and the repository may each be absent, and either absence reads as not elite.
    return repository && repository->GetStatsData()->IsEliteVehicle(vehicle);
}

RefPtr<UIControl> CreateCurrencyControl(int amount, int currency, eCurrencyIconSize iconSize, const TextStyle& style)
{
    constexpr float kGap = 2;
    constexpr const char* kSprites[] = {CURRENCY_ICON_SMALL_PATH, CURRENCY_ICON_BIG_PATH, CURRENCY_ICON_HUGE_PATH};

    UIFlowLayoutBuilder builder;
    builder.SetHorizontalGap(kGap);
    builder.AddLabel(ConversionUtils::CurrencyFormat(amount), style);
    // The size is checked against the table before it is used as an index. `currency` goes in
    // directly as the frame, so the three sprites must keep the same order of icons.
    builder.AddImage(iconSize < std::ssize(kSprites) ? kSprites[iconSize] : "", currency);
    return builder.Build();
}

RefPtr<UIControl> CreateXPIcon()
{
    return CreateIcon(CURRENCY_ICON_SMALL_PATH, CURRENCY_ICON_FRAME_XP);
}

std::wstring GetTimeString(float seconds)
{
    constexpr float kHour = 3600;
    constexpr float kDay = 24 * kHour;
    // So that a day that was just bought does not show as two when the clocks differ a little.
    constexpr float kSlack = 30;

    if (seconds > kDay + kSlack)
    {
        // The slack is taken off before rounding up: 86,431 s is 86,401 without it and shows 2
        // days, while 172,820 s still shows 2 and not 3.
        return Format(L" %d ", static_cast<int>(std::ceil((seconds - kSlack) / kDay))) + LocalizedString("SHORT_DAY");
    }
    // The cap covers times within the slack: 86,420 s counts as one day and shows 24 hours, where
    // rounding up alone would give 25. One second shows as 1 hour, and 0 as 0.
    return Format(L" %d ", static_cast<int>(std::ceil(std::min(seconds, kDay) / kHour))) +
           LocalizedString("SHORT_HOUR");
}

void GetPrimaryTutorialBonus(const ShopPrices::TutorialLessonBonus& bonus, Nations::eNationId nation,
                             const char*& partName, int& amount)
{
    // Only gold is the same for all nations. The others are looked up by nation, and an invalid
    // one counts as 0 instead of being used as an index.
    const auto ofNation = [nation](const auto& amounts) { return Nations::IsValid(nation) ? amounts[nation] : 0; };
    // The order is the priority. With no gold, 5000 credits and 300 experience, the credits are
    // chosen and the experience is never looked at.
    const std::pair<const char*, int> rewards[] = {{TarvoFormat::GOLD, bonus.gold},
                                                   {TarvoFormat::CREDITS, ofNation(bonus.credits)},
                                                   {TarvoFormat::XP, ofNation(bonus.xp)},
                                                   {TarvoFormat::FREE_XP, ofNation(bonus.freeXP)}};
    for (const auto& [name, value] : rewards)
    {
        // An amount that is not set is passed over like a zero, and the search goes on to the next
        // kind.
        if (value > 0 && value != Unset::INT)
        {
            partName = name;
            amount = value;
            return;
        }
    }
}

bool ShowDemoRestrictionDialogIfRequired(const HangarContext* context)
{
    // Asks only demo accounts, and not while the tutorial is active, so the dialog does not cut
    // into a lesson.
    if (!context->GetSessionContext()->IsDemoAccount() || context->GetHangarTutorial()->IsTutorialActive())
    {
        return false;
    }

    const DossierDescr* record = context->GetAccountRepository()->GetStatsData()->GetDossierDescr();
    // An account without a dossier yet counts as having no battles and no wins. The time is the
    // server's, so the device's clock does not affect when the reminder is due.
    const DemoReminder reminder(record ? record->GetBattlesCount() : 0, record ? record->GetWins() : 0,
                                AccountSingleton::Instance()->GetServerUTCTime());
    if (!reminder.IsDue())
    {
        return false;
    }
    reminder.MarkShown();
    if (UIScreen* screen = UIControlSystem::Instance()->GetScreen())
    {
        // The dialog's rectangle covers the whole screen; position less pivot gives its top left
        // corner.
        MakeRef<UIDemoCompletionProposeDialog>(Rect(screen->GetPosition() - screen->GetPivotPoint(), screen->GetSize()))
            ->Show(screen);
    }
    return true;
}
} // namespace UIHangarHelpers
