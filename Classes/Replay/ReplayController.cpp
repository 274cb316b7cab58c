/*
 * Drives a replay from the frame loop. Each tick first moves the connection's message time ahead
 * of the client's clock, then plays the file's records, in order, whose time the playback clock
 * has reached. Camera records are applied here, while most others go to the message handler, which
 * was given this object when playback started. The two share the file's single cursor, which is
 * set anew before each record is played. Reaching the last record, or a failed seek, stops
 * playback and asks for the results screen.
 */
#include "Classes/Replay/ReplayController.h"

#include "Classes/Battle/Camera/CameraController.h"
#include "Classes/Battle/Camera/GameCamera.h"
#include "Classes/Common/ReplayFormat/ReplayRecord.h"
#include "Classes/Framework/Screens/ScreensFlow.h"
#include "Classes/NQ/NQApp.h"
#include "Classes/Replay/ReplayFile.h"
#include "Classes/Replay/ReplayMessageHandler.h"
#include "Classes/ScreenId.h"
#include "Classes/Utils/Diagnostics/FrameDataIOHelper.h"
#include "Engine/Core/Base/Logger.h"
#include "Engine/Core/Files/FilePath.h"
#include "Libs/connection/Filters/MovementFilter.h"
#include "Libs/connection/ServerConnection.h"
#include "Libs/connection/SmartServerConnection.h"
#include "Libs/connection_model/NQConnection.h"
#include "Libs/connection_model/NQEntity.h"

#include <cassert>
#include <cmath>

using Pelma::Logger;

namespace
{
/// A record at this time or later closes the recording.
constexpr float kEndOfRecording = 1e32f;
/// Ids from here on are no records of this client.
constexpr std::uint32_t kRecordKinds = 34;
/// The replayed server's clock keeps this far ahead of the client's.
constexpr double kServerLead = 0.1;
/// More replayed ticks than a frame could ever want: a clock that does not move must not hang the frame.
constexpr int kMaxTicksPerFrame = 10000;
} // namespace

ReplayController::ReplayController()
{
    assert(s_pInstance == nullptr && "ASSERTION FAILED: s_pInstance == NULL");
    s_pInstance = this;
}

ReplayController::~ReplayController()
{
    stop();
    // Takes this object out of the controller's listeners, which would otherwise keep a dangling
    // pointer to it. A registered controller must therefore still be alive here.
    SetInputController(nullptr);
    if (s_pInstance == this)
    {
        s_pInstance = nullptr;
    }
}

bool ReplayController::startPlayback(const std::string& path)
{
    if (mode != MODE_IDLE || playing)
    {
        return false;
    }
    // Every failure below has to put the mode back to idle, or the next call would be refused at
    // the check above.
    mode = MODE_PLAYBACK;
    if (ScreensFlow* flow = ScreensFlow::Instance())
    {
        flow->InitAfterLogin();
    }
    NQApp* app = NQApp::Instance();
    if (app == nullptr)
    {
        mode = MODE_IDLE;
        return false;
    }
    SmartServerConnection& server = app->GetServerConnection();
    if (!server.isOnline())
    {
        server.logOnTo("", "", "");
        server.onLoggedOn();
    }
    auto replay = Pelma::MakeRef<ReplayFile>(Pelma::FilePath(path));
    ReplayMessageHandler* handler = ReplayMessageHandler::s_instance;
    if (!replay->isOpen() || handler == nullptr)
    {
        Logger::Warning("ReplayController: %s is no replay that can be played", path);
        mode = MODE_IDLE;
        return false;
    }
    // The member is set only once the replay and the handler are known to be usable, so a failed
    // start leaves nothing to close.
    file = replay;
    connection = &server;
    handler->StartPlayback(file, *this);
    server.kv_replayPlaybackMode(true);
    playbackClock = 0.0f;
    nextRecord = 0;
    clientReady = false;
    // Matches neither recorded camera mode, 0 or 1, so the first one always counts as a change.
    appliedControlMode = -1;
    playing = true;
    return true;
}

void ReplayController::stop()
{
    if (!playing)
    {
        return;
    }
    // Cleared first, so that a nested call to stop() from the steps below returns at once.
    playing = false;
    if (const FrameDataIOHelper* frames = FrameDataIOHelper::Instance())
    {
        frames->Dump();
    }
    if (ReplayMessageHandler* handler = ReplayMessageHandler::s_instance)
    {
        handler->StopPlayback();
    }
    file.Reset();
    if (connection != nullptr)
    {
        connection->kv_replayPlaybackMode(false);
    }
    mode = MODE_IDLE;
    connection = nullptr;
}

void ReplayController::tick(float frameTime)
{
    if (connection == nullptr || !playing)
    {
        return;
    }
    step(frameTime);
}

void ReplayController::step(float frameTime)
{
    const double now = NQApp::Instance() != nullptr ? NQApp::Instance()->GetClientTime() : 0.0;
    // With the client at 12.0 s, ticks are replayed until the last message time reaches 12.1 s.
    // The count limits the loop if that time does not advance.
    for (int ticks = 0; connection->lastMessageTime() < now + kServerLead && ticks < kMaxTicksPerFrame; ++ticks)
    {
        connection->replayTimeHandler().kv_replayTickSync(now);
    }
    // Until the client is ready the clock stands at 0, so only records stamped 0 or earlier are
    // played.
    if (clientReady)
    {
        playbackClock += frameTime;
    }
    const std::uint32_t count = file->getMessageCount();
    while (nextRecord < count)
    {
        const float time = file->getMessageTime(nextRecord);
        if (time > playbackClock)
        {
            // The clock will not get this far, so the closing record has to end the playback
            // itself instead of being waited for.
            if (time >= kEndOfRecording)
            {
                nextRecord = count;
            }
            break;
        }
        // False has two meanings: the record must wait and is tried again next frame, or the seek
        // failed and nextRecord already equals count, which ends the replay just below.
        if (!playSingleMessage(nextRecord))
        {
            break;
        }
        ++nextRecord;
    }
    if (nextRecord == count)
    {
        // One past the end, so this block cannot run twice for the same replay. A file without
        // records gets here on its first tick.
        nextRecord = count + 1;
        if (ReplayMessageHandler* handler = ReplayMessageHandler::s_instance)
        {
            handler->playCustomEntitiesReset(false);
        }
        // Has to come before stop(), which clears the connection that the filters' reset
        // synchronises.
        resetClientFilters();
        stop();
        if (ScreensFlow* flow = ScreensFlow::Instance())
        {
            flow->RequestToShowScreen(SCREEN_REPLAY_RESULTS);
        }
    }
}

bool ReplayController::playSingleMessage(std::uint32_t index)
{
    const std::uint32_t id = file->getMessageId(index);
    // Unknown kinds are reported as played, so playback goes on past them.
    if (id >= kRecordKinds)
    {
        return true;
    }
    // Puts the cursor on the payload for whoever reads the record next. It also fails when the
    // payload would start at the very end of the body.
    if (!file->seekToMessage(index))
    {
        nextRecord = file->getMessageCount();
        return false;
    }
    switch (id)
    {
    case ON_CLIENT_READY:
        // The recording waits here until the replayed client has loaded. Then the clock restarts
        // at 0, because later records are timed from this moment; whatever it had gathered before
        // is dropped.
        if (!clientReady)
        {
            return false;
        }
        resetClientFilters();
        playbackClock = 0.0f;
        connection->kv_replaySyncLastMessageTime();
        break;
    case CLIENT_VERSION:
        break;
    case ON_UPDATE_CAMERA:
        playCamera();
        break;
    default:
        if (ReplayMessageHandler* handler = ReplayMessageHandler::s_instance)
        {
            handler->playMessage(index);
        }
        break;
    }
    return true;
}

// Keeps the camera from swinging the long way round. Recorded 350 with a target of 10 gives -10,
// which is 20 away instead of 340. On a tie the recorded angle stays: 0 against 180 returns 0.
float ReplayController::NearestXAngle(float recorded, float target)
{
    const float up = recorded + 360.0f;
    const float down = recorded - 360.0f;
    const float distance = std::fabs(recorded - target);
    if (std::fabs(up - target) < distance)
    {
        return up;
    }
    if (std::fabs(down - target) < distance)
    {
        return down;
    }
    return recorded;
}

// The fields must be read in the order x angle, y angle, aiming point. Leaving early with fields
// unread does no harm, since the next record sets the cursor itself.
void ReplayController::playCamera()
{
    // Outside a battle there is no camera to turn.
    if (camera == nullptr)
    {
        return;
    }
    const float x = NearestXAngle(file->read<float>(), camera->GetXAngleDest());
    const float y = file->read<float>();
    // Only the turning depends on this. Both angles are read beforehand in any case, so that the
    // cursor stands on the aiming point.
    if (camera->IsReplayCamera())
    {
        camera->SetXAngle(x, false);
        camera->SetYAngle(y, false);
    }
    aimingPoint = file->read<NQ::Vector3>();
}

void ReplayController::resetClientFilters()
{
    NQApp* app = NQApp::Instance();
    if (app == nullptr)
    {
        return;
    }
    app->calculateFrameTime(0.0f);
    if (connection != nullptr)
    {
        connection->kv_replaySyncLastMessageTime();
    }
    const double now = app->GetClientTime();
    app->GetConnection().entities().forEachEntityInWorld([now](NQEntity& entity) {
        MovementFilter* filter = entity.pFilter();
        double time = 0.0;
        SpaceID space{};
        EntityID vehicle{};
        NQ::Vector3 position{};
        NQ::Vector3 error{};
        Direction3D direction{};
        // Entities without a filter, or whose filter has had no input yet, are left as they are.
        if (filter == nullptr || !filter->getLastInput(time, space, vehicle, position, error, direction))
        {
            return;
        }
        // The last known input is fed back stamped with the current time, so the entity stays
        // where it was last reported and its filter holds no samples from before the jump.
        filter->reset(now);
        filter->input(now, space, vehicle, position, error, direction);
        filter->output(now, entity);
    });
}

void ReplayController::SetCamera(GameCamera* newCamera)
{
    camera = newCamera;
    if (camera != nullptr)
    {
        // Reflects only whether a replay is playing at this moment. A camera handed over before
        // playback starts is not marked, and playCamera() will not turn it.
        camera->SetReplayCamera(playing);
    }
}

void ReplayController::SetInputController(InputController* controller)
{
    // The old controller is dereferenced here, so it must be replaced or cleared before it is
    // destroyed.
    if (inputController != nullptr)
    {
        inputController->shootListeners.erase(this);
    }
    inputController = controller;
    if (inputController != nullptr)
    {
        inputController->shootListeners.insert(this);
    }
}

void ReplayController::controlMode(int32_t newMode)
{
    // Repeats are dropped: recorded modes 1, 1, 0 reach the camera controller as 1, then 0.
    if (newMode == appliedControlMode)
    {
        return;
    }
    appliedControlMode = newMode;
    // Outside a battle there is no camera controller to tell.
    if (playing && cameraController != nullptr)
    {
        cameraController->SetCameraMode(static_cast<GameCamera::Mode>(newMode));
    }
}

void ReplayController::PlayAmmoButtonPressed(int32_t /*value*/)
{
    if (playing && inputController != nullptr)
    {
        // The recorded shot goes through the input controller like a player's own. This object
        // listens for shots too, but its handler is empty, so nothing loops back.
        inputController->PlayerShoot();
    }
}
