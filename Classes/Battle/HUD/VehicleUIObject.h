#pragma once

#include "Classes/Battle/HUD/BattleUIObject.h"
#include "Classes/Battle/HUD/DrawOrderInUIScreen.h"
#include "Classes/Options/Player/MarkerOptions.h"
#include "Classes/Options/Player/PlayerOptions.h"
#include "Engine/Core/Base/RefPtr.h"
#include "Engine/Core/Math/Vector2.h"

#include <cstdint>
#include <vector>

class ArenaVehicleInfo;
class BattleUILayer;
class UIActiveEquip;
class UIEnemyDamagedModules;
class ClientArena;
class UIVerticalBox;
class UnitPosTag;
class VehicleUIObjectMarker;
struct EquipmentStateInfo;

namespace Pelma
{
class Camera;
class UIControl;
} // namespace Pelma

/// Every vehicle but the player's: a column over the vehicle of its marker, the consumables it runs, the devices it
/// has lost and room for a chat-command notification; for an enemy also the tag that points to it from the edge of
/// the view while it is out of sight. Nearer columns are drawn over farther ones.
class VehicleUIObject final : public BattleUIObject,
                              public DrawOrderInUIScreen,
                              public PlayerOptionsDelegate,
                              public MarkerOptionsDelegate
{
public:
    VehicleUIObject(ClientArena* arena, const ArenaVehicleInfo* info, int vehicleId, BattleUILayer* layer,
                    const Pelma::Vector2& notificationSize);

    /// Device indices of the vehicle's descriptor that are damaged, and those that are destroyed.
    void ShowDamageInfo(const std::vector<std::uint8_t>& critical, const std::vector<std::uint8_t>& destroyed);
    void ShowActiveEquip(const std::vector<EquipmentStateInfo>& equipment);
    /// A dead vehicle shows none.
    void ShowDamagedModules(bool show);
    /// The squared distance of the marker point from the camera.
    float Order() const override { return order; }

    void StartVisual() override;
    void StopVisual() override;
    void InitCurrentHealth(int current) override;
    void OnHealthChanged(int newHealth, int oldHealth) override;
    void Set3dPosition(const Pelma::Vector3& point) override { position = point; }
    void UpdateUnitPosTag(GameScene* scene) override;
    void Update(GameScene* scene, float timeElapsed) override;
    /// Puts the column over the marker point as `camera` shows it, or takes it away while the point is behind.
    void Place(const Pelma::Camera& camera);
    void OnHit() override;
    void OnRicochet() override;
    void OnVehicleDeath() override;
    void OnCrewDeath() override;
    void OnFireStarted() override;
    void OnFireStopped() override;
    void OnAmmoBang() override;
    void SetTeamKillerFlag(bool teamKiller) override;
    void OnDevOptionsChanged() override;
    void OnMarkerOptionsChanged() override;
    void OnPlayerOptionsChanged() override;

    UIVerticalBox* GetBox() const { return box.Get(); }
    Pelma::UIControl* GetSpacer() const { return spacer.Get(); }
    VehicleUIObjectMarker* GetMarker() const { return marker.Get(); }
    /// Null for allies, in the tutorial, and once the vehicle or its crew died.
    UnitPosTag* GetPositionTag() const { return positionTag.Get(); }
    /// Null once the vehicle died.
    UIActiveEquip* GetActiveEquip() const { return activeEquip.Get(); }
    UIEnemyDamagedModules* GetDamagedModules() const { return damagedModules.Get(); }
    /// Whether the row of damaged devices is in the column.
    bool AreDamagedModulesShown() const;
    const Pelma::Vector3& GetPosition() const { return position; }

protected:
    void OnGameLogicComes() override;
    void OnGameLogicLeaves() override;

private:
    ~VehicleUIObject() override;

    void CreateMarker(ClientArena* arena, const ArenaVehicleInfo* info);
    void DropPositionTag();
    void OnHidePlayerControls();
    void HideDamagedModules();
    void Relayout();

    BattleUILayer* layer = nullptr;
    Pelma::RefPtr<UIVerticalBox> box;
    Pelma::RefPtr<Pelma::UIControl> spacer;
    Pelma::RefPtr<VehicleUIObjectMarker> marker;
    Pelma::Vector3 position;
    float order = 0.0f;
    Pelma::RefPtr<UnitPosTag> positionTag;
    Pelma::RefPtr<UIActiveEquip> activeEquip;
    Pelma::RefPtr<UIEnemyDamagedModules> damagedModules;
};
