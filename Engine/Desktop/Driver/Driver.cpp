/*
 * Lets a test play the game through commands that arrive as lines on a channel. RunUntilQuit waits
 * for a line until the next idle frame is due; Answer executes it under GameLock and sends back a
 * result or an error. The handlers for input pass it on and then call Step, which moves the game's
 * clock by hand and runs frames, while queries such as GetStatus and Find read what the last frame
 * left. `held` decides whether the clock and the idle frames go on between commands. The
 * application and the channel must outlive the driver, and Step throws until Launch has been
 * called.
 */
#include "Engine/Desktop/Driver/Driver.h"

#include "Engine/Application/Input/InputSystem.h"
#include "Engine/Application/SystemServices.h"
#include "Engine/Core/Base/ContentProblems.h"
#include "Engine/Core/Data/YamlParser.h"
#include "Engine/Core/Strings/UTF8Utils.h"
#include "Engine/Core/Threads/GameLock.h"
#include "Engine/Core/Time/SystemTimer.h"
#include "Engine/Desktop/DesktopApplication.h"
#include "Engine/Desktop/Driver/ControlQuery.h"
#include "Engine/Desktop/Driver/DriverChannel.h"
#include "Engine/Desktop/Input/KeyboardInput.h"
#include "Engine/Render/Gpu/Gpu.h"
#include "Engine/Render/Image.h"
#include "Engine/Render/RenderManager.h"
#include "Engine/Render/Text/TextBlock.h"
#include "Engine/Render/VirtualCoordinatesSystem.h"
#include "Engine/Services/LocalNotificationController.h"
#include "Engine/Sound/SoundSystem.h"
#include "Engine/UI/Screens/UIScreenManager.h"
#include "Engine/UI/UIControlHelpers.h"
#include "Engine/UI/UIControlSystem.h"

#include <SDL.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <map>
#include <thread>
#include <utility>

namespace Pelma
{
namespace
{
using State = HelperAppDelegate::State;

constexpr int kIdleFrameMilliseconds = 40;
// The least time that Step plays by default, so a step of zero seconds is still one frame of 16
// ms.
constexpr int kGestureFrameMilliseconds = 16;
/// Time that merely passes does so in longer frames, which are still short of the engine's limit.
constexpr int kLongFrameMilliseconds = 50;
/// A frame on the wall's clock plays no more than the engine lets one.
constexpr int kLongestRealFrameMilliseconds = int(SystemTimer::kMaxFrameDelta * 1000);
/// A control that slides in is given this many frames to come to rest before it is tapped.
constexpr int kFramesToRest = 120;
/// Far above the ids that the mouse uses.
constexpr int kFirstTouchId = 1'000'000;

// GetStatus reads this table backwards, from value to name, so a state the delegate can report
// needs a row here.
constexpr std::pair<std::string_view, State> kStates[] = {
    {"active", State::Active}, {"inactive", State::Inactive}, {"background", State::Background}};

constexpr std::pair<std::string_view, UIEvent::ePhase> kPhases[] = {{"down", UIEvent::PHASE_BEGAN},
                                                                    {"move", UIEvent::PHASE_DRAG},
                                                                    {"up", UIEvent::PHASE_ENDED},
                                                                    {"cancel", UIEvent::PHASE_CANCELLED}};

template <typename Value, size_t Count>
Value LookUp(const std::pair<std::string_view, Value> (&table)[Count], const std::string& name)
{
    for (const auto& [known, value] : table)
    {
        if (known == name)
        {
            return value;
        }
    }
    throw DriverError("\"" + name + "\" is not known here");
}

HelperAppDelegate::Payload ReadPayload(const YamlNode& node)
{
    HelperAppDelegate::Payload payload;
    for (const YamlNode& entry : node)
    {
        payload[entry.GetKey()] = entry.AsString();
    }
    return payload;
}

/// A place is a point, or the path of a control whose centre it is.
Vector2 ReadPlace(const YamlNode& place)
{
    return place.IsArray() ? place.AsVector2() : ControlQuery::GetCentre(ControlQuery::FindVisible(place.AsString()));
}

void SendTouch(UIEvent::ePhase phase, int finger, const Vector2& point, int tapCount = 1)
{
    // Finger 0 becomes id 1000000 and finger 2 becomes 1000002, so a later request can go on with
    // the same finger.
    InputSystem::Instance()->SendTouch(phase, kFirstTouchId + finger, point, tapCount);
}

// Tells which control has claimed the touch. The result is null both when the touch is not known
// and when no control has claimed it.
const UIControl* GetLocker(int touchId)
{
    for (const UIEvent& touch : UIControlSystem::Instance()->GetAllInputs())
    {
        if (touch.id == touchId)
        {
            return touch.locker;
        }
    }
    return nullptr;
}

// Throws unless a tap at the target's centre could land on it. The centre must lie within the
// screen and within those ancestors that clip their contents, so a row scrolled out of a clipping
// list fails even where its centre is still on the screen.
void CheckReachable(const UIControl& target, const std::string& path)
{
    const Vector2 centre = ControlQuery::GetCentre(target);
    bool inView = VirtualCoordinatesSystem::Instance()->GetFullScreenVirtualRect().PointInside(centre);
    for (const UIControl* ancestor = target.GetParent(); ancestor; ancestor = ancestor->GetParent())
    {
        inView = inView && (!ancestor->GetClipContents() || ancestor->IsPointInside(centre));
    }
    if (!inView)
    {
        throw DriverError(path + " is out of view");
    }
    if (target.GetDisabled())
    {
        throw DriverError(path + " is disabled");
    }
}

/// A control that takes no input itself, such as a label, is tapped for the sake of the one it lies in.
bool IsMeantFor(const UIControl& locker, const UIControl& target)
{
    return target.Contains(&locker) || (!target.GetInputEnabled() && locker.Contains(&target));
}

void SendKeyEvent(SDL_EventType type, SDL_Keycode key, Uint16 modifiers)
{
    SDL_KeyboardEvent event{};
    event.type = type;
    event.keysym = {SDL_GetScancodeFromKey(key), key, modifiers, 0};
    KeyboardInput::OnKey(event);
}
} // namespace

Driver::Driver(DesktopApplication& application, DriverChannel& channel)
    : application(application)
    , channel(channel)
{
    const std::pair<const char*, Json (Driver::*)(const YamlNode&)> handlers[] = {
        {"launch", &Driver::Launch},
        {"advance", &Driver::Advance},
        {"tap", &Driver::Tap},
        {"drag", &Driver::Drag},
        {"touch", &Driver::Touch},
        {"wheel", &Driver::Wheel},
        {"type", &Driver::Type},
        {"key", &Driver::Key},
        {"gamepad", &Driver::Gamepad},
        {"raise", &Driver::Raise},
        {"status", &Driver::GetStatus},
        {"sounds", &Driver::GetSounds},
        {"notifications", &Driver::GetNotifications},
        {"find", &Driver::Find},
        {"screenshot", &Driver::Screenshot},
        {"time_frames", &Driver::TimeFrames},
        {"release_free_memory", &Driver::ReleaseFreeMemory},
        {"recent_frames", &Driver::GetRecentFrames},
        {"browser", &Driver::SetBrowser},
        {"hold", &Driver::Hold},
    };
    for (const auto& [name, handler] : handlers)
    {
        commands.emplace_back(name, std::bind_front(handler, this));
    }

    // This replaces the opener that DesktopApplication set, so the driver must be built after the
    // application. Addresses are noted for GetStatus instead of being opened, and without a
    // browser the game is told that opening failed.
    SystemServices::SetUrlOpener([this](const std::string& address) {
        if (hasBrowser)
        {
            openedUrls.push_back(address);
        }
        return hasBrowser;
    });
}

Driver::~Driver()
{
    // The opener captured `this` and must not be called once the driver has gone.
    SystemServices::SetUrlOpener({});
}

void Driver::RunUntilQuit()
{
    using namespace std::chrono;

    steady_clock::time_point nextFrame = steady_clock::now();
    while (!Core::Instance()->IsQuitRequested() && !channel.HasEnded())
    {
        // Rounding up matters: 0.4 ms left becomes 1 ms, where rounding down would give 0 and spin
        // until the frame is due. A frame already overdue gives 0.
        const auto timeLeft = std::max(ceil<milliseconds>(nextFrame - steady_clock::now()), 0ms);
        if (const std::optional<std::string> line = channel.Receive(int(timeLeft.count())))
        {
            Answer(*line);
        }
        if (steady_clock::now() >= nextFrame)
        {
            if (application.IsLaunched() && !held)
            {
                RunFrame();
            }
            // Counted from now and not from the planned time, so a long command is not followed by
            // a burst of frames.
            nextFrame = steady_clock::now() + milliseconds(kIdleFrameMilliseconds);
        }
    }
    // What the game does as it ends runs on the wall's clock, held or not.
    SystemTimer::ResumeClock();
}

void Driver::Answer(const std::string& line)
{
    const GameLock::Hold hold;
    // Every answer is dated by the last frame run, whose state it shows, and by the game's clock when that frame began.
    const auto dated = [](std::string key, Json value) {
        return Json::Object({{std::move(key), std::move(value)},
                             {"frame", Core::Instance()->GetFrameCount()},
                             {"seconds", double(SystemTimer::stampTime) / 1000.0}});
    };
    try
    {
        // The request is a JSON line, which the YAML parser can read. A DriverError becomes an
        // answer and the loop goes on; other exceptions leave this function.
        Json result = DriverCommand::Execute(YamlParser::Parse(line));
        channel.Send(dated("result", std::move(result)));
    }
    catch (const DriverError& error)
    {
        channel.Send(dated("error", error.what()));
    }
    // Between commands the clock runs with the wall's, unless the game is held.
    if (!held)
    {
        SystemTimer::ResumeClock();
    }
}

// Plays `seconds` of game time and returns the frames and milliseconds played. The time is cut
// into frames of at most 50 ms: 0.12 s gives frames of 50, 50 and 20 ms. Unless `real`, the frames
// run back to back without sleeping between them. A quit request ends the loop early, so less may
// be played than was asked.
Driver::Played Driver::Step(float seconds, bool needsPixels, float frameSeconds, bool real)
{
    using namespace std::chrono;

    if (!application.IsLaunched())
    {
        throw DriverError("the game has not been launched");
    }
    // A wanted frame length is kept within 1 to 50 ms, so 0.2 s is played as 50 ms frames; 0 or
    // less means no wish.
    const int longest = frameSeconds > 0 ? std::clamp(int(std::lround(frameSeconds * 1000)), 1, kLongFrameMilliseconds)
                                         : kLongFrameMilliseconds;
    // The lower bound gives at least one frame. With frames of 10 ms the bound is 10 and not 16,
    // so a step of zero seconds stays a single frame.
    int millisecondsLeft = std::max(int(std::lround(seconds * 1000)), std::min(kGestureFrameMilliseconds, longest));
    Played played;
    if (real)
    {
        // The clock stands where it is, so that the wall's time of the first frame is not counted twice.
        SystemTimer::SetAbsoluteMS(SystemTimer::AbsoluteMS());
    }
    steady_clock::time_point frameBegan = steady_clock::now();
    while (millisecondsLeft > 0 && !Core::Instance()->IsQuitRequested())
    {
        int frame = std::min(millisecondsLeft, longest);
        if (real)
        {
            {
                const GameLock::Pause pause;
                std::this_thread::sleep_until(frameBegan + milliseconds(frame));
            }
            const steady_clock::time_point now = steady_clock::now();
            // The frame plays the time that really passed, which may exceed what was planned. The
            // lower bound of 1 makes the loop advance, and the upper keeps to the engine's own
            // limit.
            frame = std::clamp(int(duration_cast<milliseconds>(now - frameBegan).count()), 1,
                               kLongestRealFrameMilliseconds);
            frameBegan = now;
        }
        millisecondsLeft -= frame;
        played.frames += 1;
        played.milliseconds += frame;
        SystemTimer::SetAbsoluteMS(SystemTimer::AbsoluteMS() + frame);

        // A loading thread gets its turn between frames.
        const GameLock::Pause pause;
        RunFrame(needsPixels);
    }
    return played;
}

void Driver::RunFrame(bool needsPixels)
{
    constexpr std::size_t kFramesKept = 600;

    application.RunFrame(needsPixels);
    const UIScreen* screen = UIControlSystem::Instance()->GetScreen();
    const auto& counters = Gpu::Instance()->GetCounters();
    recentFrames.push_back({screen ? ControlQuery::GetClassName(*screen) : std::string(), int(counters.drawCalls),
                            int(counters.triangles)});
    // The oldest record goes first; 600 frames of 16 ms cover 9.6 s.
    if (recentFrames.size() > kFramesKept)
    {
        recentFrames.pop_front();
    }
}

// Steps until the centre of the control is the same before and after a frame. The path is looked
// up again after the step, because the frame may have removed or replaced the control. After 121
// steps, about 1.9 s, the control is returned even if it still moves. The RefPtr keeps it for the
// caller's further steps.
RefPtr<UIControl> Driver::FindAtRest(const std::string& path)
{
    for (int frame = 0;; ++frame)
    {
        const Vector2 before = ControlQuery::GetCentre(ControlQuery::FindVisible(path));
        Step();
        UIControl& control = ControlQuery::FindVisible(path);
        if (ControlQuery::GetCentre(control) == before || frame == kFramesToRest)
        {
            return &control;
        }
    }
}

Json Driver::Launch(const YamlNode& request)
{
    if (application.IsLaunched())
    {
        throw DriverError("the game has been launched already");
    }
    HelperAppDelegate::LaunchOptions options;
    if (request["payload"].IsMap())
    {
        options.remoteNotification = ReadPayload(request["payload"]);
    }
    application.Launch(options);
    Step();
    return {};
}

Json Driver::Hold(const YamlNode& request)
{
    // The clock stands from this request until the one that lets go, but for the frames that requests run.
    held = request["on"].AsBool();
    if (held)
    {
        // Setting the clock to the time it shows makes it stand; Answer skips ResumeClock while
        // `held` is set and calls it after the request that clears it.
        SystemTimer::SetAbsoluteMS(SystemTimer::AbsoluteMS());
    }
    return {};
}

Json Driver::SetBrowser(const YamlNode& request)
{
    hasBrowser = request["present"].AsBool();
    return {};
}

Json Driver::Describe(const Played& played)
{
    return Json::Object({{"frames", played.frames}, {"seconds", double(played.milliseconds) / 1000.0}});
}

Json Driver::Advance(const YamlNode& request)
{
    if (request["jump"].AsBool())
    {
        // A jump moves the clock in one go and then runs a single frame, so the game sees the
        // whole time pass between two frames. Negative seconds count as 0.
        SystemTimer::AdvanceMS(uint64(std::max(request["seconds"].AsDouble(), 0.0) * 1000));
        Step();
        return {};
    }
    const bool real = request["real"].AsBool();
    Played played;
    // With `until` 12.5 at second 12.3, 0.2 s are played in four frames of 50 ms. A moment already
    // past gives 0 and so the shortest step.
    if (request["until"])
    {
        // Up to a moment of the game's clock, whatever time has passed since the answer that named it.
        played = Step(float(std::max(request["until"].AsDouble() - SystemTimer::AbsoluteSeconds(), 0.0)), false,
                      request["frame"].AsFloat(), real);
    }
    else
    {
        played = Step(request["seconds"].AsFloat(), false, request["frame"].AsFloat(), real);
    }
    // With `real` the frame count depends on how fast the machine ran, so it is reported.
    return real ? Describe(played) : Json();
}

Json Driver::Tap(const YamlNode& request)
{
    SendTaps(request);
    Step();
    return {};
}

// Presses and releases at a place `count` times, without a frame after the last release; that is
// left to the caller. A control given by path is first brought to rest and checked to be
// reachable, while a point or `force` skips those checks.
void Driver::SendTaps(const YamlNode& request)
{
    const YamlNode& place = request["at"];
    const bool checked = !place.IsArray() && !request["force"].AsBool();
    const RefPtr<UIControl> target = checked ? FindAtRest(place.AsString()) : nullptr;
    if (target)
    {
        if (UIControlSystem::Instance()->IsSwitchingScreens())
        {
            throw DriverError("the screen is being switched");
        }
        CheckReachable(*target, place.AsString());
    }

    const Vector2 point = ReadPlace(place);
    // The mouse goes through the window's own handling. The window hands over all the events that wait before a
    // frame runs, so a quick click's press and release come together, and no frame sees the button held.
    const bool mouse = request["mouse"].AsBool();
    const float hold = request["hold"].AsFloat();
    PointerInput& pointer = application.GetPointer();
    for (int tapCount = 1; tapCount <= request["count"].AsInt32(1); ++tapCount)
    {
        if (tapCount > 1)
        {
            // A frame between taps lets the game see the release before the next press.
            Step();
        }
        mouse ? pointer.Press(PointerInput::kMouse, point) : SendTouch(UIEvent::PHASE_BEGAN, 0, point, tapCount);
        // The pointer gives the mouse a touch id of its own, so it is asked for after the press.
        const int touchId = mouse ? pointer.GetTouchId(PointerInput::kMouse) : kFirstTouchId;
        // Checks on the first press that the touch went to the target or to a control that counts
        // for it. A touch claimed by nobody passes. On a mismatch the touch is cancelled before
        // the throw, so that no finger stays down for later commands.
        if (const UIControl* locker = GetLocker(touchId);
            target && tapCount == 1 && locker && !IsMeantFor(*locker, *target))
        {
            const std::string thief =
                ControlQuery::GetClassName(*locker) + " " + UIControlHelpers::GetControlPath(locker);
            mouse ? pointer.CancelAll() : SendTouch(UIEvent::PHASE_CANCELLED, 0, point);
            throw DriverError(place.AsString() + " is covered by " + thief);
        }
        if (!mouse || hold > 0)
        {
            Step(hold);
        }
        mouse ? pointer.Release(PointerInput::kMouse, point) : SendTouch(UIEvent::PHASE_ENDED, 0, point, tapCount);
    }
}

Json Driver::Drag(const YamlNode& request)
{
    Step();
    std::vector<std::pair<Vector2, Vector2>> strokes;
    for (const YamlNode& stroke : request["fingers"])
    {
        // Both places are worked out before the fingers go down, so a control that follows the
        // finger does not shift its own goal.
        strokes.emplace_back(ReadPlace(stroke["from"]), ReadPlace(stroke["to"]));
    }
    const auto sendAll = [&](UIEvent::ePhase phase, float progress) {
        for (int finger = 0; const auto& [from, to] : strokes)
        {
            SendTouch(phase, finger++, from + (to - from) * progress);
        }
    };

    sendAll(UIEvent::PHASE_BEGAN, 0.0f);
    Step();
    // 0.5 s gives 500 / 16, cut to 31 frames of 16 ms, and the last of them reaches progress 1.
    // Very short times still get one frame.
    const int frames = std::max(int(request["seconds"].AsFloat() * 1000 / kGestureFrameMilliseconds), 1);
    for (int frame = 1; frame <= frames; ++frame)
    {
        sendAll(UIEvent::PHASE_DRAG, float(frame) / frames);
        Step();
    }
    if (const float rest = request["rest"].AsFloat(); rest > 0)
    {
        // The fingers lie still at their ends before they lift, so the game sees no movement just
        // before the release.
        Step(rest);
    }
    sendAll(UIEvent::PHASE_ENDED, 1.0f);
    Step();
    return {};
}

Json Driver::Touch(const YamlNode& request)
{
    // One phase per request: a finger stays down over later commands until a request with "up" or
    // "cancel" for it.
    SendTouch(LookUp(kPhases, request["phase"].AsString()), request["finger"].AsInt32(), ReadPlace(request["at"]));
    Step();
    return {};
}

Json Driver::Wheel(const YamlNode& request)
{
    application.GetPointer().TurnWheel(request["notches"].AsFloat(), ReadPlace(request["at"]));
    do
    {
        // Frames run until the pinch that the wheel began has ended. The test for quitting is
        // needed because Step runs no frame after a quit request, and the pinch would then last
        // for ever.
        Step();
    } while (application.GetPointer().IsPinching() && !Core::Instance()->IsQuitRequested());
    return {};
}

Json Driver::Type(const YamlNode& request)
{
    const bool atOnce = request["at"].IsString() || request["at"].IsArray();
    if (atOnce)
    {
        // No frame runs after the last release, so the first character follows the tap before the
        // game has processed another frame.
        SendTaps(request);
    }
    if (!UIControlSystem::Instance()->GetEditedTextField())
    {
        throw DriverError("no text field has the focus");
    }
    if (request["paste"].AsBool())
    {
        SDL_SetClipboardText(request["text"].AsString().c_str());
        SendKeyEvent(SDL_KEYDOWN, SDLK_v, KMOD_CTRL);
    }
    else
    {
        bool first = true;
        for (const wchar_t character : request["text"].AsWString())
        {
            // With `at`, a frame runs before each character but the first, so "abc" has two frames
            // among its characters. Without it the characters arrive together, ahead of one frame.
            if (atOnce && !std::exchange(first, false))
            {
                Step();
            }
            // Asked anew for each character, because the game may end text input part of the way;
            // SDL sends no text then, and neither does the driver.
            if (SDL_IsTextInputActive())
            {
                KeyboardInput::OnText(UTF8Utils::EncodeToUTF8(std::wstring(1, character)).c_str());
            }
        }
    }
    Step();
    return {};
}

Json Driver::Key(const YamlNode& request)
{
    const SDL_Keycode key = SDL_GetKeyFromName(request["name"].AsString().c_str());
    if (key == SDLK_UNKNOWN)
    {
        throw DriverError("there is no key \"" + request["name"].AsString() + "\"");
    }
    const Uint16 modifiers = request["shift"].AsBool() ? KMOD_SHIFT : KMOD_NONE;
    // A key kept down across commands, while the game runs on the wall's clock, and let go by a later one.
    if (request["phase"].IsString())
    {
        const std::string phase = request["phase"].AsString();
        if (phase != "down" && phase != "up")
        {
            throw DriverError("a key's phase is \"down\" or \"up\"");
        }
        SendKeyEvent(phase == "down" ? SDL_KEYDOWN : SDL_KEYUP, key, modifiers);
        Step();
        return {};
    }
    // Another key held down around the presses, for the chords of developers.
    const SDL_Keycode held =
        !request["with"].IsString() ? SDLK_UNKNOWN : SDL_GetKeyFromName(request["with"].AsString().c_str());
    // This `held` is a key and hides the member of the same name. An unknown name is refused
    // before a key has been sent, so none is left down.
    if (request["with"].IsString() && held == SDLK_UNKNOWN)
    {
        throw DriverError("there is no key \"" + request["with"].AsString() + "\"");
    }
    if (held != SDLK_UNKNOWN)
    {
        SendKeyEvent(SDL_KEYDOWN, held, modifiers);
    }
    const bool real = request["real"].AsBool();
    Played played;
    const auto add = [&played](const Played& more) {
        played.frames += more.frames;
        played.milliseconds += more.milliseconds;
    };
    for (int press = 0; press < request["count"].AsInt32(1); ++press)
    {
        SendKeyEvent(SDL_KEYDOWN, key, modifiers);
        // The key is down for at least one frame. The next press follows its release without a
        // frame between them.
        add(Step(request["hold"].AsFloat(), false, request["frame"].AsFloat(), real));
        SendKeyEvent(SDL_KEYUP, key, modifiers);
    }
    if (held != SDLK_UNKNOWN)
    {
        SendKeyEvent(SDL_KEYUP, held, modifiers);
    }
    // A last step lets the game see the releases: with `frame` 0.01 it is one frame of 10 ms,
    // without it one of 16.
    add(Step(request["frame"].AsFloat(), false, request["frame"].AsFloat(), real));
    return real ? Describe(played) : Json();
}

Json Driver::Gamepad(const YamlNode& request)
{
    const uint32 element = request["element"].AsUInt32();
    if (element >= GamepadDevice::ELEMENT_COUNT)
    {
        throw DriverError("there is no such gamepad element");
    }
    InputSystem::Instance()->SendGamepadElement(GamepadDevice::eElement(element), request["value"].AsFloat());
    Step();
    return {};
}

Json Driver::Raise(const YamlNode& request)
{
    HelperAppDelegate& delegate = application.GetDelegate();
    const YamlNode& value = request["value"];
    Json result;
    // The lambdas refer to this call's locals, so the chosen one is run before the function
    // returns. `open_url` alone sets `result`; the other events answer with an empty one.
    const std::pair<std::string_view, std::function<void()>> events[] = {
        {"state", [&] { delegate.MoveToState(LookUp(kStates, value.AsString())); }},
        {"lock", [&] { delegate.LockDevice(); }},
        {"memory_warning", [&] { delegate.DidReceiveMemoryWarning(); }},
        {"push", [&] { delegate.DidReceiveRemoteNotification(ReadPayload(value)); }},
        {"push_token", [&] { delegate.DidRegisterForRemoteNotifications(value.AsString()); }},
        {"push_failure", [&] { delegate.DidFailToRegisterForRemoteNotifications(value.AsString()); }},
        {"open_url", [&] { result = delegate.HandleOpenURL(value.AsString()); }},
        {"keyboard_shown", [&] { UIControlSystem::Instance()->OnKeyboardShown(value.AsRect()); }},
        {"keyboard_hidden", [&] { UIControlSystem::Instance()->OnKeyboardHidden(); }},
        // What the window manager sends when the player closes the window; the next frame takes it.
        {"close_window",
         [] {
             SDL_Event quit{};
             quit.type = SDL_QUIT;
             SDL_PushEvent(&quit);
         }},
    };
    // The frame before the event lets earlier input take effect, and the one after shows what the
    // event did.
    Step();
    LookUp(events, request["event"].AsString())();
    Step();
    return result;
}

Json Driver::GetStatus(const YamlNode& /*request*/)
{
    const UIScreen* screen = UIControlSystem::Instance()->GetScreen();
    const Size2i size = VirtualCoordinatesSystem::Instance()->GetVirtualScreenSize();
    const State state = application.GetDelegate().GetApplicationState();
    const auto stateEntry =
        std::find_if(std::begin(kStates), std::end(kStates), [&](const auto& entry) { return entry.second == state; });
    std::map<std::string, int> requests;
    for (const auto& [id, count] : UIScreenManager::Instance()->GetRequestCounts())
    {
        requests[std::to_string(id)] = count;
    }
    return Json::Object({
        {"screen", screen ? Json(ControlQuery::GetClassName(*screen)) : Json()},
        {"screen_name", screen ? Json(screen->GetName()) : Json()},
        {"screen_id", UIScreenManager::Instance()->GetScreenId()},
        {"switching", UIControlSystem::Instance()->IsSwitchingScreens()},
        {"screen_requests", requests},
        {"size", Json::Array({size.dx, size.dy})},
        {"state", std::string(stateEntry->first)},
        {"seconds", SystemTimer::AbsoluteSeconds()},
        {"frames", Core::Instance()->GetFrameCount()},
        {"fps", RenderManager::Instance()->GetFPS()},
        {"draw_calls", Gpu::Instance()->GetCounters().drawCalls},
        {"triangles", Gpu::Instance()->GetCounters().triangles},
        {"shapings", TextBlock::GetShapingCount()},
        {"badge", SystemServices::GetIconBadgeNumber()},
        {"opened_urls", openedUrls},
        {"problems", ContentProblems::GetAll()},
    });
}

Json Driver::GetSounds(const YamlNode& /*request*/)
{
    SoundSystem& sound = *SoundSystem::Instance();
    return Json::Object({{"started", sound.TakeStartedEvents()},
                         {"active", sound.GetActiveEvents()},
                         {"suspended", sound.IsSuspended()}});
}

Json Driver::GetNotifications(const YamlNode& /*request*/)
{
    const LocalNotificationController& controller = *LocalNotificationController::Instance();
    // Two kinds share the list: delayed ones carry a "delay", and those shown now carry "total"
    // and "current" instead.
    std::vector<Json> described;
    for (const auto& [title, text, delaySeconds] : controller.GetDelayedNotifications())
    {
        described.push_back(Json::Object({{"title", title}, {"text", text}, {"delay", delaySeconds}}));
    }
    for (const RefPtr<LocalNotification>& notification : controller.GetNotifications())
    {
        if (notification->IsVisible())
        {
            const auto& [title, text, total, current] = notification->GetShownContent();
            described.push_back(
                Json::Object({{"title", title}, {"text", text}, {"total", total}, {"current", current}}));
        }
    }
    return Json::Array(described);
}

Json Driver::Find(const YamlNode& request)
{
    const std::string& path = request["path"].AsString();
    std::vector<Json> found;
    // An empty path means the roots, so with `children` it gives the whole tree. Hidden controls
    // are listed too unless the last step has an index.
    for (const UIControl* control : path.empty() ? ControlQuery::GetRoots() : ControlQuery::FindAll(path))
    {
        found.push_back(ControlQuery::Describe(*control, request["children"].AsBool()));
    }
    return Json::Array(found);
}

Json Driver::Screenshot(const YamlNode& request)
{
    // Asks for pixels, so that there is a fresh picture to read even when the window is not
    // visible.
    Step(0.0f, true);
    const RefPtr<Image> image = Gpu::Instance()->ReadScreen();
    if (!image)
    {
        throw DriverError("cannot read the screen for " + request["file"].AsString());
    }
    if (!image->Save(request["file"].AsString()))
    {
        // SDL's last error says why, so that a failure seen once on a busy machine can be told apart.
        throw DriverError("cannot write " + request["file"].AsString() + " (" + std::to_string(image->GetWidth()) +
                          " x " + std::to_string(image->GetHeight()) + "): " + SDL_GetError());
    }
    return {};
}

Json Driver::TimeFrames(const YamlNode& request)
{
    const int count = std::max(request["count"].AsInt32(), 1);
    const bool processorTime = request["cpu"].AsBool();
    // Processor time is summed over the threads of the process and leaves out waiting; the steady
    // clock, used otherwise, runs on while the process waits.
    const auto now = [processorTime] {
        if (processorTime)
        {
            timespec time{};
            clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
            return double(time.tv_sec) + double(time.tv_nsec) * 1e-9;
        }
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    };
    const double start = now();
    for (int frame = 0; frame < count; ++frame)
    {
        Step(0.0f, true);
        // Waiting for the GPU puts the drawing inside the measured time instead of letting it pile
        // up past the end.
        Gpu::Instance()->Finish();
    }
    return (now() - start) / count;
}

Json Driver::GetRecentFrames(const YamlNode& /*request*/)
{
    std::vector<Json> frames;
    for (const FrameRecord& frame : recentFrames)
    {
        frames.push_back(
            Json::Object({{"screen", frame.screen}, {"draw_calls", frame.drawCalls}, {"triangles", frame.triangles}}));
    }
    return Json::Array(frames);
}

Json Driver::ReleaseFreeMemory(const YamlNode& /*request*/)
{
    // Hands free heap memory back to the system, so that a later reading of the process's size
    // counts less of what is merely kept for reuse.
    malloc_trim(0);
    return {};
}
} // namespace Pelma
