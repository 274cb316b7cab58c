/*
 * Exercises the battle HUD's fire button against a real gun object, with no server behind it. The
 * fixture ties the two together twice: the gun tells the button of reload changes as its delegate,
 * and the button's countdown takes the same gun as its source. Tests drive the button through
 * reload times, ammo events, module reports and options, let time pass with Advance, and read back
 * the ready look, the spin, the colours and the icon frames. An altered option reaches the button
 * through OnDevOptionsChanged, so the tests call it again after a change.
 */
#include "Classes/Battle/HUD/ShootButton.h"

#include "Classes/Battle/Controls/CooldownTimerControl.h"
#include "Classes/Common/Items/Components/Shell.h"
#include "Classes/Common/Items/Extras/EntityExtra.h"
#include "Classes/Common/Items/Items.h"
#include "Classes/Common/Items/Vehicles/VehicleCache.h"
#include "Classes/Options/GameOptions.h"
#include "Classes/Options/Maps/MapsList.h"
#include "Classes/Options/Store/OptionNames.h"
#include "Classes/UICommon/Indicators/UICircleProgress.h"
#include "Tests/Support/UI/UITest.h"

#include <gmock/gmock.h>

#include <string>

using Pelma::Rect;

namespace
{
class ShootButtonTest : public Testing::UITest
{
protected:
    ShootButtonTest()
    {
        // The button gets the ring as a raw pointer, so the fixture keeps its own reference in a
        // member.
        ring = ShootButton::CreateCircleProgressBar();
        button = Add<ShootButton>(Rect(800.0f, 560.0f, 112.0f, 112.0f), ring.Get());
        button->OnDevOptionsChanged(&options, false);
        gun->AddDelegate(button);
        button->GetCooldownTimer()->cooldown = gun.Get();
    }

    ~ShootButtonTest() override
    {
        // The gun member outlives this body and still has the button as a delegate, so the link is
        // cut before the controls are removed and the button can go.
        gun->RemoveDelegate(button);
        screen->RemoveAllControls();
    }

    /// A module report of the player's gun.
    Pelma::RefPtr<DamagedModule> GunIn(DamagedModule::eModuleState state)
    {
        auto module = Pelma::MakeRef<DamagedModule>(&gunExtra);
        module->SetModuleState(state);
        return module;
    }

    MapsList maps;
    GameOptions options;
    Pelma::RefPtr<UICircleProgress> ring;
    Pelma::RefPtr<VehicleGun> gun = Pelma::MakeRef<VehicleGun>();
    // Modules made by GunIn point at these extras, so the extras belong to the fixture and stay
    // alive for the whole test.
    EntityExtra gunExtra{EntityExtra::Kind::Plain, EXTRA_GUN, {}};
    EntityExtra engineExtra{EntityExtra::Kind::Plain, EXTRA_ENGINE, {}};
    ShootButton* button = nullptr;
};

TEST_F(ShootButtonTest, AReloadFadesTheButtonSpinsItsLayerAndCountsTheSecondsDownAboveIt)
{
    gun->SetReloadTime(3.2f);
    EXPECT_FALSE(button->IsReadyLook());
    CooldownTimerControl* timer = button->GetCooldownTimer();
    EXPECT_EQ(timer->GetParent(), button) << "the seconds draw over the button's own layers";
    EXPECT_TRUE(timer->IsOnScreen());
    // Half of the button's 112 by 112 size, so the seconds sit at its centre.
    EXPECT_EQ(timer->GetPosition(), Pelma::Vector2(56.0f, 56.0f));

    // Half of the 3.2 s has gone: 1.6 s is left and progress is 0.5. A label refreshed up to a
    // tenth earlier may still read 1.7, hence the range below.
    Advance(1.6f);
    // The seconds left, in tenths rounded up, as the last refresh (ten times a second) saw them.
    const float shown = std::stof(timer->GetLabel()->GetText());
    EXPECT_GE(shown, 1.6f - 1e-3f);
    EXPECT_LE(shown, 1.7f + 1e-3f);
    EXPECT_GT(button->GetRotatorAngle(), 0.0f);
    EXPECT_NEAR(gun->GetCooldownProgress(), 0.5f, 0.02f);
    EXPECT_NEAR(button->GetShellIcon()->GetColor().a, 0.5f, 1e-4f) << "the shipped shell alpha";
    EXPECT_NEAR(button->GetBackground()->GetColor().a, 0.2f, 1e-4f) << "the shipped background alpha";

    // Together 3.3 s have passed, more than the 3.2 s reload, yet the local clock running out does
    // not bring the ready look; the report of 0 does.
    Advance(1.7f);
    EXPECT_FALSE(button->IsReadyLook()) << "until the server says that the gun is loaded";
    gun->SetReloadTime(0.0f);
    EXPECT_TRUE(button->IsReadyLook());
    EXPECT_FALSE(timer->GetVisible());
    EXPECT_EQ(button->GetRotatorAngle(), 0.0f);
    Advance(0.6f);
    EXPECT_EQ(button->GetBackground()->GetColor(), Pelma::Color::White);
}

TEST_F(ShootButtonTest, ALoadedGunMakesTheButtonReadyAtOnce)
{
    // A negative time stands for a reload of unknown length, zero for a loaded gun.
    gun->SetReloadTime(-0.5f);
    EXPECT_FALSE(button->IsReadyLook()) << "reloading, the time not known yet";
    gun->SetReloadTime(0.0f);
    EXPECT_TRUE(button->IsReadyLook());
}

TEST_F(ShootButtonTest, OutOfShellsOnlyAReloadDoneMakesItReadyAgain)
{
    button->OnAmmoSpent();
    EXPECT_FALSE(button->IsReadyLook());
    button->DamagedModulesUpdated(GunIn(DamagedModule::MODULE_STATE_NORMAL).Get());
    EXPECT_FALSE(button->IsReadyLook()) << "a repaired gun has still nothing to fire";
    button->ReloadingDone();
    EXPECT_TRUE(button->IsReadyLook());
}

TEST_F(ShootButtonTest, OnlyTheGunsOwnReportsChangeTheLook)
{
    button->DamagedModulesUpdated(GunIn(DamagedModule::MODULE_STATE_DESTROYED).Get());
    EXPECT_FALSE(button->IsReadyLook());
    auto engine = Pelma::MakeRef<DamagedModule>(&engineExtra);
    button->DamagedModulesUpdated(engine.Get());
    EXPECT_FALSE(button->IsReadyLook()) << "an engine report says nothing about the gun";
    button->DamagedModulesUpdated(GunIn(DamagedModule::MODULE_STATE_DAMAGED).Get());
    EXPECT_TRUE(button->IsReadyLook()) << "a damaged gun still fires";
}

TEST_F(ShootButtonTest, WithoutARotatorPeriodNothingSpinsButTheReloadStillShows)
{
    // A period of 0 means no rotation: the angle stays at 0 while the reload still counts.
    options.Set<float>({"Shoot button rotator period", HUD_GROUP}, 0.0f);
    button->OnDevOptionsChanged(&options, false);
    gun->SetReloadTime(2.0f);
    Advance(0.5f);
    EXPECT_EQ(button->GetRotatorAngle(), 0.0f);
    EXPECT_FALSE(button->IsReadyLook());
    EXPECT_TRUE(button->GetCooldownTimer()->GetVisible());
}

TEST_F(ShootButtonTest, TheShellIconAndItsFrameFollowTheCurrentShell)
{
    Items items;
    items.Init();
    const VehicleCache& cache = *VehicleCache::Instance();
    const Shell* gold = nullptr;
    ItemCompactDescr goldDescr;
    for (const auto& [id, component] : cache.GetShells(Nations::USSR))
    {
        const auto* shell = dynamic_cast<const Shell*>(component.Get());
        if (shell != nullptr && shell->price.HasGold())
        {
            gold = shell;
            goldDescr = {ItemType::Shell, Nations::USSR, id};
            break;
        }
    }
    ASSERT_NE(gold, nullptr) << "the roster sells a shell for gold";
    AmmoType ammo;
    ammo.descriptor = goldDescr;
    ammo.index = 1;
    button->OnAmmoAdded(ammo);

    // The button finds the shell by the index it was reported with: 1 is known, while 7 was not
    // added and falls back to frame 0 and the plain border.
    button->OnCurrentAmmoChanged(1, true);
    EXPECT_EQ(button->GetShellIcon()->GetFrame(), gold->iconFrame);
    EXPECT_EQ(button->GetShellFrame()->GetFrame(), ShootButton::FRAME_GOLD_SHELL);

    button->OnCurrentAmmoChanged(7, true);
    EXPECT_EQ(button->GetShellIcon()->GetFrame(), 0) << "a shell never reported";
    EXPECT_EQ(button->GetShellFrame()->GetFrame(), ShootButton::FRAME_PLAIN_SHELL);
}

TEST_F(ShootButtonTest, AHiddenHudHidesTheButtonButItStillShoots)
{
    options.Set<bool>({GENERAL_HIDE_HUD, GENERAL_GROUP}, true);
    button->OnDevOptionsChanged(&options, false);
    EXPECT_TRUE(button->IsHudHidden());
    button->ReloadingStart();
    EXPECT_FALSE(button->GetCooldownTimer()->GetVisible());
    button->ReloadingDone();
    int shots = 0;
    button->AddEvent(Pelma::UIControl::EVENT_TOUCH_UP_INSIDE, Pelma::Message([&shots] { ++shots; }));
    Tap(button);
    EXPECT_EQ(shots, 1);
}

TEST_F(ShootButtonTest, HidingTheHudDuringAReloadHidesTheSecondsToo)
{
    button->ReloadingStart();
    // Checked first with an assert, since a timer that had not shown at all would make the last
    // check pass for nothing.
    ASSERT_TRUE(button->GetCooldownTimer()->GetVisible());
    options.Set<bool>({GENERAL_HIDE_HUD, GENERAL_GROUP}, true);
    button->OnDevOptionsChanged(&options, false);
    EXPECT_FALSE(button->GetCooldownTimer()->GetVisible());
}
} // namespace
