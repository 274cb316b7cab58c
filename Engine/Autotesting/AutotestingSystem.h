#pragma once

#include "Engine/Core/Base/BaseTypes.h"
#include "Engine/Core/Base/Singleton.h"

#include <memory>

struct lua_State;

namespace Pelma
{
class AutotestingSystemLuaDelegate;

/// Runs a Lua test script inside the game, a step each frame, when "~res:/Autotesting/id.yaml" exists. That file
/// names the script, a file beside it:
///
///     script: teleport.lua
///
/// The script runs as a coroutine. Besides Lua's base, string, table, math and coroutine libraries it has the table
/// `autotesting`: `wait(seconds)` lets the game run for that much time (none: one frame) before it goes on, and
/// `log(text)` writes a line to the game's log. It passes when it returns and fails on an error; both are logged,
/// a failure as an error.
class AutotestingSystem final : public Singleton<AutotestingSystem>
{
public:
    enum class State
    {
        Idle,    ///< no script has been started
        Running, ///< waits for its next step
        Passed,
        Failed
    };

    static constexpr char kIdFile[] = "~res:/Autotesting/id.yaml";

    AutotestingSystem();
    ~AutotestingSystem() override;

    /// Whether the resources ask for a script to run.
    static bool IsRequested();

    /// Makes the script's Lua state and lets the delegate (borrowed) add its modules. False, logged, when the id
    /// file is unreadable or names no readable script, or when the delegate refuses.
    bool InitLua(AutotestingSystemLuaDelegate* delegate);
    /// Starts the script that InitLua has loaded; it runs its first step at once.
    void OnAppStarted();
    /// Ends the script where it stands and closes its state. Harmless when nothing was started.
    void OnAppFinished();

    /// One frame of game time, in seconds: the script runs on when its wait is over.
    void Update(float timeElapsed);

    State GetState() const { return state; }
    /// Why the script failed; empty otherwise.
    const String& GetFailure() const { return failure; }

private:
    struct LuaCloser
    {
        void operator()(lua_State* state) const;
    };

    void Resume();
    void Fail(const String& why);

    static int Wait(lua_State* state);
    static int Log(lua_State* state);

    std::unique_ptr<lua_State, LuaCloser> lua;
    lua_State* script = nullptr; // the coroutine, owned by `lua`
    String scriptName;
    State state = State::Idle;
    String failure;
    float waitLeft = 0.f;
};
} // namespace Pelma
