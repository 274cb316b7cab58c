/*
 * Warns of the vehicle's coming destruction with an icon, a countdown and a ring.
 * OnShowDestroyTimer compares the new warning level with the stored one, starts the fades for the
 * step between them and sets the deadline when the countdown begins. Update then works out the
 * text and the ring from the time left, and Draw paints the ring itself, using the icon's alpha so
 * that both fade together.
 */
#include "Classes/Battle/HUD/UIDestroyTimer.h"

#include "Classes/Battle/Logic/GameLogicFacade.h"
#include "Classes/UICommon/Indicators/UICircleProgress.h"
#include "Classes/Utils/UIHelpers.h"
#include "Engine/Core/Time/SystemTimer.h"
#include "Engine/Render/2D/Sprite.h"
#include "Engine/UI/Controls/UIStaticText.h"
#include "Engine/UI/Layout/UIYamlLoader.h"

#include <algorithm>
#include <cstdio>
#include <numbers>

using Pelma::Color;

namespace
{
constexpr char WATER_SPRITE[] = "~res:/Gfx/UI/BattleScreenHUD/WaterIndicator";
constexpr int PROGRESSED_FRAME = 1;
constexpr int REMAINING_FRAME = 2;

Color WithAlpha(Color colour, float alpha)
{
    colour.a = alpha;
    return colour;
}
} // namespace

UIDestroyTimer::UIDestroyTimer(const Pelma::Rect& /*rect*/)
{
    SetName("UIDestroyTimer");
    const Pelma::RefPtr<Pelma::Sprite> sprite = Pelma::Sprite::Create(WATER_SPRITE);
    const Pelma::Vector2 size = sprite ? sprite->GetSize() : Pelma::Vector2(64.0f, 64.0f);
    SetSize(size);
    Pelma::UIYamlLoader::Load(this, GetPathToUIYaml("VehicleDestroyTimer.yaml"));
    // Not added as a child, so Draw has to paint it. It spans a full turn, with half the sprite's
    // width as its radius: 32 for the 64 by 64 fallback.
    circle = Pelma::MakeRef<UICircleProgress>(8, size / 2.0f, size.x / 2.0f, 0.0f, -2.0f * std::numbers::pi_v<float>);
    for (const auto& [background, frame] : {std::pair{circle->restBackground.Get(), REMAINING_FRAME},
                                            std::pair{circle->progressBackground.Get(), PROGRESSED_FRAME}})
    {
        background->SetSprite(sprite.Get(), frame);
        background->SetDrawType(Pelma::UIControlBackground::DRAW_SCALE_TO_RECT);
        background->SetDrawColor(Color::White);
    }
    circle->SetProgress(0.0f);
    timerText = FindByName<Pelma::UIStaticText>("timer");
    icon = FindByName("icon");
    if (timerText != nullptr)
    {
        // The layout's colours are saved before their alpha is cleared, because later fade-ins
        // return to them.
        textColor = timerText->GetTextColor();
        shadowColor = timerText->GetShadowColor();
        timerText->SetTextColor(WithAlpha(textColor, 0.0f));
        timerText->SetShadowColor(WithAlpha(shadowColor, 0.0f));
        timerText->SetVisible(false);
    }
    if (icon != nullptr)
    {
        icon->GetBackground()->SetColor(WithAlpha(icon->GetBackground()->GetColor(), 0.0f));
        icon->SetVisible(false);
    }
    SetPivotPoint(size / 2.0f);
    SetInputEnabled(false, true);
}

UIDestroyTimer::~UIDestroyTimer()
{
    // Done here because a virtual call from this destructor still reaches this class's
    // OnGameLogicLeaves, while one from a base destructor would not.
    SetGameLogic(nullptr);
}

double UIDestroyTimer::Now()
{
    return static_cast<double>(Pelma::SystemTimer::AbsoluteMS()) / 1000.0;
}

void UIDestroyTimer::OnShowDestroyTimer(int /*reason*/, int warningLevel, float seconds)
{
    if (icon == nullptr || timerText == nullptr)
    {
        return;
    }
    if (warningLevel >= WARNING_ICON && level == WARNING_NONE)
    {
        icon->SetVisible(true);
        icon->ColorAnimation(Color::White, kFadeSeconds);
    }
    if (warningLevel >= WARNING_COUNTDOWN)
    {
        // Only the step into the countdown sets the deadline; a repeated countdown call leaves it
        // alone, and its `seconds` are ignored.
        if (level <= WARNING_ICON)
        {
            duration = seconds;
            endTime = Now() + seconds;
            timerText->SetVisible(true);
            timerText->TextColorAnimation(textColor, kFadeSeconds, Pelma::Interpolation::Linear, 0);
            timerText->ShadowColorAnimation(shadowColor, kFadeSeconds, Pelma::Interpolation::Linear, 1);
            icon->PositionAnimation({0.0f, kRaise}, kFadeSeconds);
        }
        level = warningLevel;
        return;
    }
    if (level >= WARNING_COUNTDOWN)
    {
        timerText->TextColorAnimation(WithAlpha(textColor, 0.0f), kFadeSeconds, Pelma::Interpolation::Linear, 0);
        timerText->ShadowColorAnimation(WithAlpha(shadowColor, 0.0f), kFadeSeconds, Pelma::Interpolation::Linear, 1);
        timerText->VisibleAnimation(false, 0);
        // Update stops writing the ring once the level drops, so it is emptied here.
        progress = 0.0f;
        circle->SetProgress(0.0f);
        icon->PositionAnimation({0.0f, 0.0f}, kFadeSeconds);
    }
    if (warningLevel <= WARNING_NONE && level >= WARNING_ICON)
    {
        icon->ColorAnimation(WithAlpha(Color::White, 0.0f), kFadeSeconds);
        icon->VisibleAnimation(false);
    }
    // Stored last, since the tests above need the old level.
    level = warningLevel;
}

void UIDestroyTimer::Update(float timeElapsed)
{
    UIControl::Update(timeElapsed);
    if (level != WARNING_COUNTDOWN || timerText == nullptr)
    {
        return;
    }
    // Past the deadline this stays at 0, so the text holds 00:00 and the ring stays full until the
    // level changes.
    const float remaining = std::max(0.0f, static_cast<float>(endTime - Now()));
    const int minutes = static_cast<int>(remaining) / 60;
    // Fractions are dropped: 75.9 seconds left gives 1 minute and 15 seconds, shown as 01:15.
    const int seconds = static_cast<int>(remaining - static_cast<float>(minutes * 60));
    wchar_t text[16];
    std::swprintf(text, std::size(text), L"%.2i:%.2i", minutes, seconds);
    timerText->SetText(text);
    // With 10 seconds in all and 2.5 left, this is 0.75. A duration of 0 counts as run out, which
    // avoids dividing by zero.
    progress = duration > 0.0f ? 1.0f - remaining / duration : 1.0f;
    circle->SetProgress(progress);
}

void UIDestroyTimer::Draw(const Pelma::UIGeometricData& geometry)
{
    if (icon != nullptr && icon->GetVisible())
    {
        const float alpha = icon->GetBackground()->GetColor().a;
        circle->restBackground->SetDrawColor(WithAlpha(Color::White, alpha));
        circle->progressBackground->SetDrawColor(WithAlpha(Color::White, alpha));
        // Painted before the base class draws, so the ring lies beneath the icon and the text.
        circle->Draw(geometry);
    }
    UIControl::Draw(geometry);
}

void UIDestroyTimer::OnGameLogicComes()
{
    gameLogic->AddVehicleDestroyTimerListener(this);
}

void UIDestroyTimer::OnGameLogicLeaves()
{
    gameLogic->RemoveVehicleDestroyTimerListener(this);
}
