/*
 * Runs the on-screen column of one vehicle and, for an enemy, the tag that points to it.
 * Set3dPosition stores the marker point, which Place projects for the column and UpdateUnitPosTag
 * hands to the tag. Events of health, hits, fire and death pass through here to the marker, while
 * this class itself decides which controls hang in the column or on the layer. It holds references
 * to its controls, so they can leave the screen and return without being rebuilt. The constructor
 * registers it with two option sets, and the destructor must undo that.
 */
#include "Classes/Battle/HUD/VehicleUIObject.h"

#include "Classes/Battle/Camera/GameCamera.h"
#include "Classes/Battle/Ground/PlayerController.h"
#include "Classes/Battle/HUD/BattleUILayer.h"
#include "Classes/Battle/HUD/UIActiveEquip.h"
#include "Classes/Battle/HUD/UIEnemyDamagedModules.h"
#include "Classes/Battle/HUD/UnitPosTag.h"
#include "Classes/Battle/HUD/VehicleUIObjectMarker.h"
#include "Classes/Battle/Logic/BattleEvents.h"
#include "Classes/Battle/Logic/ClientArena.h"
#include "Classes/Battle/Logic/GameLogicFacade.h"
#include "Classes/Battle/Scene/GameScene.h"
#include "Classes/Common/Items/Extras/EntityExtra.h"
#include "Classes/Options/GameOptions.h"
#include "Classes/UICommon/Layout/UIVerticalBox.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/Scene/Camera.h"

using Pelma::Vector2;
using Pelma::Vector3;

namespace
{
// Accepts null and controls without a parent, so callers need not know whether the control is on
// screen.
void Detach(Pelma::UIControl* control)
{
    if (control != nullptr && control->GetParent() != nullptr)
    {
        control->GetParent()->RemoveControl(control);
    }
}
} // namespace

VehicleUIObject::VehicleUIObject(ClientArena* arena, const ArenaVehicleInfo* info, int id, BattleUILayer* owner,
                                 const Vector2& notificationSize)
    : BattleUIObject(id)
    , layer(owner)
{
    // The spacer has no width and half the notification's height: a notification 40 high reserves
    // 20.
    spacer = Pelma::MakeRef<Pelma::UIControl>(Pelma::Rect(0.0f, 0.0f, 0.0f, notificationSize.y / 2.0f));
    spacer->SetName("notificationSpace");
    spacer->SetInputEnabled(false);
    box = Pelma::MakeRef<UIVerticalBox>(Pelma::Rect(), 1.0f, UIBox::GROW_HCENTER, UIBox::GROW_UP, UIBox::FILL_REVERSED,
                                        UIVerticalBox::ALIGNMENT_CENTER, true, true);
    box->SetName("vehicle" + std::to_string(id));
    box->SetInputEnabled(false);
    // The marker has to exist before SetTeamKillerFlag below, which uses it unchecked, and it
    // enters the column ahead of the equipment and the spacer.
    CreateMarker(arena, info);
    // Without info or an arena no tag is made, although CreateMarker then still treats the vehicle
    // as an enemy.
    const bool enemy = info != nullptr && arena != nullptr && info->team != arena->GetPlayerTeamId();
    if (enemy && (layer == nullptr || !layer->IsTutorial()))
    {
        positionTag = Pelma::MakeRef<UnitPosTag>();
    }
    // The clock looks up gameLogic at each call instead of capturing it, so it follows a game
    // logic that comes or goes later and reads 0.0 while there is none.
    activeEquip = Pelma::MakeRef<UIActiveEquip>(Pelma::Rect(0.0f, 0.0f, 100.0f, 24.0f), [this] {
        return gameLogic != nullptr ? gameLogic->GetServerTime() : 0.0;
    });
    box->AddControl(activeEquip.Get());
    box->AddControl(spacer.Get());
    // The row is created here but stays out of the column until ShowDamagedModules inserts it.
    damagedModules =
        Pelma::MakeRef<UIEnemyDamagedModules>(info, Pelma::Rect(), 0.0f, UIBox::GROW_HCENTER, UIBox::GROW_UP,
                                              UIBox::FILL_IN_ORDER, UIHorizontalBox::ALIGNMENT_CENTER, true, true);
    SetTeamKillerFlag(info != nullptr && info->isTeamKiller);
    if (GameOptions* options = GameOptions::Instance())
    {
        options->GetPlayerOptions()->AddDelegate(this);
        options->GetMarkerOptions()->AddDelegate(this);
    }
}

VehicleUIObject::~VehicleUIObject()
{
    // The option sets hold this object as a delegate, so it must leave both lists before it is
    // gone.
    if (GameOptions* options = GameOptions::Instance())
    {
        options->GetPlayerOptions()->RemoveDelegate(this);
        options->GetMarkerOptions()->RemoveDelegate(this);
    }
    SetGameLogic(nullptr);
    DropPositionTag();
    // The layer was given this object as the source of the column's draw order, so the column must
    // not stay there after it.
    Detach(box.Get());
}

void VehicleUIObject::CreateMarker(ClientArena* arena, const ArenaVehicleInfo* info)
{
    std::wstring name;
    if (info != nullptr)
    {
        // Byte for byte, as the server names its players.
        for (const char c : info->playerName)
        {
            // The step through unsigned char keeps bytes above 127 positive: 0xE9 becomes 233,
            // where a signed char would widen to a negative value or a huge one.
            name.push_back(static_cast<wchar_t>(static_cast<unsigned char>(c)));
        }
    }
    const std::int32_t playerTeam = arena != nullptr ? arena->GetPlayerTeamId() : 0;
    const bool ally = info != nullptr && info->team == playerTeam;
    if (!ally && layer != nullptr && layer->IsTutorial())
    {
        name = Pelma::LocalizationSystem::GetLocalizedString(std::string_view("#battle_tutorial:enemy_name"));
    }
    const ArenaVehicleInfo* own = arena != nullptr ? arena->GetVehicleInfo(arena->GetPlayerVehicleId()) : nullptr;
    // A prebattleId of 0 means no squad, so two vehicles that both have 0 are not squad mates.
    const bool squadMate =
        info != nullptr && own != nullptr && info->prebattleId != 0 && info->prebattleId == own->prebattleId;
    team = ally ? TEAM_OWN : TEAM_ENEMY;
    marker = Pelma::MakeRef<VehicleUIObjectMarker>(info != nullptr ? info->vehicleDescr.Get() : nullptr, name, team,
                                                   squadMate);
    marker->SetInputEnabled(false);
    marker->SetVehicleAlive(vehicleAlive);
    marker->SetCrewAlive(crewAlive);
    box->AddControl(marker.Get());
}

void VehicleUIObject::StartVisual()
{
    // The tag becomes a sibling of the layer, just above it, not a child. A vehicle with no health
    // left gets none, and the parent check makes a repeated call harmless.
    if (currentHealth != 0 && positionTag && layer != nullptr && layer->GetParent() != nullptr &&
        positionTag->GetParent() == nullptr)
    {
        layer->GetParent()->InsertChildAbove(positionTag.Get(), layer);
    }
    if (layer != nullptr && box->GetParent() == nullptr)
    {
        layer->AddControlWithOrder(box.Get(), this, false);
    }
    BattleUIObject::StartVisual();
}

void VehicleUIObject::StopVisual()
{
    OnFireStopped();
    Detach(positionTag.Get());
    if (layer != nullptr && box->GetParent() == layer)
    {
        layer->RemoveControl(box.Get());
    }
    BattleUIObject::StopVisual();
}

void VehicleUIObject::Update(GameScene* scene, float /*timeElapsed*/)
{
    if (scene != nullptr && scene->GetCamera() != nullptr)
    {
        Place(*scene->GetCamera());
    }
}

void VehicleUIObject::Place(const Pelma::Camera& camera)
{
    if (layer == nullptr)
    {
        return;
    }
    // A negative dot product means the point is behind the plane of the camera: an offset of (0,
    // 0, -5) against a direction of (0, 0, 1) gives -5. The column is then removed, and its
    // position and order keep their last values.
    if ((position - camera.GetPosition()).DotProduct(camera.GetDirection()) < 0.0f)
    {
        if (box->GetParent() == layer)
        {
            layer->RemoveControl(box.Get());
        }
        return;
    }
    if (box->GetParent() == nullptr)
    {
        layer->AddControlWithOrder(box.Get(), this, false);
    }
    Vector2 onScreen;
    camera.GetOnScreenPosition(position, layer->GetViewport(), onScreen);
    box->SetPosition(onScreen);
    // The square is enough for sorting: an offset of (3, 4, 0) gives 25.
    order = (position - camera.GetPosition()).SquareLength();
}

void VehicleUIObject::UpdateUnitPosTag(GameScene* scene)
{
    if (!positionTag)
    {
        return;
    }
    if (gameLogic != nullptr && gameLogic->battleEvents->AreControlsHidden())
    {
        // Hidden controls end the tag for good, since the constructor is the only place that makes
        // one.
        DropPositionTag();
        return;
    }
    if (scene != nullptr && layer != nullptr)
    {
        positionTag->CalcUnitLocation(scene->GetCamera(), position, layer->GetViewport());
    }
}

void VehicleUIObject::DropPositionTag()
{
    Detach(positionTag.Get());
    positionTag = nullptr;
}

void VehicleUIObject::InitCurrentHealth(int current)
{
    // The starting value is set without animation, so joining a battle shows no damage number;
    // OnHealthChanged animates.
    BattleUIObject::InitCurrentHealth(current);
    marker->ChangeHealth(current, false);
}

void VehicleUIObject::OnHealthChanged(int newHealth, int oldHealth)
{
    BattleUIObject::OnHealthChanged(newHealth, oldHealth);
    marker->ChangeHealth(newHealth, true);
}

void VehicleUIObject::OnHit()
{
    marker->PlayHitAnimation();
}

void VehicleUIObject::OnRicochet()
{
    marker->PlayRicochetAnimation();
}

void VehicleUIObject::OnFireStarted()
{
    marker->PlayFireAnimation();
}

void VehicleUIObject::OnFireStopped()
{
    marker->StopFireAnimation(false);
}

void VehicleUIObject::OnAmmoBang()
{
    marker->PlayAmmoBangAnimation();
}

void VehicleUIObject::SetTeamKillerFlag(bool teamKiller)
{
    BattleUIObject::SetTeamKillerFlag(teamKiller);
    marker->SetTeamKiller(teamKiller);
}

void VehicleUIObject::OnVehicleDeath()
{
    BattleUIObject::OnVehicleDeath();
    marker->SetVehicleAlive(false);
    DropPositionTag();
    HideDamagedModules();
    Detach(activeEquip.Get());
    // From here on activeEquip is null, which ShowActiveEquip checks for. The death of the crew
    // alone keeps it.
    activeEquip = nullptr;
    Relayout();
}

void VehicleUIObject::OnCrewDeath()
{
    BattleUIObject::OnCrewDeath();
    marker->SetCrewAlive(false);
    DropPositionTag();
    HideDamagedModules();
}

void VehicleUIObject::OnDevOptionsChanged()
{
    marker->OnDevOptionsChanged();
    if (positionTag)
    {
        positionTag->OnDevOptionsChanged();
    }
}

void VehicleUIObject::OnMarkerOptionsChanged()
{
    marker->OnMarkerOptionsChanged();
    Relayout();
}

void VehicleUIObject::OnPlayerOptionsChanged()
{
    if (team != TEAM_ENEMY || GameOptions::Instance() == nullptr)
    {
        return;
    }
    switch (GameOptions::Instance()->GetPlayerOptions()->damagedModulesDisplay)
    {
    case PlayerOptions::DAMAGED_MODULES_ALWAYS:
        ShowDamagedModules(true);
        break;
    case PlayerOptions::DAMAGED_MODULES_BY_AIM:
    case PlayerOptions::DAMAGED_MODULES_AUTOAIM:
    {
        // Both aim modes look at what is under the aim at the moment of this call; with no player
        // or no aimed vehicle the row is hidden.
        const PlayerController* player = PlayerController::Instance();
        const VehicleGameLogic* aimed = player != nullptr ? player->GetObjectUnderCameraAim().vehicle : nullptr;
        ShowDamagedModules(aimed != nullptr && aimed->GetEntityId() == vehicleId);
        break;
    }
    default:
        ShowDamagedModules(false);
        break;
    }
}

void VehicleUIObject::ShowDamageInfo(const std::vector<std::uint8_t>& critical,
                                     const std::vector<std::uint8_t>& destroyed)
{
    damagedModules->ShowDamageInfo(critical, destroyed, vehicleId);
    Relayout();
}

void VehicleUIObject::ShowActiveEquip(const std::vector<EquipmentStateInfo>& equipment)
{
    // The result is read as an extra's type below; without the control it is 0.
    const int used = activeEquip ? activeEquip->ShowActiveEquip(equipment) : 0;
    const auto type = static_cast<eExtrasTypes>(used);
    const bool largeRecoverKit = EntityExtra::IsExtraTypeLargeRecoverKit(type);
    // 36 and 37 follow the extinguishers' run, 59 the repair kit's: those consumables act alike.
    if (EntityExtra::IsExtraTypeHandExtinguisher(type) || largeRecoverKit || used == 36 || used == 37)
    {
        marker->StopFireAnimation(true);
    }
    // The two tests overlap: 37 stops the fire and shows the extra, while 36 is listed only above
    // and 59 only here.
    if (largeRecoverKit || EntityExtra::IsExtraTypeLargeRepairKit(type) || used == 37 || used == 59)
    {
        damagedModules->ShowExtra();
    }
    Relayout();
}

void VehicleUIObject::ShowDamagedModules(bool show)
{
    if (!show)
    {
        HideDamagedModules();
        return;
    }
    // A dead vehicle returns before the flag is touched, so a late option change cannot bring the
    // row back.
    if (!vehicleAlive)
    {
        return;
    }
    // The flag on the row records whether it is in the column; testing it first keeps the row from
    // being inserted twice.
    if (!damagedModules->shown)
    {
        box->InsertChildBelow(damagedModules.Get(), spacer.Get());
        Relayout();
    }
    damagedModules->shown = true;
}

void VehicleUIObject::HideDamagedModules()
{
    if (damagedModules->shown)
    {
        Detach(damagedModules.Get());
        Relayout();
    }
    damagedModules->shown = false;
}

bool VehicleUIObject::AreDamagedModulesShown() const
{
    return damagedModules->shown;
}

void VehicleUIObject::Relayout()
{
    box->Invalidate();
}

void VehicleUIObject::OnHidePlayerControls()
{
    HideDamagedModules();
}

void VehicleUIObject::OnGameLogicComes()
{
    // gameLogic must already be set here and still be set in OnGameLogicLeaves, as both use it
    // unchecked. The removal there has to name the same object and method as this call.
    gameLogic->battleEvents->AddEvent(BattleEvents::EVENT_HIDE_PLAYER_CONTROLS,
                                      {this, &VehicleUIObject::OnHidePlayerControls});
}

void VehicleUIObject::OnGameLogicLeaves()
{
    gameLogic->battleEvents->RemoveEvent(BattleEvents::EVENT_HIDE_PLAYER_CONTROLS,
                                         {this, &VehicleUIObject::OnHidePlayerControls});
}
