/*
 * Builds the speedometer, health bar, damage panels and battle messages, and arranges all but the
 * messages through one shared stack. When a panel enters or leaves the stack, the messages are
 * placed again from the stack's new top. While the HUD is on screen a timer polls the vehicle's
 * speed, and the text changes only when the whole figure does. Game logic given to the HUD is
 * handed on to the parts that need it. Several outside calls show or hide groups of the controls,
 * at once or with a fade.
 */
#include "Classes/Battle/HUD/UIBottomHud.h"

#include "Classes/Analytics/AnalyticsBridge.h"
#include "Classes/Battle/DamagedModules/UIDamagedModules.h"
#include "Classes/Battle/HUD/UIHealthBar.h"
#include "Classes/Battle/Logic/BattleEvents.h"
#include "Classes/Battle/Logic/GameLogicFacade.h"
#include "Classes/Battle/Logic/KVVehicleFilter2.h"
#include "Classes/Battle/Logic/VehicleGameLogic.h"
#include "Classes/Battle/Logic/VehiclesInBattle.h"
#include "Classes/Battle/Notifications/TextNotificationControl.h"
#include "Classes/Options/GameOptions.h"
#include "Classes/Utils/UIHelpers.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/Render/2D/Sprite.h"
#include "Engine/Render/Align.h"
#include "Engine/Render/Text/Font.h"
#include "Engine/UI/Controls/UIStaticText.h"

#include <algorithm>

using Pelma::Color;
using Pelma::UIControlBackground;
using Pelma::Vector2;

namespace
{
constexpr char NOTIFICATIONS_GROUP[] = "Damaged modules";
constexpr char NOTIFICATIONS_OFFSET[] = "Text notifications vertical offset";
/// In the training battle the messages stand this much higher, over the lesson's hints.
constexpr float TUTORIAL_RAISE = 22.0f;
const Color SPEED_COLOR{0.7176f, 0.7176f, 0.5529f, 1.0f};
const Color TRANSPARENT_WHITE{1.0f, 1.0f, 1.0f, 0.0f};

// Without a GameOptions instance this gives the type's zero value: false for a switch, 0 for a
// number.
template <class T>
T Option(const char* group, const char* key)
{
    return GameOptions::Instance() != nullptr ? GameOptions::GetOptionValue<T>(group, key) : T{};
}

bool AlwaysShowPanels()
{
    return Option<bool>(NOTIFICATIONS_GROUP, "Bottom HUD always show");
}
} // namespace

UIBottomHud::UIBottomHud(bool tutorial)
    : tutorialBattle(tutorial)
{
    SetName("UIBottomHud");
    const float scale = Option<float>("HUD", "Health bar scale");
    const Pelma::RefPtr<Pelma::Sprite> sprite = Pelma::Sprite::Create("~res:/Gfx/UI/BattleScreenHUD/Health");
    const Vector2 spriteSize = sprite ? sprite->GetSize() : Vector2(200.0f, 24.0f);
    // With the fallback sprite height of 24 and a scale of 1 the HUD is 24 + 64 + 30 = 118 units
    // high.
    SetSize({spriteSize.x, (spriteSize.y + 64.0f + 30.0f) * scale});
    if (GameOptions::Instance() != nullptr)
    {
        // Starting from the option's maximum keeps this limit out of the way in
        // PlaceTextNotifications, where the smallest value wins, until SetTextNotificationsBottom
        // sets a tighter one.
        textNotificationsOffset = GameOptions::Instance()->GetInfo({NOTIFICATIONS_OFFSET, NOTIFICATIONS_GROUP}).max;
    }
    // The pivot is the middle of the top edge, which is why DidAppear can centre the HUD with half
    // the parent's width alone.
    SetPivotPoint({GetSize().x / 2.0f, 0.0f});

    healthBar = Pelma::MakeRef<UIHealthBar>();
    healthBar->SetSize({healthBar->GetSize().x, healthBar->GetSize().y + (tutorialBattle ? 32.0f : 10.0f)});
    healthBar->SetName("healthBarControl");
    AddControl(healthBar.Get());

    // ShowSpeed appends this straight after the figure, so any space between them has to come from
    // the localized string.
    speedUnit = Pelma::LocalizationSystem::GetLocalizedString(std::string_view("speedometerValue"));
    speedometer = Pelma::MakeRef<Pelma::UIControl>(Pelma::Rect(0.0f, 0.0f, 200.0f, 30.0f));
    speedometer->SetName("speedometer");
    speedometer->SetPivotPoint({100.0f, 15.0f});
    speedometer->SetInputEnabled(false);
    speedometer->GetBackground()->SetColorInheritType(UIControlBackground::COLOR_REPLACE_ALPHA_ONLY);
    AddControl(speedometer.Get());
    speedText = Pelma::MakeRef<Pelma::UIStaticText>(Pelma::Rect(0.0f, 0.0f, 200.0f, 30.0f));
    speedText->SetName("speedValueControl");
    speedText->SetInputEnabled(false);
    speedText->SetMultiline(true);
    speedText->SetTextAlign(Pelma::ALIGN_HCENTER | Pelma::ALIGN_VCENTER);
    speedText->SetTextColor(SPEED_COLOR);
    speedText->SetShadowColor({0.0f, 0.0f, 0.0f, 0.8f});
    speedText->SetShadowOffset({1.0f, 1.0f});
    speedText->SetFont(CloneFontFromMostSuitablePreset(21.0f, true, 1).Get());
    // A placeholder until the first reading, which replaces it whatever the speed, since lastSpeed
    // starts at INT_MAX.
    speedText->SetText(L"no_speed!");
    // Only the alpha is taken from the parent, so the text fades together with the speedometer but
    // keeps its own colour.
    speedText->SetTextColorInheritType(UIControlBackground::COLOR_REPLACE_ALPHA_ONLY);
    speedText->GetBackground()->SetColorInheritType(UIControlBackground::COLOR_REPLACE_ALPHA_ONLY);
    speedometer->AddControl(speedText.Get());

    textNotifications = Pelma::MakeRef<TextNotificationControl>(Vector2(GetSize().x / 2.0f, 0.0f));
    textNotifications->SetName("text notifications");
    AddControl(textNotifications.Get());

    damagedArea = Pelma::MakeRef<Pelma::UIControl>(Pelma::Rect(Vector2(), GetSize()));
    damagedArea->SetName("damagedModulesArea");
    damagedArea->SetInputEnabled(false);
    AddControl(damagedArea.Get());
    damagedModules = Pelma::MakeRef<UIDamagedModules>(damagedArea.Get());
    damagedModules->AddDamagePanelsChangeListener(this);

    // The stack is anchored at the middle of the HUD's bottom edge, in the HUD's own coordinates.
    stack.basePoint = {GetSize().x / 2.0f, GetSize().y};
    stack.AddControlToBottom(speedometer.Get(), false);
    stack.AddControlToBottom(healthBar.Get(), false);
    SetInputEnabled(false);
}

UIBottomHud::~UIBottomHud()
{
    // The timer and the listener are detached first, so neither calls into a HUD being torn down.
    // The game logic is cleared while the parts it is passed on to are still held.
    timer.Stop();
    damagedModules->RemoveDamagePanelsChangeListener(this);
    SetGameLogic(nullptr);
}

void UIBottomHud::DidAppear()
{
    if (const Pelma::UIControl* parent = GetParent())
    {
        // Sets the HUD's bottom edge on the parent's: a HUD 118 high in a parent 768 high starts
        // at 650.
        SetPosition({parent->GetSize().x / 2.0f, parent->GetSize().y - GetSize().y});
    }
    timer.Start(kSpeedSeconds, true);
}

void UIBottomHud::WillDisappear()
{
    timer.Stop();
}

void UIBottomHud::OnTimer(Timer* fired)
{
    if (fired == &timer)
    {
        UpdateSpeed();
    }
}

void UIBottomHud::UpdateSpeed()
{
    const VehiclesInBattle* vehicles = gameLogic != nullptr ? gameLogic->GetVehiclesInBattle() : nullptr;
    const VehicleGameLogic* own = vehicles != nullptr ? vehicles->GetPlayerVehicle() : nullptr;
    const KVVehicleFilterHelper* filter = own != nullptr ? own->GetFilterHelper() : nullptr;
    // If any link in the chain is missing, the last figure stays on display.
    if (filter != nullptr)
    {
        ShowSpeed(filter->GetSmoothedSpeed());
    }
}

void UIBottomHud::ShowSpeed(float metresPerSecond)
{
    // Metres per second become kilometres an hour, cut towards zero: 4.9 gives 17.64 and shows 17,
    // while -0.2 gives -0.72 and shows 0.
    const auto speed = static_cast<int>(metresPerSecond * 3.6f);
    if (speed == lastSpeed)
    {
        return;
    }
    lastSpeed = speed;
    speedText->SetText(std::to_wstring(speed) + speedUnit);
}

void UIBottomHud::OnDevOptionsChanged()
{
    if (AnalyticsBridge* analytics = AnalyticsBridge::Instance())
    {
        analytics->SetAnalyticsTestMode(Option<bool>("Analytics", "Test mode"));
    }
    PlaceTextNotifications();
    textNotifications->OnDevOptionsChanged(GameOptions::Instance());
    damagedModules->OnDevOptionsChanged(GameOptions::Instance());
    const bool controlsHidden = gameLogic != nullptr && gameLogic->battleEvents->AreControlsHidden();
    // Either the option or the battle's own hiding of the controls is enough to hide these two.
    // The change is immediate, with no fade.
    const bool visible = !Option<bool>("General", "Hide HUD") && !controlsHidden;
    speedometer->SetVisible(visible);
    healthBar->SetVisible(visible);
}

void UIBottomHud::PlaceTextNotifications()
{
    // The messages stand on the stack: as damage panels push the speed up, they rise with it rather than lie over it,
    // and without panels they keep low, below the own vehicle, unless the options or the post-mortem view ask for a
    // higher place. They stand on the speed's words, not on the taller box that holds them.
    const Pelma::Font* font = speedText->GetFont();
    // Half the height the box has to spare around one line of text: a box 30 high with a font 22
    // high gives 4. A font taller than the box gives 0, not a negative shift.
    const float above =
        font != nullptr ? std::max(0.0f, (speedometer->GetSize().y - font->GetFontHeight()) / 2.0f) : 0.0f;
    // y grows downwards, so the smallest value is the highest place. With a limit of 60, an option
    // of 50 and a stack top of 36 plus 4, the messages go to 40, or to 18 in the training battle.
    const float offset = std::min(
        {textNotificationsOffset, Option<float>(NOTIFICATIONS_GROUP, NOTIFICATIONS_OFFSET), stack.GetTop() + above});
    textNotifications->SetPosition({GetSize().x / 2.0f, offset - (tutorialBattle ? TUTORIAL_RAISE : 0.0f)});
}

void UIBottomHud::OnGameLogicChange(GameLogicFacade* facade)
{
    for (GameLogicAware* part :
         std::initializer_list<GameLogicAware*>{damagedModules.Get(), healthBar.Get(), textNotifications.Get()})
    {
        // A part that already has this facade is skipped, so it is not given the same logic twice.
        if (part->GetGameLogic() != facade)
        {
            part->SetGameLogic(facade);
        }
    }
}

void UIBottomHud::PlaceDamagedParts(Pelma::UIControl* parts, Pelma::UIControl* /*crew*/)
{
    stack.AddControlToBottom(parts, !AlwaysShowPanels());
    // This must follow the change to the stack, because the messages' place is read from the
    // stack's top. The same holds for the three methods below.
    PlaceTextNotifications();
}

void UIBottomHud::PlaceDamagedCrew(Pelma::UIControl* /*parts*/, Pelma::UIControl* crew)
{
    // The crew's place is tied to the health bar, so it does not depend on whether the parts'
    // panel came first.
    stack.InsertControlAfter(crew, healthBar.Get(), !AlwaysShowPanels());
    PlaceTextNotifications();
}

void UIBottomHud::RemoveDamagedParts(Pelma::UIControl* parts, Pelma::UIControl* /*crew*/)
{
    // With the panels set to show always, the request is ignored and the panel keeps its place in
    // the stack.
    if (!AlwaysShowPanels())
    {
        stack.RemoveControl(parts, true);
        PlaceTextNotifications();
    }
}

void UIBottomHud::RemoveDamagedCrew(Pelma::UIControl* /*parts*/, Pelma::UIControl* crew)
{
    if (!AlwaysShowPanels())
    {
        stack.RemoveControl(crew, true);
        PlaceTextNotifications();
    }
}

void UIBottomHud::SetTextNotificationsBottom(float y)
{
    // Turns a bottom edge into a top edge relative to the HUD: y of 600, a HUD at 650 and messages
    // 40 high give -90. The result is also kept as a limit, so later placing may raise the
    // messages above it but not drop them below.
    textNotificationsOffset = y - GetPosition().y - textNotifications->GetSize().y;
    textNotifications->SetPosition({textNotifications->GetPosition().x, textNotificationsOffset});
}

void UIBottomHud::SetTextNotificationsVisibility(bool visible)
{
    if (visible)
    {
        // Made visible before the animation starts, as a fade on a hidden control would not be
        // seen.
        textNotifications->SetVisible(true);
        textNotifications->ColorAnimation(Color::White, kFadeSeconds);
    }
    else
    {
        textNotifications->ColorAnimation(TRANSPARENT_WHITE, kFadeSeconds);
        // Hiding goes through an animation too, because SetVisible(false) here would cut the fade
        // off at its start.
        textNotifications->VisibleAnimation(false);
    }
}

// Without a fade only the visibility changes and the control's colour is left as it stands.
void UIBottomHud::Fade(Pelma::UIControl* control, bool in, bool fade)
{
    if (in)
    {
        control->SetVisible(true);
        if (fade)
        {
            control->ColorAnimation(Color::White, kFadeSeconds);
        }
        return;
    }
    if (fade)
    {
        control->ColorAnimation(TRANSPARENT_WHITE, kFadeSeconds);
    }
    control->VisibleAnimation(false);
}

void UIBottomHud::HideAllExceptTextNotifications()
{
    Fade(speedometer.Get(), false, false);
    Fade(healthBar.Get(), false, false);
    // The panels are hidden through their common area, and the stack keeps its entries.
    damagedArea->SetVisible(false);
}

void UIBottomHud::HideAllExceptDamagedModules(bool fade)
{
    Fade(speedometer.Get(), false, fade);
    Fade(healthBar.Get(), false, fade);
}

// The counterpart of HideAllExceptDamagedModules, acting on the same two controls; the messages
// have their own switch in SetTextNotificationsVisibility.
void UIBottomHud::ShowAllControls(bool fade)
{
    Fade(speedometer.Get(), true, fade);
    Fade(healthBar.Get(), true, fade);
}
