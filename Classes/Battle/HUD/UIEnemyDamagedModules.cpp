/*
 * Shows a row of icons for a vehicle's damaged and destroyed devices. ShowDamageInfo takes both
 * lists in full: ShowModules shows an icon for each device that has one and marks it in a bit
 * mask, and icons in the row without a mark are faded out. The icons are built once and kept in a
 * map by device kind, while a second map holds each one's fading stage, which Show, Hide and
 * OnAnimationEnd move on. An icon stays in the row until its fade-out ends.
 */
#include "Classes/Battle/HUD/UIEnemyDamagedModules.h"

#include "Classes/Battle/Logic/ClientArena.h"
#include "Classes/Common/Items/Extras/EntityExtra.h"
#include "Classes/Common/Items/Vehicles/VehicleDescr.h"
#include "Classes/Utils/Gameplay/GameplayUtils.h"
#include "Engine/Core/Animation/Animation.h"
#include "Engine/Render/2D/Sprite.h"

#include <array>

using Pelma::Color;

namespace
{
/// The devices that have an icon, in the order of the sprites' frames. Both tracks share one.
/// The radio has none.
constexpr std::array<int, 7> ICON_KINDS = {EXTRA_ENGINE, EXTRA_AMMO_BAY,       EXTRA_FUEL_TANK,       EXTRA_LEFT_TRACK,
                                           EXTRA_GUN,    EXTRA_TURRET_ROTATOR, EXTRA_SURVEYING_DEVICE};
// Kinds map to bits by their distance from this one, so a kind with an icon must not lie below it
// or more than 31 above.
constexpr int FIRST_KIND = EXTRA_ENGINE;
constexpr std::uint32_t TRACKS_BIT = 1u << (EXTRA_LEFT_TRACK - FIRST_KIND);
const Color REPAIRED{0.1f, 1.0f, 0.1f, 1.0f};
} // namespace

UIEnemyDamagedModules::UIEnemyDamagedModules(const ArenaVehicleInfo* vehicle, const Pelma::Rect& rect, float gap,
                                             eHorGrowDirection horizontalGrowth, eVerGrowDirection verticalGrowth,
                                             eFillDirection fill, eVerAlignment alignment, bool usePivotX,
                                             bool usePivotY)
    : UIHorizontalBox(rect, gap, horizontalGrowth, verticalGrowth, fill, alignment, usePivotX, usePivotY)
    , vehicleInfo(vehicle)
{
    SetName("UIEnemyDamagedModules");
    SetInputEnabled(false);
    damagedSprite = Pelma::Sprite::Create("~res:/Gfx/UI/BattleScreenHUD/ModuleDamaged");
    brokenSprite = Pelma::Sprite::Create("~res:/Gfx/UI/BattleScreenHUD/ModuleBroken");
    for (size_t frame = 0; frame < ICON_KINDS.size(); ++frame)
    {
        auto icon = Pelma::MakeRef<Pelma::UIControl>();
        // The way back from a control to its kind, read when the row is checked and when an
        // animation ends.
        icon->SetTag(ICON_KINDS[frame]);
        icon->SetInputEnabled(false);
        icon->SetSprite(damagedSprite.Get(), static_cast<int>(frame));
        icon->SetSizeFromBg(false);
        icon->GetBackground()->SetPerPixelAccuracyType(Pelma::UIControlBackground::PER_PIXEL_ACCURACY_FORCED);
        // This reference keeps the icon alive while it is out of the row.
        icons[ICON_KINDS[frame]] = icon;
    }
}

UIEnemyDamagedModules::~UIEnemyDamagedModules() = default;

UIEnemyDamagedModules::eIconState UIEnemyDamagedModules::GetState(int kind) const
{
    const auto found = states.find(kind);
    // A kind that has never been shown has no entry and counts as hidden.
    return found != states.end() ? static_cast<eIconState>(found->second) : ICON_HIDDEN;
}

Pelma::UIControl* UIEnemyDamagedModules::GetIcon(int kind) const
{
    const auto found = icons.find(kind);
    return found != icons.end() ? found->second.Get() : nullptr;
}

void UIEnemyDamagedModules::ShowDamageInfo(const std::vector<std::uint8_t>& critical,
                                           const std::vector<std::uint8_t>& destroyed, int /*vehicleId*/)
{
    std::uint32_t mask = 0;
    // Destroyed devices go first: with one track destroyed and the other damaged, the shared icon
    // is then already marked and stays broken.
    ShowModules(destroyed, brokenSprite.Get(), mask);
    ShowModules(critical, damagedSprite.Get(), mask);
    std::vector<int> listed;
    for (const auto& child : GetChildren())
    {
        listed.push_back(child->GetTag());
    }
    for (const int kind : listed)
    {
        if ((mask & (1u << (kind - FIRST_KIND))) == 0)
        {
            Hide(kind, false);
        }
    }
    if (GetChildren().empty())
    {
        SetSize({});
    }
    Invalidate();
}

void UIEnemyDamagedModules::ShowModules(const std::vector<std::uint8_t>& devices, Pelma::Sprite* sprite,
                                        std::uint32_t& mask)
{
    const VehicleDescr* descr = vehicleInfo != nullptr ? vehicleInfo->vehicleDescr.Get() : nullptr;
    if (descr == nullptr)
    {
        // Nothing gets marked then, so ShowDamageInfo fades out the whole row.
        return;
    }
    for (const std::uint8_t index : devices)
    {
        // The server may name an index that the vehicle does not have; it has nothing to show.
        const EntityExtra* device = descr->GetExtraByIndex(index);
        if (device == nullptr)
        {
            continue;
        }
        int kind = device->type;
        if (kind == EXTRA_LEFT_TRACK || kind == EXTRA_RIGHT_TRACK)
        {
            if ((mask & TRACKS_BIT) != 0)
            {
                continue;
            }
            kind = EXTRA_LEFT_TRACK;
        }
        if (kind == EXTRA_TURRET_ROTATOR && !GameplayUtils::VehicleHasTurretRotator(descr))
        {
            continue;
        }
        Pelma::UIControl* icon = GetIcon(kind);
        if (icon == nullptr)
        {
            continue;
        }
        // Only the sprite changes; the frame still picks the device. An icon already on show goes
        // from damaged to broken at once, without a new fade.
        icon->SetSprite(sprite, icon->GetBackground()->GetFrame());
        // Show stops running animations before its own check, so calling it on an icon that is
        // fading in would halt that fade and start no other.
        if (const eIconState state = GetState(kind); state == ICON_HIDDEN || state == ICON_FADING_OUT)
        {
            Show(kind);
        }
        mask |= 1u << (kind - FIRST_KIND);
    }
}

void UIEnemyDamagedModules::Show(int kind)
{
    Pelma::UIControl* icon = GetIcon(kind);
    if (icon == nullptr)
    {
        return;
    }
    // An icon caught while fading out is still in the row and must not be added twice.
    if (icon->GetParent() == nullptr)
    {
        AddControl(icon);
    }
    icon->StopAnimations();
    if (const eIconState state = GetState(kind); state == ICON_HIDDEN || state == ICON_FADING_OUT)
    {
        states[kind] = ICON_FADING_IN;
        icon->GetBackground()->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
        icon->ColorAnimation(Color::White, kFadeSeconds)
            ->AddEvent(Pelma::Animation::EVENT_ANIMATION_END, {this, &UIEnemyDamagedModules::OnAnimationEnd});
    }
}

void UIEnemyDamagedModules::Hide(int kind, bool repaired)
{
    Pelma::UIControl* icon = GetIcon(kind);
    const eIconState state = GetState(kind);
    // An icon already fading out is left to finish, so repeated reports do not restart its fade.
    if (icon == nullptr || (state != ICON_FADING_IN && state != ICON_SHOWN))
    {
        return;
    }
    icon->StopAnimations();
    states[kind] = ICON_FADING_OUT;
    const Color from = repaired ? REPAIRED : Color::White;
    icon->GetBackground()->SetColor(from);
    icon->ColorAnimation({from.r, from.g, from.b, 0.0f}, repaired ? kRepairedFadeSeconds : kFadeSeconds)
        ->AddEvent(Pelma::Animation::EVENT_ANIMATION_END, {this, &UIEnemyDamagedModules::OnAnimationEnd});
}

void UIEnemyDamagedModules::ShowExtra()
{
    for (auto& [kind, state] : states)
    {
        if (state == ICON_FADING_OUT)
        {
            // Hide refuses an icon that is already fading out, so it is put back to shown first;
            // its fade then starts again from opaque green. Hide only overwrites an existing
            // entry, which leaves this loop over the map valid.
            state = ICON_SHOWN;
            Hide(kind, true);
        }
    }
}

void UIEnemyDamagedModules::OnAnimationEnd(Pelma::BaseObject* /*caller*/, void* /*userData*/, void* callerData)
{
    // A pointer that went through void* must first come back as the type it was stored as,
    // AnimatedObject, before it can be cast down.
    auto* icon = dynamic_cast<Pelma::UIControl*>(static_cast<Pelma::AnimatedObject*>(callerData));
    if (icon == nullptr)
    {
        return;
    }
    const int kind = icon->GetTag();
    if (GetState(kind) == ICON_FADING_OUT)
    {
        states[kind] = ICON_HIDDEN;
        if (icon->GetParent() == this)
        {
            RemoveControl(icon);
        }
        if (auto* column = dynamic_cast<UIBox*>(GetParent()))
        {
            column->Invalidate();
        }
    }
    else if (GetState(kind) == ICON_FADING_IN)
    {
        states[kind] = ICON_SHOWN;
    }
}
