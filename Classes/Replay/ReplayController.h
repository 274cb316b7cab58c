#pragma once

#include "Classes/Battle/Ground/AimingPointProvider.h"
#include "Classes/Battle/Logic/InputController.h"
#include "Classes/Replay/ReplayEventListener.h"
#include "Engine/Core/Base/RefPtr.h"
#include "Libs/math/Vector3.h"

#include <cstdint>
#include <string>

class CameraController;
class GameCamera;
class ReplayFile;
class ServerConnection;

/// Plays a recorded battle back: the entity layer is fed from the file in place of the server, on the replay's own
/// clock, and the recorded player's camera, aim, camera mode and shots are replayed. At the end the replay's results
/// screen shows. One for the whole run of the program.
class ReplayController final : public InputController::OnPlayerShootListener,
                               public AimingPointProvider,
                               public ReplayEventListener
{
public:
    enum eMode : std::uint32_t
    {
        MODE_IDLE = 0,
        MODE_PLAYBACK = 2
    };

    static inline ReplayController* s_pInstance = nullptr;

    ReplayController();
    ~ReplayController();
    ReplayController(const ReplayController&) = delete;
    ReplayController& operator=(const ReplayController&) = delete;

    /// False, with nothing playing, when a replay plays already, there is no connection or the file does not open.
    bool startPlayback(const std::string& path);
    void stop();
    /// Every frame, after the network.
    void tick(float frameTime);
    /// The replayed battle's client is ready: its clock starts.
    void onClientReady() { clientReady = true; }

    std::uint32_t GetMode() const { return mode; }
    bool IsPlaying() const { return playing; }

    /// The battle screen's, while it shows a battle during playback; null otherwise.
    void SetCamera(GameCamera* newCamera);
    void SetCameraController(CameraController* controller) { cameraController = controller; }
    void SetInputController(InputController* controller);

    void GetAimingPoint(NQ::Vector3& point) override { point = aimingPoint; }
    void OnPlayerShoot() override {}

    // The records of what the recorded client did.
    void controlMode(int32_t newMode) override;
    void PlayAmmoButtonPressed(int32_t value) override;
    void arenaPeriod(uint32_t /*period*/) override {}
    void arenaLength(float /*seconds*/) override {}
    void gunMarker(const NQ::Vector3& /*vectorA*/, const NQ::Vector3& /*vectorB*/) override {}
    void turretYaw(float /*yaw*/) override {}
    void gunPitch(float /*pitch*/) override {}
    void fpsPingLag(int /*framesPerSecond*/, int /*pingMilliseconds*/, bool /*isLagging*/) override {}
    void setGunReloadTime(float /*time*/, float /*fullTime*/) override {}
    void setConsumableSlotCooldown(int32_t /*slot*/, float /*cooldown*/, bool /*flag*/) override {}
    void playerVehicleID(EntityID /*id*/) override {}
    void onBattleChatMessage(const std::string& /*text*/, bool /*flag*/) override {}

    /// Of the three candidates x, x + 360 and x - 360, the nearest to where the camera is turning.
    static float NearestXAngle(float recorded, float target);

    /// For the header of a recording: the battle's map (its server name) and the player's vehicle, named by the
    /// avatar once it is ready.
    std::string mapServerName;
    std::string playerVehicleName;

private:
    bool playSingleMessage(std::uint32_t index);
    void playCamera();
    /// So that entities do not glide across a jump in time.
    void resetClientFilters();
    void step(float frameTime);

    std::uint32_t mode = MODE_IDLE;
    bool playing = false;
    Pelma::RefPtr<ReplayFile> file;
    ServerConnection* connection = nullptr;
    bool clientReady = false;
    float playbackClock = 0.0f;
    std::uint32_t nextRecord = 0;
    GameCamera* camera = nullptr;
    CameraController* cameraController = nullptr;
    InputController* inputController = nullptr;
    std::int32_t appliedControlMode = -1;
    NQ::Vector3 aimingPoint{};
};
