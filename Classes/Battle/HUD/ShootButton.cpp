/*
 * Draws the fire button as stacked layers and keeps its look in step with the gun's reload, its
 * shells and its damage. OnGameLogicComes subscribes to the battle's events and sets the first
 * look. After that, reload, shell and damage events lead to Enable or Disable, which only start
 * colour animations, and Draw paints whatever colours and angle those have reached. The rotator,
 * shell frame and shell icon are not child controls, so Draw paints them by hand, while the
 * seconds are a child. Each animated value has a track of its own, so the spin runs on beside the
 * colour fades.
 */
#include "Classes/Battle/HUD/ShootButton.h"

#include "Classes/Battle/Controls/CooldownTimerControl.h"
#include "Classes/Battle/Logic/GameLogicFacade.h"
#include "Classes/Common/Items/Components/Shell.h"
#include "Classes/Common/Items/Extras/EntityExtra.h"
#include "Classes/Common/Items/Vehicles/VehicleCache.h"
#include "Classes/Options/GameOptions.h"
#include "Classes/Options/Store/OptionNames.h"
#include "Classes/UICommon/Indicators/UICircleProgress.h"
#include "Engine/Core/Base/ObjectRegistrator.h"
#include "Engine/Core/Math/MathConstants.h"
#include "Engine/Render/2D/Sprite.h"
#include "Engine/UI/PropertyAnimation.h"

using Pelma::Color;
using Pelma::RefPtr;
using Pelma::UIControlBackground;

namespace
{
Pelma::RefPtr<Pelma::BaseObject> CreateShootButton()
{
    return Pelma::MakeRef<ShootButton>();
}

// Exists for its constructor's effect alone: it ties the class name to the factory during static
// initialisation.
[[maybe_unused]] const Pelma::ObjectRegistrator shootButtonRegistration("ShootButton", &CreateShootButton,
                                                                        typeid(ShootButton));

constexpr char SHOOT_BUTTON_BG_ALPHA[] = "Shoot button bg alpha";
constexpr char SHOOT_BUTTON_SHELL_ALPHA[] = "Shoot button shell alpha";
constexpr char SHOOT_BUTTON_ROTATOR_ALPHA[] = "Shoot button rotator alpha";
constexpr char SHOOT_BUTTON_ROTATOR_PERIOD[] = "Shoot button rotator period";
constexpr char SHOOT_BUTTON_ALPHA_ANIMATION_TIME[] = "Shoot button alpha animation time";

/// The faded look and its timing, shared by every shoot button; the values hold until the options are first read.
struct Looks
{
    // Only the alphas change later: OnDevOptionsChanged writes the a members and leaves red, green
    // and blue at 1.
    Color fadedButton{1.0f, 1.0f, 1.0f, 0.2f};
    Color fadedShell{1.0f, 1.0f, 1.0f, 0.5f};
    Color fadedRotator{1.0f, 1.0f, 1.0f, 0.5f};
    float rotatorPeriod = 1.0f;
    float animationTime = 0.5f;
};
Looks shootLooks;

const Color RING_REST(0.0f, 0.0f, 0.0f, 1.0f);
const Color RING_PROGRESS(0.698f, 0.012f, 0.0f, 1.0f);
constexpr unsigned RING_SEGMENTS = 8;
/// The shell's icon sits a little above the button's centre, clear of the frame's lower rim.
constexpr float SHELL_ICON_LIFT = 3.0f;

RefPtr<UIControlBackground> MakeLayer(const char* sprite, int frame, UIControlBackground::eDrawType drawType)
{
    auto layer = Pelma::MakeRef<UIControlBackground>();
    layer->SetSprite(Pelma::FilePath(sprite), frame);
    layer->SetDrawType(drawType);
    return layer;
}
} // namespace

ShootButton::ShootButton()
    : ShootButton(Pelma::Rect(), nullptr)
{
}

ShootButton::ShootButton(const Pelma::Rect& rect, UICircleProgress* ring)
    : UITransparentButton(rect)
    , cooldownTimer(Pelma::MakeRef<CooldownTimerControl>())
    , progressRing(ring)
    , shellIcon(MakeLayer(AMMO_SPRITE, 0, UIControlBackground::DRAW_SCALE_TO_RECT))
    , shellFrame(MakeLayer(FIRE_BUTTON_SPRITE, FRAME_PLAIN_SHELL, UIControlBackground::DRAW_SCALE_TO_RECT))
    , rotator(MakeLayer(FIRE_BUTTON_SPRITE, FRAME_ROTATOR, UIControlBackground::DRAW_SCALE_TO_RECT))
{
    SetName("ShootButton");
    SetSprite(Pelma::FilePath(FIRE_BUTTON_SPRITE), FRAME_FACE);
    GetBackground()->SetDrawType(UIControlBackground::DRAW_SCALE_TO_RECT);
    // A child, so that the seconds draw above the button's own layers.
    cooldownTimer->SetInputEnabled(false);
    AddControl(cooldownTimer.Get());
    // A virtual call made inside a base constructor cannot reach this class's SetSize, so the
    // first placement has to be done here.
    PlaceCooldownTimer();
}

ShootButton::~ShootButton()
{
    // The spin writes into this object; it must not outlive it.
    StopAnimations();
}

RefPtr<UICircleProgress> ShootButton::CreateCircleProgressBar()
{
    const RefPtr<Pelma::Sprite> sprite = Pelma::Sprite::Create(Pelma::FilePath(FIRE_BUTTON_SPRITE));
    // A missing sprite yields a zero size rather than a null access; a sprite of 120 by 100 passes
    // (60, 50) and 50 to the ring below.
    const Pelma::Vector2 size = sprite ? sprite->GetSize() : Pelma::Vector2();
    auto ring = Pelma::MakeRef<UICircleProgress>(RING_SEGMENTS, size / 2.0f, size.y / 2.0f, 0.0f, -Pelma::kTwoPi);
    for (UIControlBackground* layer : {ring->restBackground.Get(), ring->progressBackground.Get()})
    {
        layer->SetSprite(Pelma::FilePath(FIRE_BUTTON_SPRITE), FRAME_RING);
        layer->SetDrawType(UIControlBackground::DRAW_SCALE_TO_RECT);
    }
    ring->restBackground->SetColor(RING_REST);
    ring->progressBackground->SetColor(RING_PROGRESS);
    ring->SetProgress(1.0f);
    return ring;
}

void ShootButton::OnDevOptionsChanged(GameOptions* options, bool debugDraw)
{
    // The unnamed third argument only selects the type to read and is no fallback value: 0.0f
    // reads a float, false a bool, and 0 an int, which is why the tap radius is cast afterwards.
    const auto read = [options]<typename T>(const char* group, const char* key, T) {
        return options->Get<T>({key, group});
    };
    SetStateColor(STATE_DISABLED, read(HUD_GROUP, HUD_DISABLED_CONTROL_COLOR, Color()));
    // These writes start no animation, so a button at rest keeps its colours until the next Enable
    // or Disable uses the new values.
    shootLooks.fadedButton.a = read(HUD_GROUP, SHOOT_BUTTON_BG_ALPHA, 0.0f);
    shootLooks.fadedShell.a = read(HUD_GROUP, SHOOT_BUTTON_SHELL_ALPHA, 0.0f);
    shootLooks.fadedRotator.a = read(HUD_GROUP, SHOOT_BUTTON_ROTATOR_ALPHA, 0.0f);
    shootLooks.rotatorPeriod = read(HUD_GROUP, SHOOT_BUTTON_ROTATOR_PERIOD, 0.0f);
    shootLooks.animationTime = read(HUD_GROUP, SHOOT_BUTTON_ALPHA_ANIMATION_TIME, 0.0f);
    hideHud = read(GENERAL_GROUP, GENERAL_HIDE_HUD, false);
    if (hideHud)
    {
        // The seconds are a child of their own; skipping this button's drawing does not hide them.
        cooldownTimer->SetVisible(false);
    }
    SetDeltaForTap(static_cast<float>(read(TRANSPARENT_CONTROLS_GROUP, TRANSPARENT_SENSITIVITY_RADIUS, 0)));
    SetTransparent(read(TRANSPARENT_CONTROLS_GROUP, TRANSPARENCY_SHOOT_BUTTON, false));
    SetDebugDraw(debugDraw);
}

void ShootButton::SetSize(const Pelma::Vector2& newSize)
{
    UITransparentButton::SetSize(newSize);
    // The seconds hold a position inside the button, so every new size has to centre them again.
    PlaceCooldownTimer();
}

void ShootButton::PlaceCooldownTimer()
{
    if (cooldownTimer)
    {
        cooldownTimer->SetPosition(GetSize() / 2.0f);
    }
}

void ShootButton::OnGameLogicComes()
{
    gameLogic->AddAmmoChangeListener(this);
    if (DamagedModules* modules = gameLogic->GetDamagedModules())
    {
        modules->AddDelegate(this);
    }
    // The gun is kept so that OnGameLogicLeaves unsubscribes from the same object that was
    // subscribed to here.
    playerGun = gameLogic->GetVehicleGun();
    if (playerGun != nullptr)
    {
        playerGun->AddDelegate(this);
        // A new gun has neither progress nor a reload, so the button stays faded until the server says it is loaded;
        // a gun that the server reported loaded before the button came is ready at once.
        if (playerGun->IsReloading())
        {
            ReloadingStart();
        }
        else if (playerGun->GetCooldownProgress() >= 1.0f && !IsGunDestroyed())
        {
            Enable();
        }
        else
        {
            Disable();
        }
    }
    // Also assigned when there is no gun, so the seconds never keep a pointer from an earlier
    // battle.
    cooldownTimer->cooldown = playerGun;
}

void ShootButton::OnGameLogicLeaves()
{
    // Mirrors OnGameLogicComes; the gun pointers are cleared last, because the unsubscription
    // above them still needs the gun.
    gameLogic->RemoveAmmoChangeListener(this);
    if (DamagedModules* modules = gameLogic->GetDamagedModules())
    {
        modules->RemoveDelegate(this);
    }
    if (playerGun != nullptr)
    {
        playerGun->RemoveDelegate(this);
    }
    playerGun = nullptr;
    cooldownTimer->cooldown = nullptr;
}

void ShootButton::ReloadingStart()
{
    // The hidden HUD is checked here too, or each new reload would bring the seconds back.
    cooldownTimer->SetVisible(!hideHud);
    // A period of zero or less means no spin at all, and the rotator stays at its present angle.
    if (shootLooks.rotatorPeriod > 0.0f)
    {
        // Each lap runs from 0 to a full turn, and both ends look the same, so the repeat shows no
        // jump. With a period of 1 second, a quarter of a second gives a quarter turn.
        rotatorAngle = 0.0f;
        Pelma::Animation* spin =
            Animate(&rotatorAngle, Pelma::kTwoPi, shootLooks.rotatorPeriod, Pelma::Interpolation::Linear, TRACK_SPIN);
        spin->SetRepeatCount(Pelma::Animation::kRepeatForever);
    }
    Disable();
}

void ShootButton::ReloadingDone()
{
    cooldownTimer->SetVisible(false);
    // The spin repeats forever and ends only by being stopped. This has to come before Enable,
    // whose new colour animations it would otherwise stop as well.
    StopAnimations();
    rotatorAngle = 0.0f;
    // A gun destroyed during the reload stays faded; DamagedModulesUpdated brightens the button
    // once the gun works again.
    if (!IsGunDestroyed())
    {
        Enable();
    }
}

void ShootButton::OnAmmoSpent()
{
    ammoSpent = true;
    StopAnimations();
    Disable();
}

bool ShootButton::IsGunDestroyed() const
{
    // Without a battle or a module list the gun counts as intact.
    const DamagedModules* modules = gameLogic ? gameLogic->GetDamagedModules() : nullptr;
    return modules != nullptr && modules->GetModuleStateByType(EXTRA_GUN) == DamagedModule::MODULE_STATE_DESTROYED;
}

void ShootButton::DamagedModulesUpdated(const DamagedModule* module)
{
    // Reports without a module, and those about modules other than the gun, leave the look alone.
    if (module == nullptr || module->GetEntityExtra() == nullptr || module->GetEntityExtra()->type != EXTRA_GUN)
    {
        return;
    }
    if (module->GetModuleState() == DamagedModule::MODULE_STATE_DESTROYED)
    {
        Disable();
    }
    else if ((playerGun == nullptr || !playerGun->IsReloading()) && !ammoSpent)
    {
        // A gun repaired in the middle of a reload stays faded here, and ReloadingDone brightens
        // the button later.
        Enable();
    }
}

void ShootButton::OnAmmoAdded(const AmmoType& ammo)
{
    const VehicleCache* cache = VehicleCache::Instance();
    const Shell* shell = cache != nullptr ? cache->FindShell(ammo.descriptor) : nullptr;
    if (shell == nullptr)
    {
        return;
    }
    // Keyed by the ammunition's index, which OnCurrentAmmoChanged uses for its lookup. A shell
    // unknown to the vehicle cache has returned above and gets no entry.
    ammoInfos[ammo.index] = {shell->iconFrame, shell->price.HasGold()};
}

void ShootButton::OnCurrentAmmoChanged(int index, bool /*hasShells*/)
{
    // For an index without an entry, operator[] inserts a default one, which gives icon frame 0
    // and the plain shell frame.
    const AmmoInfo& info = ammoInfos[index];
    shellIcon->SetFrame(info.iconFrame);
    shellFrame->SetFrame(info.hasGoldPrice ? FRAME_GOLD_SHELL : FRAME_PLAIN_SHELL);
}

void ShootButton::Disable()
{
    readyLook = false;
    // The shell frame takes the button's own faded colour, so with the initial looks both drop to
    // 0.2 while the icon and the rotator stop at 0.5.
    AnimateLooks(shootLooks.fadedButton, shootLooks.fadedShell, shootLooks.fadedButton, shootLooks.fadedRotator);
}

void ShootButton::Enable()
{
    readyLook = true;
    AnimateLooks(Color::White, Color::White, Color::White, Color::White);
}

void ShootButton::AnimateLooks(const Color& button, const Color& icon, const Color& frame, const Color& spinner)
{
    const auto animateLayer = [this](UIControlBackground* layer, const Color& to, int track) {
        // Both lambdas hold a counted reference, so the layer stays alive for as long as the
        // animation may still call them.
        const RefPtr<UIControlBackground> held(layer);
        Pelma::AnimateProperty<Color>(
            *this, [held] { return held->GetColor(); }, [held](const Color& value) { held->SetColor(value); }, to,
            shootLooks.animationTime, Pelma::Interpolation::Linear, track);
    };
    animateLayer(shellIcon.Get(), icon, TRACK_SHELL_ICON);
    animateLayer(shellFrame.Get(), frame, TRACK_SHELL_FRAME);
    animateLayer(rotator.Get(), spinner, TRACK_ROTATOR);
    ColorAnimation(button, shootLooks.animationTime, Pelma::Interpolation::Linear, TRACK_BUTTON);
}

void ShootButton::Draw(const Pelma::UIGeometricData& geometry)
{
    if (hideHud)
    {
        return;
    }
    UIControl::Draw(geometry);
    const UIControlBackground* own = GetCurrentBackground();
    for (UIControlBackground* layer : {rotator.Get(), shellFrame.Get(), shellIcon.Get()})
    {
        // A disabled button gives its own colour to the layers directly, in place of their
        // animated one; otherwise they receive its draw colour as their parent's.
        if (GetDisabled())
        {
            layer->SetDrawColor(own->GetColor());
        }
        else
        {
            layer->SetParentColor(own->GetDrawColor());
        }
    }

    Pelma::UIGeometricData spun = geometry;
    // Position and pivot both refer to the button's centre, so the rotator turns about its middle
    // and not about a corner. The button's own angle is added, which keeps a rotated button's spin
    // in line.
    spun.position = geometry.ToOuter(geometry.size / 2.0f);
    spun.pivotPoint = geometry.size / 2.0f;
    spun.SetAngle(geometry.angle + rotatorAngle);
    rotator->Draw(spun);

    shellFrame->Draw(geometry);

    Pelma::UIGeometricData lifted = geometry;
    // Subtracting moves the icon up, since y grows downwards on the screen.
    lifted.position.y -= SHELL_ICON_LIFT;
    shellIcon->Draw(lifted);

    // Tied to the faded look and not to the reload itself, so the ring also shows when shells run
    // out or the gun is destroyed. It is drawn with this button's geometry, which lets one ring
    // object serve several buttons.
    if (!readyLook && progressRing)
    {
        progressRing->Draw(geometry);
    }
}
