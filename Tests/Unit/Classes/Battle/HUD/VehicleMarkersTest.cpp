/*
 * Checks what the battle screen draws for vehicles, from single controls up to the whole layer.
 * Some tests build a marker, an equipment row, a device row, a position tag or an aim frame alone
 * and step time by hand. Others let a BattleUILayer make a VehicleUIObject from the arena's
 * vehicle list and follow its column of marker, consumables, devices and spacer through damage,
 * crew death and vehicle death. The fixture fixes the camera, the vehicle and its health, so that
 * sizes, positions and fades can be given as numbers.
 */
#include "Classes/Battle/HUD/BattleUILayer.h"
#include "Classes/Battle/HUD/UIActiveEquip.h"
#include "Classes/Battle/HUD/UIAutoAimControl.h"
#include "Classes/Battle/HUD/UIEnemyDamagedModules.h"
#include "Classes/Battle/HUD/UnitPosTag.h"
#include "Classes/Battle/HUD/VehicleUIObject.h"
#include "Classes/Battle/HUD/VehicleUIObjectMarker.h"
#include "Classes/Battle/Logic/ClientArena.h"
#include "Classes/Common/Items/Extras/ExtrasTypes.h"
#include "Classes/Common/Items/Items.h"
#include "Classes/Common/Items/Vehicles/VehicleCache.h"
#include "Classes/Common/Items/Vehicles/VehicleDescr.h"
#include "Classes/Options/GameOptions.h"
#include "Classes/Options/Maps/MapsList.h"
#include "Classes/Options/Player/MarkerOptions.h"
#include "Classes/UICommon/Layout/UIHorizontalBox.h"
#include "Classes/UICommon/Layout/UIVerticalBox.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/Scene/Camera.h"
#include "Engine/UI/Controls/UIStaticText.h"
#include "Libs/pickle/PickleWriter.h"
#include "Tests/Support/UI/UITest.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <numbers>

using Pelma::Color;
using Pelma::RefPtr;
using Pelma::UIControl;
using Pelma::Vector2;
using Pelma::Vector3;

namespace
{
constexpr int kPlayer = 11;
constexpr int kAlly = 13;
constexpr int kEnemy = 12;
constexpr int kFarEnemy = 14;

/// A battle seen from the origin looking north, with the player and an ally on team 1 and two enemies on team 2, all
/// in the same stock vehicle of 1500 health.
class VehicleMarkers : public Testing::UITest
{
public:
    // The item tables are initialised before a vehicle is looked up by name, and the stock
    // description is ready before the arena list that quotes it. Maximum health is overwritten
    // with 1500 so that the bar's numbers do not depend on the vehicle's own data.
    VehicleMarkers()
    {
        items.Init();
        const std::string compact = VehicleDescr::CreateStockDescr(VehicleNamed("ussr:Siskin")).GetVehicleStringDescr();
        descr = VehicleDescr::Create(compact);
        descr->maxHealth = 1500;
        const OC::Arr list{Tuple(kPlayer, compact, "Player", 1), Tuple(kEnemy, compact, "Bot", 2),
                           Tuple(kAlly, compact, "Ally", 1), Tuple(kFarEnemy, compact, "Far", 2)};
        EXPECT_TRUE(arena->UpdateArena(ClientArena::UPDATE_VEHICLE_LIST, OC::Dumps(list)));
        camera->SetupPerspective(70.0f, 768.0f / 1024.0f, 1.0f, 1000.0f);
        camera->SetPosition({0.0f, 0.0f, 0.0f});
        // The camera looks along +y, so in the positions below y is the distance ahead and x the
        // distance to the right.
        camera->SetDirection({0.0f, 1.0f, 0.0f});
    }

    // One vehicle entry as the arena's list expects it. The thirteen elements are told apart by
    // position alone, so their order and number have to stay as they are.
    static OC::Val Tuple(int id, const std::string& compact, const std::string& name, int team)
    {
        return OC::Tup{id, compact, name, team, true, false, false, 0, std::string(), 0, 0, false, OC::Arr{}};
    }

    // EXPECT is used because ASSERT cannot stand in a function that returns a value. An unknown
    // name is reported as a failure and the function still goes on to return a descriptor.
    ItemCompactDescr VehicleNamed(const std::string& fullName) const
    {
        ItemId id;
        EXPECT_TRUE(VehicleCache::Instance()->GetVehicleList().FindIDsByName(fullName, id)) << fullName;
        return {ItemType::Vehicle, id.nation, id.id};
    }

    // The size given here is the notification's, and its height of 40 is what makes the spacer of
    // a vehicle's column 20 high. LoadData runs before the layer is handed out, and its flag
    // selects the tutorial's naming and drops the enemy tags.
    BattleUILayer* MakeLayer(bool tutorial = false)
    {
        BattleUILayer* layer = Add<BattleUILayer>(nullptr, Vector2(100.0f, 40.0f));
        layer->LoadData(tutorial);
        return layer;
    }

    // Builds a marker without a layer or a vehicle object around it. The caller shares ownership
    // with the screen, so the marker stays readable whatever happens to its place in the tree.
    RefPtr<VehicleUIObjectMarker> MakeMarker(BattleUIObject::eTankTeam team = BattleUIObject::TEAM_ENEMY)
    {
        auto marker = Pelma::MakeRef<VehicleUIObjectMarker>(descr.Get(), L"Bot", team, false);
        screen->AddControl(marker.Get());
        return marker;
    }

    // Members are built from top to bottom and destroyed in reverse, so the maps, options and
    // items exist before the arena and outlive it.
    MapsList maps;
    GameOptions options;
    Items items;
    RefPtr<VehicleDescr> descr;
    RefPtr<ClientArena> arena = Pelma::MakeRef<ClientArena>(1, ARENA_GUI_TYPE::RANDOM, "Player");
    RefPtr<Pelma::Camera> camera = Pelma::MakeRef<Pelma::Camera>();
};

TEST_F(VehicleMarkers, DropsWithinTheFadeAddUpAndTheBarShowsTheHealthLeft)
{
    const RefPtr<VehicleUIObjectMarker> marker = MakeMarker();
    EXPECT_EQ(marker->GetHealthText()->GetText(), L"1500/1500");
    marker->ChangeHealth(1420, true);
    // The second hit has to land while the first number is still fading. The drops are then
    // summed, 1500 - 1420 = 80 and 1420 - 1320 = 100, and shown as one -180.
    Advance(0.3f);
    marker->ChangeHealth(1320, true);
    ASSERT_NE(marker->GetDamageText(), nullptr);
    EXPECT_EQ(marker->GetDamageText()->GetText(), L"-180");
    EXPECT_EQ(marker->GetHealthText()->GetText(), L"1320/1500");
    // The full bar is 66 units wide, and 1320 / 1500 = 0.88 of it is 58.08. The strip behind it
    // starts wider and needs the two seconds below to shrink to the same width.
    EXPECT_NEAR(marker->GetHealthFill()->GetSize().x, 58.08f, 1e-3f);
    EXPECT_GT(marker->GetHealthDamageStrip()->GetSize().x, 58.08f) << "the lost health shrinks after the fill";
    Advance(2.0f);
    EXPECT_NEAR(marker->GetHealthDamageStrip()->GetSize().x, 58.08f, 1e-3f);
    EXPECT_EQ(marker->GetDamageText(), nullptr) << "the number goes when its fade ends";

    marker->ChangeHealth(1400, true);
    EXPECT_EQ(marker->GetDamageText(), nullptr) << "a repair shows no number";
    // Health is held between 0 and the maximum: -40 reads as 0 and 9000 as 1500. At 0 the bar
    // still depends on whether the vehicle counts as alive, which the last lines of the test
    // switch off to get an empty bar.
    marker->ChangeHealth(-40, true);
    EXPECT_EQ(marker->GetHealthText()->GetText(), L"0/1500");
    EXPECT_EQ(marker->GetHealthFill()->GetSize().x, VehicleUIObjectMarker::kMinLivingFill)
        << "a living vehicle keeps a sliver of its bar";
    marker->ChangeHealth(9000, false);
    EXPECT_EQ(marker->GetHealthText()->GetText(), L"1500/1500");

    marker->SetVehicleAlive(false);
    marker->ChangeHealth(0, false);
    EXPECT_EQ(marker->GetHealthFill()->GetSize().x, 0.0f);
}

TEST_F(VehicleMarkers, AHitFlashesTheClassIconWhiteARicochetBlackAndBothFadeBack)
{
    const RefPtr<VehicleUIObjectMarker> marker = MakeMarker();
    const Color rest = marker->GetHitColor();
    ASSERT_NE(rest, Color::White) << "the flash must be seen against the icon's own colour";
    // Both animations go through the same steps by way of a member pointer. Each starts at its own
    // colour, is still on its way after 0.4 s and is back at the resting colour after 0.9 s, so
    // the second pass begins from rest as well.
    for (const auto& [flash, from] : {std::pair{&VehicleUIObjectMarker::PlayHitAnimation, Color::White},
                                      std::pair{&VehicleUIObjectMarker::PlayRicochetAnimation, Color::Black}})
    {
        (marker.Get()->*flash)();
        EXPECT_EQ(marker->GetClassIcon()->GetBackground()->GetColor(), from);
        Advance(0.4f);
        EXPECT_NE(marker->GetClassIcon()->GetBackground()->GetColor(), rest) << "still fading";
        Advance(0.5f);
        EXPECT_EQ(marker->GetClassIcon()->GetBackground()->GetColor(), rest);
    }

    // With the class icon switched off a ricochet changes nothing.
    VehicleMarkerSettings& settings = GameOptions::Instance()->GetMarkerOptions()->currentSettings.GetMarkerSettings(
        MARKER_TYPE_ENEMY, MARKER_MODE_STANDARD);
    settings.flags &= ~VehicleMarkerSettings::VEHICLE_TYPE;
    // Writing the flags does not touch a marker that already exists. This call makes it read the
    // settings again and put the placeholder where the icon's plate was.
    marker->OnMarkerOptionsChanged();
    EXPECT_EQ(marker->GetClassIconPlate()->GetParent(), nullptr);
    EXPECT_EQ(marker->GetClassPlaceholder()->GetParent(), marker.Get());
    marker->PlayRicochetAnimation();
    EXPECT_EQ(marker->GetClassIcon()->GetBackground()->GetColor(), rest);
}

TEST_F(VehicleMarkers, FireShowsOneIconAndTheAmmunitionRackReplacesIt)
{
    const RefPtr<VehicleUIObjectMarker> marker = MakeMarker();
    marker->StopFireAnimation(false);
    EXPECT_EQ(marker->GetFireIcon(), nullptr) << "no fire, nothing to stop";

    marker->PlayFireAnimation();
    marker->PlayFireAnimation();
    EXPECT_EQ(marker->GetDamageRow()->GetChildren().size(), 1u) << "fire started twice shows one icon";
    Advance(0.7f);
    EXPECT_EQ(marker->GetFireIcon()->GetBackground()->GetColor(), marker->GetDamageColor());

    // The explosion takes over the fire icon's slot, so the row holds one child before and after.
    // Its life is the fade time plus the waiting time, and 0.1 s more is enough to see it gone.
    marker->PlayAmmoBangAnimation();
    EXPECT_EQ(marker->GetFireIcon(), nullptr);
    ASSERT_NE(marker->GetAmmoIcon(), nullptr);
    EXPECT_EQ(marker->GetDamageRow()->GetChildren().size(), 1u);
    marker->PlayAmmoBangAnimation();
    EXPECT_EQ(marker->GetDamageRow()->GetChildren().size(), 1u) << "a second explosion takes the first one's place";
    Advance(VehicleUIObjectMarker::Options().fadeTime + VehicleUIObjectMarker::Options().waitTime + 0.1f);
    EXPECT_EQ(marker->GetAmmoIcon(), nullptr);
    EXPECT_TRUE(marker->GetDamageRow()->GetChildren().empty());

    marker->PlayFireAnimation();
    marker->StopFireAnimation(true);
    EXPECT_EQ(marker->GetFireIcon()->GetBackground()->GetColor(), Color::White) << "put out, it fades out in green";
    // Just over 3 s, after which the icon that was put out is removed.
    Advance(3.1f);
    EXPECT_EQ(marker->GetFireIcon(), nullptr);
}

TEST_F(VehicleMarkers, ADeadVehicleTakesTheDeadSettingsAndDimColoursOnce)
{
    MarkerOptions* markers = GameOptions::Instance()->GetMarkerOptions();
    // The dead type is given just the class icon and the name. The health bar must therefore leave
    // the marker on death while the name plate stays, which shows that the marker has moved to the
    // other set of settings.
    markers->currentSettings.GetMarkerSettings(MARKER_TYPE_DEAD, MARKER_MODE_STANDARD).flags =
        VehicleMarkerSettings::VEHICLE_TYPE | VehicleMarkerSettings::PLAYER_NAME;
    const RefPtr<VehicleUIObjectMarker> marker = MakeMarker();
    ASSERT_EQ(marker->GetHealthBar()->GetParent(), marker.Get());
    const Color alive = marker->GetHitColor();

    marker->SetVehicleAlive(false);
    EXPECT_EQ(marker->GetMarkerType(), MARKER_TYPE_DEAD);
    EXPECT_EQ(marker->GetHealthBar()->GetParent(), nullptr);
    EXPECT_EQ(marker->GetPlayerNamePlate()->GetParent(), marker.Get());
    EXPECT_NE(marker->GetHitColor(), alive);
    // A frame is run so that the layout left dirty by the first change is settled. Without it the
    // check after the repeated call could not tell new work from old.
    RunFrames();
    EXPECT_FALSE(marker->IsLayoutDirty());
    marker->SetVehicleAlive(false);
    EXPECT_FALSE(marker->IsLayoutDirty()) << "the same state again builds nothing";
}

TEST_F(VehicleMarkers, AnEnemyOutOfViewHasATagThatGrowsAsItNears)
{
    const RefPtr<UnitPosTag> tag = Pelma::MakeRef<UnitPosTag>();
    const Pelma::Rect viewport(0.0f, 0.0f, 1024.0f, 768.0f);
    const Vector2 centre = viewport.GetCenter();

    // Straight ahead and inside the 70 degree view, so the enemy's own marker can be seen and the
    // tag stays hidden.
    tag->CalcUnitLocation(camera.Get(), {0.0f, 200.0f, 0.0f}, viewport);
    EXPECT_FALSE(tag->GetVisible()) << "in view, however far";

    // Straight to the right, 150 m from the point 20 m ahead of the camera.
    tag->CalcUnitLocation(camera.Get(), {150.0f, 20.0f, 0.0f}, viewport);
    ASSERT_TRUE(tag->GetVisible());
    EXPECT_NEAR(tag->GetBackground()->GetColor().a, 0.55f, 1e-4f);
    EXPECT_NEAR(tag->GetScale().x, 0.55f, 1e-4f);
    EXPECT_NEAR(tag->GetPosition().x, centre.x + 100.0f, 0.01f);
    EXPECT_NEAR(tag->GetPosition().y, centre.y, 0.01f);
    // The angle is counted clockwise from pointing up, so right is a quarter turn, pi / 2, and
    // left is three quarters, 1.5 pi. The tag itself stands 100 units from the centre on that
    // side.
    EXPECT_NEAR(tag->GetAngle(), std::numbers::pi_v<float> / 2.0f, 1e-4f) << "its tip turned to the right";

    // The enemy is behind but level with the camera, so on the screen it lies purely to the left.
    // A plain projection of a point behind the camera would swap the sides, which is what the
    // position check here would catch.
    tag->CalcUnitLocation(camera.Get(), {-100.0f, -150.0f, 0.0f}, viewport);
    EXPECT_TRUE(tag->GetVisible()) << "behind the camera it still points";
    EXPECT_NEAR(tag->GetPosition().x, centre.x - 100.0f, 0.5f) << "to the left, where the enemy lies";
    EXPECT_NEAR(tag->GetAngle(), 1.5f * std::numbers::pi_v<float>, 1e-3f);
    tag->CalcUnitLocation(camera.Get(), {0.0f, -301.0f, 0.0f}, viewport);
    EXPECT_FALSE(tag->GetVisible()) << "past the maximum distance";
}

TEST_F(VehicleMarkers, TheAutoAimFrameSpreadsToItsLeastSizeAndSwitchesItsCornersOnce)
{
    const RefPtr<UIAutoAimControl> frame =
        Pelma::MakeRef<UIAutoAimControl>(UIAutoAimControl::MARKER_FOLLOW_AIM, Pelma::Rect(0, 0, 1024, 768));
    frame->FrameBox({100.0f, 100.0f, 110.0f, 130.0f});
    // The box is 10 by 30 around the middle (105, 115). Both sides are raised to the least size of
    // 48 about that middle, so the frame starts at (105 - 24, 115 - 24) = (81, 91).
    EXPECT_EQ(frame->GetPosition(), Vector2(81.0f, 91.0f));
    EXPECT_EQ(frame->GetSize(), Vector2(48.0f, 48.0f));
    EXPECT_EQ(frame->GetCorner(0)->GetPosition(), Vector2(0.0f, 0.0f));
    EXPECT_EQ(frame->GetCorner(3)->GetPosition(), Vector2(24.0f, 24.0f));
    frame->FrameBox({100.0f, 100.0f, 300.0f, 200.0f});
    // This box is 200 by 100 and needs no enlarging. The corners are 24 units square, so the right
    // one starts at 200 - 24 = 176 and the lower one at 100 - 24 = 76.
    EXPECT_EQ(frame->GetCorner(1)->GetPosition(), Vector2(176.0f, 0.0f));
    EXPECT_EQ(frame->GetCorner(2)->GetPosition(), Vector2(0.0f, 76.0f));
    // The left edge lies beyond the right one and the top below the bottom, as in bounds that no
    // point has been added to. Such a box must hide the frame and not be raised to the least size.
    frame->FrameBox({1000000.0f, 1000000.0f, -1000000.0f, -1000000.0f});
    EXPECT_FALSE(frame->GetVisible()) << "off the screen";

    frame->SetTargetUnderAim(false);
    EXPECT_EQ(frame->GetCorner(2)->GetBackground()->GetFrame(), 6);
    // The frame is changed by hand as a probe. If the repeated call wrote the sprites again it
    // would put 6 back, so the 0 that remains shows that it returned early.
    frame->GetCorner(2)->GetBackground()->SetFrame(0);
    frame->SetTargetUnderAim(false);
    EXPECT_EQ(frame->GetCorner(2)->GetBackground()->GetFrame(), 0) << "the same value changes no sprite";
    frame->SetTargetUnderAim(true);
    EXPECT_EQ(frame->GetCorner(2)->GetBackground()->GetFrame(), 2);
}

TEST_F(VehicleMarkers, EachVehicleHasOneObjectAndOnlyEnemiesATag)
{
    BattleUILayer* layer = MakeLayer();
    // GetUIObjectForId makes the object on the first request and hands out the same one
    // afterwards. FindVehicleUIObject just looks, and gives null both for an unknown id and for
    // the player, whose object is of another class.
    BattleUIObject* enemy = layer->GetUIObjectForId(arena.Get(), kEnemy);
    EXPECT_EQ(layer->GetUIObjectForId(arena.Get(), kEnemy), enemy);
    EXPECT_EQ(layer->FindVehicleUIObject(kEnemy), enemy);
    EXPECT_NE(dynamic_cast<PlayerUIObject*>(layer->GetUIObjectForId(arena.Get(), kPlayer)), nullptr);
    EXPECT_EQ(layer->FindVehicleUIObject(kPlayer), nullptr);
    EXPECT_EQ(layer->FindVehicleUIObject(99), nullptr) << "finding makes none";

    auto* enemyObject = layer->FindVehicleUIObject(kEnemy);
    auto* ally = dynamic_cast<VehicleUIObject*>(layer->GetUIObjectForId(arena.Get(), kAlly));
    ASSERT_NE(ally, nullptr);
    EXPECT_NE(enemyObject->GetPositionTag(), nullptr);
    EXPECT_EQ(ally->GetPositionTag(), nullptr);
    EXPECT_EQ(enemyObject->GetTeam(), BattleUIObject::TEAM_ENEMY);
    EXPECT_EQ(ally->GetTeam(), BattleUIObject::TEAM_OWN);
    EXPECT_EQ(enemyObject->GetMarker()->GetPlayerNameText()->GetText(), L"Bot");
    EXPECT_EQ(enemyObject->GetSpacer()->GetSize().y, 20.0f) << "half the notification's height";

    // Its tag stands in the screen just above the layer while its visual runs, unless it has no health.
    enemyObject->InitCurrentHealth(0);
    enemyObject->StartVisual();
    EXPECT_EQ(enemyObject->GetPositionTag()->GetParent(), nullptr);
    enemyObject->StopVisual();
    enemyObject->InitCurrentHealth(700);
    enemyObject->StartVisual();
    ASSERT_EQ(enemyObject->GetPositionTag()->GetParent(), screen.Get());
    const auto& children = screen->GetChildren();
    const auto place = std::find(children.begin(), children.end(), enemyObject->GetPositionTag());
    // The tag must have something before it, or std::prev below would step outside the list. Its
    // neighbour has to be the layer itself, which makes the tag drawn directly after it.
    ASSERT_NE(place, children.begin());
    EXPECT_EQ(std::prev(place)->Get(), layer);
    enemyObject->OnCrewDeath();
    EXPECT_EQ(enemyObject->GetPositionTag(), nullptr) << "a dead crew needs no pointing at";
}

TEST_F(VehicleMarkers, InTheTutorialAnEnemyIsNamedByTheTutorialAndHasNoTag)
{
    BattleUILayer* layer = MakeLayer(true);
    layer->GetUIObjectForId(arena.Get(), kEnemy);
    const VehicleUIObject* enemy = layer->FindVehicleUIObject(kEnemy);
    EXPECT_EQ(enemy->GetPositionTag(), nullptr);
    EXPECT_EQ(enemy->GetMarker()->GetPlayerNameText()->GetText(),
              Pelma::LocalizationSystem::GetLocalizedString(std::string_view("#battle_tutorial:enemy_name")));
    // A missing translation would return the key on both sides of the comparison above and let it
    // pass, so the name is also checked to differ from the key.
    EXPECT_NE(enemy->GetMarker()->GetPlayerNameText()->GetText(), L"#battle_tutorial:enemy_name") << "the string ships";
}

TEST_F(VehicleMarkers, ColumnsBehindTheCameraLeaveAndNearerOnesAreDrawnOverFartherOnes)
{
    BattleUILayer* layer = MakeLayer();
    layer->GetUIObjectForId(arena.Get(), kEnemy);
    layer->GetUIObjectForId(arena.Get(), kFarEnemy);
    VehicleUIObject* near = layer->FindVehicleUIObject(kEnemy);
    VehicleUIObject* far = layer->FindVehicleUIObject(kFarEnemy);
    near->StartVisual();
    far->StartVisual();

    near->Set3dPosition({0.0f, 50.0f, 0.0f});
    far->Set3dPosition({5.0f, 200.0f, 0.0f});
    near->Place(*camera);
    far->Place(*camera);
    EXPECT_NEAR(near->GetBox()->GetPosition().x, 512.0f, 0.5f);
    // The sort key is the squared distance to the camera, 50 * 50 = 2500. Place works it out from
    // the position set last, so both columns are placed again after a move and before
    // SortChildren.
    EXPECT_EQ(near->Order(), 2500.0f);
    layer->SortChildren();
    const auto& children = layer->GetChildren();
    // The lambda reads the layer's live list, so it gives new places after each sort. A detached
    // control would get the number of children, a place behind all the others.
    const auto at = [&children](const Pelma::UIControl* control) {
        return std::find(children.begin(), children.end(), control) - children.begin();
    };
    EXPECT_LT(at(far->GetBox()), at(near->GetBox())) << "the nearer is drawn later, over the farther";
    EXPECT_LT(at(near->GetBox()), at(layer->GetGunMarker())) << "the gun marker is drawn over every column";

    // Now at 20 units, 20 * 20 = 400 against 2500, so the vehicle called far is the nearer one and
    // has to come later in the list.
    far->Set3dPosition({0.0f, 20.0f, 0.0f});
    far->Place(*camera);
    layer->SortChildren();
    EXPECT_LT(at(near->GetBox()), at(far->GetBox()));

    // Place does more than move the column: it takes the box out of the layer when the vehicle is
    // behind the camera and puts it back once it is in front.
    near->Set3dPosition({0.0f, -30.0f, 0.0f});
    near->Place(*camera);
    EXPECT_EQ(near->GetBox()->GetParent(), nullptr) << "behind the camera";
    near->Set3dPosition({0.0f, 30.0f, 0.0f});
    near->Place(*camera);
    EXPECT_EQ(near->GetBox()->GetParent(), layer) << "back as soon as it is in front";
}

TEST_F(VehicleMarkers, ADeadVehicleShowsNoDamagedDevicesAndKeepsItsMarker)
{
    BattleUILayer* layer = MakeLayer();
    layer->GetUIObjectForId(arena.Get(), kEnemy);
    VehicleUIObject* enemy = layer->FindVehicleUIObject(kEnemy);
    enemy->ShowDamagedModules(true);
    EXPECT_TRUE(enemy->AreDamagedModulesShown());
    enemy->OnVehicleDeath();
    EXPECT_FALSE(enemy->AreDamagedModulesShown());
    // The request is repeated after the death to show that a wreck refuses it, and not merely that
    // the devices shown earlier were taken away.
    enemy->ShowDamagedModules(true);
    EXPECT_FALSE(enemy->AreDamagedModulesShown());
    EXPECT_EQ(enemy->GetMarker()->GetMarkerType(), MARKER_TYPE_DEAD);
    EXPECT_EQ(enemy->GetMarker()->GetParent(), enemy->GetBox());
}

TEST_F(VehicleMarkers, TheColumnLosesItsDevicesWithTheCrewAndItsConsumablesOnlyWithTheVehicle)
{
    BattleUILayer* layer = MakeLayer();
    layer->GetUIObjectForId(arena.Get(), kEnemy);
    VehicleUIObject* enemy = layer->FindVehicleUIObject(kEnemy);
    // Lists the column's parts by address in child order. The addresses are taken while the
    // vehicle lives, because GetActiveEquip gives null once it is destroyed. Later they are
    // compared but not followed, so a part that has been released does no harm here.
    const auto column = [enemy] {
        std::vector<const Pelma::UIControl*> parts;
        for (const auto& child : enemy->GetBox()->GetChildren())
        {
            parts.push_back(child.Get());
        }
        return parts;
    };
    // Laid out from the last child up: the marker at the bottom, the room for a notification on top.
    const Pelma::UIControl* marker = enemy->GetMarker();
    const Pelma::UIControl* consumables = enemy->GetActiveEquip();
    const Pelma::UIControl* devices = enemy->GetDamagedModules();
    const Pelma::UIControl* room = enemy->GetSpacer();
    EXPECT_EQ(column(), (std::vector{marker, consumables, room}));
    enemy->ShowDamagedModules(true);
    EXPECT_EQ(column(), (std::vector{marker, consumables, devices, room})) << "the devices go under the room";

    // Losing the crew takes the devices out and leaves the consumables, and losing the vehicle
    // then takes those too. The two deaths are told apart in this order because the vehicle's
    // death covers everything the crew's does.
    enemy->OnCrewDeath();
    EXPECT_EQ(column(), (std::vector{marker, consumables, room}));
    EXPECT_EQ(enemy->GetActiveEquip(), consumables) << "a vehicle without a crew may still run its consumables";
    enemy->OnVehicleDeath();
    EXPECT_EQ(column(), (std::vector{marker, room}));
    EXPECT_EQ(enemy->GetActiveEquip(), nullptr);
    enemy->ShowActiveEquip({}); // nothing is left to show them on
    EXPECT_EQ(column(), (std::vector{marker, room}));
}

TEST_F(VehicleMarkers, ATeamKillerFlagFromTheArenaReachesTheMarkerColours)
{
    BattleUILayer* layer = MakeLayer();
    layer->GetUIObjectForId(arena.Get(), kAlly);
    VehicleUIObject* ally = layer->FindVehicleUIObject(kAlly);
    const Color before = ally->GetMarker()->GetHitColor();
    // Just the id and the flag are filled in, as the layer finds the vehicle by its id. The colour
    // is read beforehand so that the change can be seen against it.
    RefPtr<ArenaVehicleInfo> info = Pelma::MakeRef<ArenaVehicleInfo>();
    info->vehicleId = kAlly;
    info->isTeamKiller = true;
    layer->OnTeamKiller(info.Get(), true);
    EXPECT_TRUE(ally->IsTeamKiller());
    EXPECT_NE(ally->GetMarker()->GetHitColor(), before);
    info->vehicleId = 99;
    layer->OnTeamKiller(info.Get(), true) /* an unknown vehicle is no one's */;
}

// Builds one consumable entry. Type and state are narrowed to 8 bits, so 255 is the largest state
// that can be given, and the start time stays 0 where a test does not depend on it.
EquipmentStateInfo Entry(int type, int state, std::uint64_t since = 0)
{
    EquipmentStateInfo entry;
    entry.extraType = static_cast<std::uint8_t>(type);
    entry.state = static_cast<std::uint8_t>(state);
    entry.stateTime = since;
    return entry;
}

TEST_F(VehicleMarkers, ATimedConsumableShowsABarThatDrainsAsItsEffectRunsOut)
{
    // The control reads this clock through a reference. It stands at 100 for the whole test, so
    // the time left in a list entry follows from its start alone, while the running bars are
    // drained by Advance.
    double now = 100.0;
    const RefPtr<UIActiveEquip> equip =
        Pelma::MakeRef<UIActiveEquip>(Pelma::Rect(0, 0, 100, 24), [&now] { return now; });
    screen->AddControl(equip.Get());
    // Six of ten seconds are left, so the bar fills 0.6 of the holder. It begins at 0.4 of the
    // height and so stands on the lower edge, sinking as it drains. The 0 returned means that
    // there is no one-shot use to report.
    EXPECT_EQ(equip->ShowControl(EXTRA_BERSERK + 2, 4, 6.0f, 10.0f), 0);
    const Pelma::UIControl* holder = equip->FindHolder(EXTRA_BERSERK + 2);
    ASSERT_NE(holder, nullptr);
    const Pelma::UIControl* bar = holder->FindByName("bar");
    const float height = holder->GetSize().y;
    EXPECT_NEAR(bar->GetSize().y, 0.6f * height, 1e-3f);
    EXPECT_NEAR(bar->GetPosition().y, 0.4f * height, 1e-3f);
    Advance(3.0f);
    // Three of the ten seconds remain, 0.3 of the height, within a tolerance of a twentieth for
    // the steps of the animation. Another 3.1 s passes the end, and the bar must stop at zero, not
    // go below it.
    EXPECT_NEAR(bar->GetSize().y, 0.3f * height, 0.05f * height);
    Advance(3.1f);
    EXPECT_EQ(bar->GetSize().y, 0.0f);

    // From the list: rapid loading lasts 15 s in its first phase, of which 9 have gone.
    EXPECT_EQ(equip->ShowActiveEquip({Entry(EXTRA_BERSERK, 4, 91)}), 0);
    ASSERT_NE(equip->FindHolder(EXTRA_BERSERK), nullptr);
    EXPECT_NEAR(equip->FindHolder(EXTRA_BERSERK)->FindByName("bar")->GetSize().y, 0.4f * height, 1e-3f);
    EXPECT_EQ(equip->GetSize(), Vector2(100.0f, 24.0f));
    EXPECT_EQ(equip->ShowActiveEquip({Entry(EXTRA_AFTERBURN, 5, 80)}), 0);
    EXPECT_EQ(equip->FindHolder(EXTRA_AFTERBURN), nullptr) << "an effect that has run out shows nothing";
    // State 1 ends a running effect, so both icons leave the row. With nothing in it the control
    // shrinks from 100 by 24 to nothing, which lets the column close up.
    equip->ShowActiveEquip({Entry(EXTRA_BERSERK, 1), Entry(EXTRA_BERSERK + 2, 1)});
    EXPECT_EQ(equip->FindHolder(EXTRA_BERSERK), nullptr);
    EXPECT_TRUE(equip->GetIconRow()->GetChildren().empty());
    EXPECT_EQ(equip->GetSize(), Vector2()) << "an empty row takes no room in the column";
}

TEST_F(VehicleMarkers, AOneShotConsumableIsReportedOnceUnlessItIsAlwaysReported)
{
    // No clock is given, because the entries in this test are one-shot uses without a running
    // time.
    const RefPtr<UIActiveEquip> equip = Pelma::MakeRef<UIActiveEquip>(Pelma::Rect(0, 0, 100, 24), nullptr);
    const int extinguisher = EXTRA_HAND_EXTINGUISHER + 1;
    // The return value is the type of a use not reported before, or 0. Repeating the
    // extinguisher's entry gives 0 the second time, while the large repair kit in state 255 is
    // reported on both calls.
    EXPECT_EQ(equip->ShowActiveEquip({Entry(extinguisher, 3)}), extinguisher);
    EXPECT_EQ(equip->ShowActiveEquip({Entry(extinguisher, 3)}), 0) << "the same use again";
    EXPECT_EQ(equip->ShowActiveEquip({Entry(EXTRA_LARGE_REPAIR_KIT, 255)}), EXTRA_LARGE_REPAIR_KIT);
    EXPECT_EQ(equip->ShowActiveEquip({Entry(EXTRA_LARGE_REPAIR_KIT, 255)}), EXTRA_LARGE_REPAIR_KIT);
    EXPECT_TRUE(equip->GetIconRow()->GetChildren().empty()) << "a one-shot consumable has no icon of its own";
}

TEST_F(VehicleMarkers, DamagedDevicesFadeInAndOutAndARepairTurnsTheFadeGreen)
{
    const ArenaVehicleInfo* info = arena->GetVehicleInfo(kEnemy);
    const RefPtr<UIEnemyDamagedModules> row =
        Pelma::MakeRef<UIEnemyDamagedModules>(info, Pelma::Rect(), 0.0f, UIBox::GROW_HCENTER, UIBox::GROW_UP,
                                              UIBox::FILL_IN_ORDER, UIHorizontalBox::ALIGNMENT_CENTER, true, true);
    screen->AddControl(row.Get());

    // Left track destroyed, right track damaged, and an index that the vehicle does not have.
    row->ShowDamageInfo({EXTRA_RIGHT_TRACK, 200, EXTRA_ENGINE}, {EXTRA_LEFT_TRACK}, kEnemy);
    ASSERT_EQ(row->GetChildren().size(), 2u) << "one icon for both tracks, and the engine";
    const Pelma::UIControl* tracks = row->GetIcon(EXTRA_LEFT_TRACK);
    EXPECT_EQ(tracks->GetBackground()->GetSprite(), row->GetBrokenSprite());
    EXPECT_EQ(row->GetIcon(EXTRA_ENGINE)->GetBackground()->GetSprite(), row->GetDamagedSprite());
    EXPECT_EQ(row->GetState(EXTRA_ENGINE), UIEnemyDamagedModules::ICON_FADING_IN);
    Advance(1.1f);
    EXPECT_EQ(row->GetState(EXTRA_ENGINE), UIEnemyDamagedModules::ICON_SHOWN);

    row->ShowDamageInfo({}, {EXTRA_LEFT_TRACK}, kEnemy);
    EXPECT_EQ(row->GetState(EXTRA_ENGINE), UIEnemyDamagedModules::ICON_FADING_OUT);
    Advance(0.5f);
    // The engine is half a second into its ordinary fade when this call turns it green and starts
    // the fade anew at full alpha. From here it lasts 3 s: it still runs after 2.0 s and is over
    // after 3.1 s, when the icon leaves the row.
    row->ShowExtra();
    EXPECT_EQ(row->GetIcon(EXTRA_ENGINE)->GetBackground()->GetColor(), Color(0.1f, 1.0f, 0.1f, 1.0f))
        << "mended, from full colour";
    Advance(2.0f);
    EXPECT_EQ(row->GetState(EXTRA_ENGINE), UIEnemyDamagedModules::ICON_FADING_OUT) << "green for 3 s";
    Advance(1.1f);
    EXPECT_EQ(row->GetState(EXTRA_ENGINE), UIEnemyDamagedModules::ICON_HIDDEN);
    EXPECT_EQ(row->GetIcon(EXTRA_ENGINE)->GetParent(), nullptr);

    row->ShowDamageInfo({}, {}, kEnemy);
    Advance(0.5f);
    // The track comes back while its icon is still fading out. The fade in starts over from alpha
    // 0, not from the alpha reached so far, and the sprite changes from broken to damaged to match
    // the new list.
    row->ShowDamageInfo({EXTRA_LEFT_TRACK}, {}, kEnemy);
    EXPECT_EQ(row->GetState(EXTRA_LEFT_TRACK), UIEnemyDamagedModules::ICON_FADING_IN) << "listed again while fading";
    EXPECT_EQ(tracks->GetBackground()->GetColor().a, 0.0f) << "from transparent";
    EXPECT_EQ(tracks->GetBackground()->GetSprite(), row->GetDamagedSprite());
}

TEST_F(VehicleMarkers, TheVehiclePictureStandsRightOfTheMiddleAndTheLevelInIt)
{
    // The flags are added before the marker is made, so its first layout already contains the
    // picture and the level.
    GameOptions::Instance()
        ->GetMarkerOptions()
        ->currentSettings.GetMarkerSettings(MARKER_TYPE_ENEMY, MARKER_MODE_STANDARD)
        .flags |= VehicleMarkerSettings::ICON | VehicleMarkerSettings::LEVEL;
    const RefPtr<VehicleUIObjectMarker> marker = MakeMarker();
    const UIControl* row = marker->GetIconRow();
    const UIControl* vehicle = marker->GetVehicleIcon();
    ASSERT_NE(vehicle->GetBackground()->GetSprite(), nullptr);
    ASSERT_EQ(vehicle->GetParent(), row);
    // The position refers to the pivot point, so taking the pivot away gives the left edge, and
    // half the width from there is the middle. Icons with different pivots can then be compared.
    const auto middleOf = [](const UIControl* icon) {
        return icon->GetPosition().x - icon->GetPivotPoint().x + icon->GetSize().x / 2.0f;
    };
    // A picture that fills its frame: 15.42 - 2.41, in whole units.
    EXPECT_FLOAT_EQ(middleOf(vehicle) - row->GetSize().x / 2.0f, 13.0f);
    ASSERT_EQ(marker->GetLevelIcon()->GetParent(), row);
    EXPECT_FLOAT_EQ(middleOf(marker->GetLevelIcon()), row->GetSize().x / 2.0f);
}

TEST_F(VehicleMarkers, EachDamagedDeviceShowsItsOwnPictureAndTheRadioNone)
{
    const RefPtr<UIEnemyDamagedModules> row = Pelma::MakeRef<UIEnemyDamagedModules>(
        arena->GetVehicleInfo(kEnemy), Pelma::Rect(), 0.0f, UIBox::GROW_HCENTER, UIBox::GROW_UP, UIBox::FILL_IN_ORDER,
        UIHorizontalBox::ALIGNMENT_CENTER, true, true);
    screen->AddControl(row.Get());
    row->ShowDamageInfo({EXTRA_GUN, EXTRA_RADIO, EXTRA_RIGHT_TRACK}, {}, kEnemy);
    // The tag of each child holds its device kind, so the pairs tie a picture to its device. The
    // right track appears under the left track's kind with frame 3, the radio adds no child, and
    // the order in the row is left open.
    std::vector<std::pair<int, int>> shown;
    for (const auto& child : row->GetChildren())
    {
        shown.emplace_back(child->GetTag(), child->GetBackground()->GetFrame());
    }
    EXPECT_THAT(shown, ::testing::UnorderedElementsAre(std::pair(EXTRA_GUN, 4), std::pair(EXTRA_LEFT_TRACK, 3)));
    const std::vector<std::pair<int, int>> frames = {
        {EXTRA_ENGINE, 0}, {EXTRA_AMMO_BAY, 1},       {EXTRA_FUEL_TANK, 2},       {EXTRA_LEFT_TRACK, 3},
        {EXTRA_GUN, 4},    {EXTRA_TURRET_ROTATOR, 5}, {EXTRA_SURVEYING_DEVICE, 6}};
    for (const auto& [kind, frame] : frames)
    {
        // Most of these kinds are not on display at this point. GetIcon still finds them, as the
        // row keeps an icon for a kind whether or not it is shown, and gives null for the radio,
        // which has none.
        ASSERT_NE(row->GetIcon(kind), nullptr) << kind;
        EXPECT_EQ(row->GetIcon(kind)->GetBackground()->GetFrame(), frame) << kind;
    }
    EXPECT_EQ(row->GetIcon(EXTRA_RADIO), nullptr);
}

TEST_F(VehicleMarkers, AnExtinguisherPutsTheMarkersFireOutAndARepairKitMendsItsDevices)
{
    BattleUILayer* layer = MakeLayer();
    layer->GetUIObjectForId(arena.Get(), kEnemy);
    VehicleUIObject* enemy = layer->FindVehicleUIObject(kEnemy);
    enemy->ShowDamagedModules(true);
    EXPECT_EQ(enemy->GetDamagedModules()->GetParent(), enemy->GetBox());
    enemy->ShowDamageInfo({EXTRA_GUN}, {});
    enemy->OnFireStarted();
    // Lets the gun's icon finish fading in. The empty lists that follow set it fading out, so it
    // is in that state when the consumable is reported and can be turned green.
    Advance(1.1f);
    enemy->ShowDamageInfo({}, {});
    // This one entry, a one-shot use in state 3, reaches two parts of the column: the marker's
    // fire icon turns white and the fading gun icon turns green.
    enemy->ShowActiveEquip({Entry(EXTRA_LARGE_RECOVER_KIT + 3, 3)});
    EXPECT_EQ(enemy->GetMarker()->GetFireIcon()->GetBackground()->GetColor(), Color::White) << "put out";
    EXPECT_EQ(enemy->GetDamagedModules()->GetIcon(EXTRA_GUN)->GetBackground()->GetColor(),
              Color(0.1f, 1.0f, 0.1f, 1.0f));

    enemy->OnVehicleDeath();
    EXPECT_EQ(enemy->GetActiveEquip(), nullptr) << "a wreck runs no consumables";
    // The device row is taken out of the column but still exists, unlike the consumables, whose
    // getter now gives null.
    EXPECT_EQ(enemy->GetDamagedModules()->GetParent(), nullptr);
}
} // namespace
