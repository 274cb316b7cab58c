#pragma once

#include "Classes/Battle/Camera/PostMortemListener.h"
#include "Classes/Battle/Logic/ClientArena.h"
#include "Classes/Battle/Logic/GameLogicAware.h"
#include "Classes/Battle/Logic/VehiclesInBattle.h"
#include "Classes/Battle/Notifications/ChatCommandAnimatedControlProvider.h"
#include "Engine/Core/Base/RefPtr.h"
#include "Engine/Core/Math/AABBox2.h"
#include "Engine/Core/Math/Vector3.h"
#include "Engine/UI/Controls/UIStaticText.h"
#include "Engine/UI/UIControl.h"

#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

class ChatCommandAnimationManager;
class GameOptions;

/// Told the name of the minimap's square where the followed vehicle is.
class PlayerPositionOnMinimapListener
{
public:
    virtual void OnPlayerCoordTextUpdate(const std::wstring& square) = 0;

protected:
    ~PlayerPositionOnMinimapListener() = default;
};

/// The HUD's text of the square where the followed vehicle is.
class UIMinimapSquareLabel final : public Pelma::UIStaticText, public PlayerPositionOnMinimapListener
{
public:
    using UIStaticText::UIStaticText;
    void OnPlayerCoordTextUpdate(const std::wstring& square) override { SetText(square); }

private:
    ~UIMinimapSquareLabel() override = default;
};

/// The short flash over the first enemy the player sees.
class FirstEncounterAnimation final : public Pelma::UIControl
{
public:
    FirstEncounterAnimation();
    void StartAnimation();

private:
    ~FirstEncounterAnimation() override = default;
    void OnAnimationEnd();
};

/// The battle's map in a corner of the HUD: a mark for every vehicle the player knows of, the player's own vehicle as
/// an arrow, the camera's look, the spawn areas, the base flag and the names of its squares along the edges.
class UIMinimap final : public Pelma::UIControl,
                        public ClientArenaDelegate,
                        public VehiclePresenceDelegate,
                        public FarPositionsUpdateDelegate,
                        public PostMortemListener,
                        public GameLogicAware,
                        public ChatCommandAnimatedControlProvider
{
public:
    /// A tag of the children that stay upright when the map turns.
    static constexpr int kUprightTag = 1;
    static constexpr int kSquares = 6;
    static constexpr float kNearLeave = 450.0f;
    static constexpr float kRefreshSeconds = 1.0f;
    /// The mapping of every map, by its server name.
    static constexpr char kMappingFile[] = "~res:/minimaps.yaml";

    /// `position` is the top left corner; `allySpawn` the ally spawn area with index 1, or an empty box.
    UIMinimap(const Pelma::Vector2& position, const Pelma::AABBox2& allySpawn, const std::string& mapName);

    void SetAlwaysOnScreenEnabled(bool enabled);
    void ParseMappingToBigMap();
    /// World ground position to the minimap's own.
    Pelma::Vector2 MapPosition(const Pelma::Vector2& world) const;
    /// "A1" at the top left to "F6" at the bottom right; outside the map, the nearest square.
    std::wstring SquareName(const Pelma::Vector2& onMinimap) const;

    void SetBaseFlag(const Pelma::Vector2& position);
    Pelma::UIControl* CreateAndPlaceMarker(const std::string& sprite, int frame, const Pelma::Vector2& position);
    void AddAlliesSpawnArea(int index, const Pelma::AABBox2& box);
    void AddEnemySpwanArea(int index, const Pelma::AABBox2& box);
    void AddCustomMarker(const Pelma::Vector3& position, Pelma::UIControl* control);
    void RemoveCustomMarker(Pelma::UIControl* control);
    void SetDebugDraw(bool enabled, bool hierarchic = false) override;
    void SetRespawnIsAlwaysAtBottom(bool atBottom);
    void ResetMapSquareLabels();
    void OnDevOptionsChanged(const GameOptions* options);
    void SetPlayerPositionListener(PlayerPositionOnMinimapListener* listener) { positionListener = listener; }

    void Update(float timeElapsed) override;

    void OnVehicleEnterWorld(VehicleGameLogic* vehicle) override;
    void OnVehicleLeaveWorld(VehicleGameLogic* vehicle) override;
    void OnVehicleKilled(const ArenaVehicleInfo* victim, const ArenaVehicleInfo* killer, std::uint8_t reason,
                         bool live) override;
    void OnTeamKiller(const ArenaVehicleInfo* info, bool live) override;
    void OnBasePointsUpdated(const BasePointsInfo* info, bool live) override;
    void OnFarPositionsUpdated(const std::map<std::uint32_t, Pelma::Vector2>& positions) override;
    void OnPostMortem(bool /*on*/) override {}
    void OnChoosenInPostMortem(int chosenVehicleId, int previousVehicleId) override;
    Pelma::UIControl* GetChatCommandAnimatedControl(int vehicleId) override;

    float GetRespawnAtBottomAngle() const { return respawnAtBottomAngle; }
    /// Null while the vehicle has none.
    Pelma::UIControl* GetMarker(int vehicleId) const;
    Pelma::UIControl* GetLookDirection() const { return lookDirection.Get(); }
    Pelma::UIControl* GetBaseFlag() const { return baseFlag.Get(); }
    FirstEncounterAnimation* GetFirstEncounter() const { return firstEncounter.Get(); }
    const std::vector<Pelma::RefPtr<Pelma::UIStaticText>>& GetSquareLabels() const { return squareLabels; }

    using GameLogicAware::SetGameLogic;

protected:
    void OnGameLogicComes() override;
    void OnGameLogicLeaves() override;
    void OnGameLogicChange(GameLogicFacade* facade) override;

private:
    struct Entry
    {
        Pelma::RefPtr<Pelma::UIControl> marker;
        VehicleGameLogic* vehicle = nullptr;
    };

    ~UIMinimap() override;

    void AddPlayerControls();
    Pelma::RefPtr<Pelma::UIControl> CreateMarker(const ArenaVehicleInfo* info);
    void ShowMarker(Pelma::UIControl* marker);
    void OnTankDeathAnimationEnd(Pelma::BaseObject* caller, void* userData, void* callerData);
    static Pelma::Vector2 Ground(const VehicleGameLogic* vehicle);
    void Refresh();

    std::string mapName;
    float offsetX = 0.0f;
    float offsetY = 0.0f;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    float respawnAtBottomAngle = 0.0f;
    std::map<std::int32_t, Entry> entries;
    Pelma::RefPtr<Pelma::UIControl> lookDirection;
    /// The minimap's own rectangle, which cuts the look direction at the picture's edge.
    Pelma::RefPtr<Pelma::UIControl> lookDirectionClip;
    Pelma::RefPtr<Pelma::UIControl> playerChatAnchor;
    Pelma::RefPtr<Pelma::UIControl> baseFlag;
    std::list<Pelma::RefPtr<Pelma::UIControl>> customMarkers;
    std::vector<Pelma::RefPtr<Pelma::UIStaticText>> squareLabels;
    bool labelsVisible = true;
    float refreshCountdown = 0.0f;
    std::int32_t chosenVehicleId = 0;
    Pelma::RefPtr<FirstEncounterAnimation> firstEncounter;
    std::unique_ptr<ChatCommandAnimationManager> chatAnimations;
    PlayerPositionOnMinimapListener* positionListener = nullptr;
    VehiclesInBattle* vehicles = nullptr;
    ClientArena* arena = nullptr;
};
