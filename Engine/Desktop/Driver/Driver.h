#pragma once

#include "Engine/Application/Driver/DriverCommand.h"
#include "Engine/Core/Base/RefPtr.h"

#include <deque>
#include <list>

namespace Pelma
{
class DesktopApplication;
class DriverChannel;
class UIControl;

/// Plays the game for a test: it does only what a player or the phone could do, and reports what they could see.
/// Docs/Testing.md lists the commands.
///
/// Between requests the game runs in real time, at a low frame rate, unless the test holds it: then it runs no frames
/// and its clock stands. During a request, every frame is a fixed step of game time, so that a gesture has the same
/// effect however busy the machine is; unless the request asks for `real` frames, which keep to the wall's clock.
class Driver
{
public:
    Driver(DesktopApplication& application, DriverChannel& channel);
    ~Driver();

    /// Serves requests until the game quits or the input ends. The game waits for the request "launch".
    void RunUntilQuit();

private:
    void Answer(const std::string& line);
    /// What a stretch of frames played: how many, and the milliseconds of game time that they took together.
    struct Played
    {
        int frames = 0;
        int milliseconds = 0;
    };

    /// Runs frames that together take this much game time; at least one. Each takes `frameSeconds` of it where that
    /// is given, else as long as it may. With `real`, each frame begins once the wall's clock has gone on by that
    /// much since the one before, or at once if the machine was slower, and takes the time that the wall took, up to
    /// what the engine lets a frame play: the game keeps the pace of a device of that frame rate, as the server does.
    Played Step(float seconds = 0.0f, bool needsPixels = false, float frameSeconds = 0.0f, bool real = false);
    /// The answer of a request that ran frames on the wall's clock: how many, and the seconds that they played.
    static Json Describe(const Played& played);
    /// One frame of the game, kept in the log of recent frames.
    void RunFrame(bool needsPixels = false);
    RefPtr<UIControl> FindAtRest(const std::string& path);

    Json Launch(const YamlNode& request);
    Json Advance(const YamlNode& request);
    Json Tap(const YamlNode& request);
    /// The touches of `Tap`, up to the last release, which no frame follows yet. With `mouse` they are the desktop
    /// mouse's, and unless it is held, its press and release reach the game together, with no frame between.
    void SendTaps(const YamlNode& request);
    Json Drag(const YamlNode& request);
    Json Touch(const YamlNode& request);
    Json Wheel(const YamlNode& request);
    /// Text as the system's keyboard gives it: only while text input is on. With `at`, the place is tapped first and
    /// the keys follow at once, the first in the frame of the release and each other a frame later, as a quick
    /// typist's.
    Json Type(const YamlNode& request);
    Json Key(const YamlNode& request);
    Json Gamepad(const YamlNode& request);
    Json Raise(const YamlNode& request);
    Json GetStatus(const YamlNode& request);
    Json GetSounds(const YamlNode& request);
    Json GetNotifications(const YamlNode& request);
    Json Find(const YamlNode& request);
    Json Screenshot(const YamlNode& request);
    /// The seconds that one of `count` frames takes, with its pixels: by the clock, or with `cpu` in the processor
    /// time of the whole program, which other programs on a busy machine hardly change.
    Json TimeFrames(const YamlNode& request);
    /// Hands the heap's free pages back to the system, so that resident memory tells what the game holds.
    Json ReleaseFreeMemory(const YamlNode& request);
    /// The last frames run, oldest first: the screen each was drawn for and what it drew.
    Json GetRecentFrames(const YamlNode& request);
    /// Whether the system has a browser to open addresses in; it has one unless told otherwise.
    Json SetBrowser(const YamlNode& request);
    /// With `on`, the game runs no frames between requests, and its clock stands until one runs them.
    Json Hold(const YamlNode& request);

    struct FrameRecord
    {
        std::string screen;
        int drawCalls = 0;
        int triangles = 0;
    };

    DesktopApplication& application;
    DriverChannel& channel;
    std::list<DriverCommand> commands;
    std::vector<std::string> openedUrls;
    bool hasBrowser = true;
    bool held = false;
    std::deque<FrameRecord> recentFrames;
};
} // namespace Pelma
