/*
 * Shows health as two clipped copies of one bar sprite inside a frame: the fill, cut at the
 * current share, and a red piece for what was just lost. Health reports and the player's death all
 * pass through SetCurrentHealth, which sizes both clips, colours the fill and rewrites the
 * numbers. It measures the loss from where the lost clip stood after the previous call, so that
 * position is state between calls. The total must be set before the current health, or the share
 * is computed from the old total.
 */
#include "Classes/Battle/HUD/UIHealthBar.h"

#include "Classes/Battle/Logic/BattleEvents.h"
#include "Classes/Battle/Logic/GameLogicFacade.h"
#include "Classes/Battle/Logic/VehiclesInBattle.h"
#include "Classes/Options/GameOptions.h"
#include "Classes/Utils/UIHelpers.h"
#include "Engine/Render/2D/Sprite.h"
#include "Engine/Render/Align.h"
#include "Engine/UI/Controls/UIStaticText.h"

#include <algorithm>
#include <cwchar>

using Pelma::Color;
using Pelma::UIControlBackground;

namespace
{
constexpr char HEALTH_SPRITE[] = "~res:/Gfx/UI/BattleScreenHUD/Health";

// Falls back to zero or false while there is no GameOptions instance.
template <class T>
T HudOption(const char* key)
{
    return GameOptions::Instance() != nullptr ? GameOptions::GetOptionValue<T>("HUD", key) : T{};
}

// Here k is the weight of a: 1 gives a, 0 gives b, and alpha is blended like the other channels.
Color Mix(const Color& a, float k, const Color& b)
{
    return {a.r * k + b.r * (1.0f - k), a.g * k + b.g * (1.0f - k), a.b * k + b.b * (1.0f - k),
            a.a * k + b.a * (1.0f - k)};
}

Pelma::RefPtr<Pelma::UIControl> Part(const Pelma::Rect& rect)
{
    auto part = Pelma::MakeRef<Pelma::UIControl>(rect);
    part->SetInputEnabled(false);
    part->GetBackground()->SetColorInheritType(UIControlBackground::COLOR_REPLACE_ALPHA_ONLY);
    return part;
}

Pelma::RefPtr<Pelma::UIControl> BarSprite(const Pelma::Vector2& size, const Color& colour)
{
    auto sprite = Part({Pelma::Vector2(), size});
    sprite->SetSprite(HEALTH_SPRITE, 1);
    sprite->GetBackground()->SetColor(colour);
    sprite->GetBackground()->SetAlign(Pelma::ALIGN_LEFT | Pelma::ALIGN_TOP);
    sprite->GetBackground()->SetDrawType(UIControlBackground::DRAW_SCALE_TO_RECT);
    return sprite;
}
} // namespace

const Color UIHealthBar::kRed{1.0f, 0.0f, 0.024f, 1.0f};
const Color UIHealthBar::kYellow{0.996f, 0.655f, 0.0f, 1.0f};
const Color UIHealthBar::kGreen{0.0f, 0.827f, 0.275f, 1.0f};

UIHealthBar::UIHealthBar()
{
    SetName("UIHealthBar");
    SetInputEnabled(false);
    const float scale = HudOption<float>("Health bar scale");
    const Pelma::RefPtr<Pelma::Sprite> sprite = Pelma::Sprite::Create(HEALTH_SPRITE);
    const Pelma::Vector2 size = (sprite ? sprite->GetSize() : Pelma::Vector2(200.0f, 24.0f)) * scale;
    SetSize(size);
    SetPivotPoint(size / 2.0f);

    frame = Part({Pelma::Vector2(), size});
    frame->SetSprite(sprite.Get(), 0);
    frame->GetBackground()->SetDrawType(UIControlBackground::DRAW_SCALE_TO_RECT);
    AddControl(frame.Get());

    // Starts without width at the right end, where the fill of a full bar stops, so the first loss
    // is measured from there.
    lostClip = Part({size.x, 0.0f, 0.0f, size.y});
    lostClip->SetClipContents(true);
    lostSprite = BarSprite(size, kRed);
    lostClip->AddControl(lostSprite.Get());
    frame->AddControl(lostClip.Get());

    // The clip is what shrinks. The sprite inside keeps its full size, so the bar is cut off
    // rather than squeezed.
    fillClip = Part({Pelma::Vector2(), size});
    fillClip->SetClipContents(true);
    fill = BarSprite(size, kGreen);
    fillClip->AddControl(fill.Get());
    frame->AddControl(fillClip.Get());

    valueText = Pelma::MakeRef<Pelma::UIStaticText>(Pelma::Rect(0.0f, -1.0f, size.x, size.y));
    valueText->SetName("healthValueControl");
    valueText->SetInputEnabled(false);
    valueText->SetTextAlign(Pelma::ALIGN_HCENTER | Pelma::ALIGN_VCENTER);
    valueText->SetTextColor(Color::White);
    valueText->SetShadowColor(Color::Black);
    valueText->SetShadowOffset({1.0f, 1.0f});
    valueText->SetFont(CloneFontFromMostSuitablePreset(13.0f * scale, true, 1).Get());
    valueText->SetTextColorInheritType(UIControlBackground::COLOR_REPLACE_ALPHA_ONLY);
    valueText->GetBackground()->SetColorInheritType(UIControlBackground::COLOR_REPLACE_ALPHA_ONLY);
    frame->AddControl(valueText.Get());
}

UIHealthBar::~UIHealthBar()
{
    SetGameLogic(nullptr);
}

Color UIHealthBar::FillColor(float share) const
{
    // The smooth variant runs from red through yellow to green: a share of 0.25 is half red and
    // half yellow, 0.75 half yellow and half green, and both branches meet in pure yellow at 0.5.
    // The stepped one is red below 0.3, then yellow below 0.6 if that option is on, and green
    // otherwise.
    if (HudOption<bool>("Health smooth color"))
    {
        if (share < 0.5f)
        {
            return Mix(kYellow, 2.0f * share, kRed);
        }
        return Mix(kGreen, 2.0f * (share - 0.5f), kYellow);
    }
    if (share < 0.3f)
    {
        return kRed;
    }
    return HudOption<bool>("Health use yellow") && share < 0.6f ? kYellow : kGreen;
}

void UIHealthBar::SetCurrentHealth(int value, bool animate)
{
    currentHealth = std::max(value, 0);
    // Without a total the share is 0, which avoids a division by zero and leaves the bar empty.
    const float share = totalHealth > 0 ? static_cast<float>(currentHealth) / static_cast<float>(totalHealth) : 0.0f;
    // On a frame 200 wide, a drop from 1000 to 700 of 1000 makes the fill 140 wide. The lost clip
    // stood at 200, so it becomes 60 wide and moves to 140, and the animation then shrinks it
    // towards its left edge.
    const float width = share * frame->GetSize().x;
    fillClip->SetSize({width, fillClip->GetSize().y});
    fill->GetBackground()->SetColor(FillColor(share));

    // The lost part spans from the fill's new end to where it ended before.
    lostClip->SetSize({lostClip->GetPosition().x - width, lostClip->GetSize().y});
    lostClip->SetPosition({width, lostClip->GetPosition().y});
    // Cancels the clip's own offset, so the red sprite stays aligned with the frame while the clip
    // moves.
    lostSprite->SetPosition({-width, 0.0f});
    if (animate)
    {
        lostClip->StopAnimations();
        lostClip->SizeAnimation({0.0f, lostClip->GetSize().y}, kDrainSeconds, Pelma::Interpolation::EasyOut, 0);
    }
    else
    {
        lostClip->SetSize({0.0f, lostClip->GetSize().y});
    }
    // Two 32-bit numbers of at most 11 characters, the separator of 3 and the terminator need 26,
    // so 48 are enough.
    wchar_t text[48];
    std::swprintf(text, std::size(text), L"%d / %d", currentHealth, totalHealth);
    valueText->SetText(text);
}

void UIHealthBar::OnHealthChanged(int newHealth, int /*oldHealth*/)
{
    SetCurrentHealth(newHealth, true);
}

void UIHealthBar::OnPlayerDeath()
{
    OnHealthChanged(0, 0);
}

void UIHealthBar::OnGameLogicComes()
{
    FollowPlayerVehicle();
    gameLogic->battleEvents->AddEvent(BattleEvents::EVENT_PLAYER_DEATH, {this, &UIHealthBar::OnPlayerDeath});
}

void UIHealthBar::FollowPlayerVehicle()
{
    VehiclesInBattle* vehicles = gameLogic->GetVehiclesInBattle();
    VehicleGameLogic* own = vehicles != nullptr ? vehicles->GetPlayerVehicle() : nullptr;
    // This runs again from Update until a vehicle is found; the comparison prevents a second
    // registration with the same one.
    if (own != nullptr && own != listenedVehicle)
    {
        listenedVehicle = own;
        own->AddVehicleHealthListener(this);
    }
}

void UIHealthBar::Update(float timeElapsed)
{
    UIControl::Update(timeElapsed);
    // The player's vehicle may enter the world after the battle was attached.
    if (gameLogic != nullptr && listenedVehicle == nullptr)
    {
        FollowPlayerVehicle();
    }
}

void UIHealthBar::OnGameLogicLeaves()
{
    gameLogic->battleEvents->RemoveEvent(BattleEvents::EVENT_PLAYER_DEATH, {this, &UIHealthBar::OnPlayerDeath});
    VehiclesInBattle* vehicles = gameLogic->GetVehiclesInBattle();
    // The stored pointer is used only if the battle still names it as the player's vehicle.
    // Otherwise the vehicle may be gone already, so the pointer is dropped without being followed.
    if (listenedVehicle != nullptr && vehicles != nullptr && vehicles->GetPlayerVehicle() == listenedVehicle)
    {
        listenedVehicle->RemoveVehicleHealthListener(this);
    }
    listenedVehicle = nullptr;
}
