/*
 * Loads a Lua test script and runs it as a coroutine in slices between frames. `InitLua` must
 * succeed first: it prepares the state and leaves the script's chunk on the coroutine's stack.
 * `OnAppStarted` then runs it up to its first yield, and `Update` counts `waitLeft` down and
 * resumes it until it returns or fails. The script reaches back through `Wait` and `Log`, which
 * find the system in a closure upvalue. `OnAppFinished` closes the state, which frees the
 * coroutine too.
 */
#include "Engine/Autotesting/AutotestingSystem.h"

#include "Engine/Autotesting/AutotestingSystemLuaDelegate.h"
#include "Engine/Core/Base/Logger.h"
#include "Engine/Core/Data/YamlNode.h"
#include "Engine/Core/Data/YamlParser.h"
#include "Engine/Core/Files/FilePath.h"
#include "Engine/Core/Files/FileSystem.h"

#include <lua.hpp>

#include <cmath>

namespace Pelma
{
namespace
{
constexpr char kScriptsFolder[] = "~res:/Autotesting/";

// Only what a test needs: no files, processes or modules from outside.
constexpr luaL_Reg kLibraries[] = {{LUA_GNAME, luaopen_base},       {LUA_COLIBNAME, luaopen_coroutine},
                                   {LUA_TABLIBNAME, luaopen_table}, {LUA_STRLIBNAME, luaopen_string},
                                   {LUA_MATHLIBNAME, luaopen_math}, {LUA_UTF8LIBNAME, luaopen_utf8}};

AutotestingSystem* SystemOf(lua_State* state)
{
    return static_cast<AutotestingSystem*>(lua_touserdata(state, lua_upvalueindex(1)));
}
} // namespace

void AutotestingSystem::LuaCloser::operator()(lua_State* state) const
{
    lua_close(state);
}

AutotestingSystem::AutotestingSystem() = default;

AutotestingSystem::~AutotestingSystem()
{
    OnAppFinished();
}

bool AutotestingSystem::IsRequested()
{
    return FileSystem::IsFile(kIdFile);
}

bool AutotestingSystem::InitLua(AutotestingSystemLuaDelegate* delegate)
{
    String error;
    const YamlNode root = YamlParser::Load(kIdFile, &error);
    const YamlNode* name = root.Get("script");
    if (name == nullptr || name->AsString().empty())
    {
        Logger::Error("Autotesting: %s names no script%s%s", kIdFile, error.empty() ? "" : ": ", error);
        return false;
    }
    scriptName = name->AsString();
    const std::optional<String> text = FileSystem::ReadFile(FilePath(kScriptsFolder) + scriptName);
    if (!text)
    {
        Logger::Error("Autotesting: the script %s cannot be read", scriptName);
        return false;
    }

    lua.reset(luaL_newstate());
    lua_State* state = lua.get();
    for (const luaL_Reg& library : kLibraries)
    {
        // The 1 also makes the library a global; the call leaves a copy of the module on the
        // stack, hence the pop.
        luaL_requiref(state, library.name, library.func, 1);
        lua_pop(state, 1);
    }
    // Standard output is not ours to write to: print goes to the log as well.
    constexpr luaL_Reg kOperations[] = {{"wait", &AutotestingSystem::Wait}, {"log", &AutotestingSystem::Log}};
    lua_createtable(state, 0, std::size(kOperations));
    for (const luaL_Reg& operation : kOperations)
    {
        lua_pushlightuserdata(state, this);
        lua_pushcclosure(state, operation.func, 1);
        lua_setfield(state, -2, operation.name);
    }
    lua_getfield(state, -1, "log");
    lua_setglobal(state, "print");
    lua_setglobal(state, "autotesting");

    if (delegate == nullptr || !delegate->LoadWrappedLuaObjects(state))
    {
        Logger::Error("Autotesting: the game's modules could not be loaded");
        lua.reset();
        return false;
    }
    lua_settop(state, 0);

    // Mode "t" accepts source text and refuses precompiled chunks. The "@" makes Lua treat the
    // name as a file name in its messages.
    if (luaL_loadbufferx(state, text->data(), text->size(), ("@" + scriptName).c_str(), "t") != LUA_OK)
    {
        Fail(lua_tostring(state, -1));
        lua.reset();
        return false;
    }
    script = lua_newthread(state);
    // The thread stays referenced from the registry, so that no collection takes it while it waits.
    lua_pushvalue(state, -1);
    luaL_ref(state, LUA_REGISTRYINDEX);
    // `luaL_ref` has popped the extra copy, leaving chunk, thread. The rotation makes that thread,
    // chunk, because `lua_xmove` takes from the top.
    lua_rotate(state, -2, 1);
    lua_xmove(state, script, 1);
    lua_settop(state, 0);
    return true;
}

void AutotestingSystem::OnAppStarted()
{
    if (script == nullptr || state != State::Idle)
    {
        return;
    }
    Logger::Info("Autotesting: %s has started", scriptName);
    state = State::Running;
    Resume();
}

void AutotestingSystem::OnAppFinished()
{
    // A script that has passed or failed keeps that state, so the result can still be read after
    // the game has ended.
    if (state == State::Running)
    {
        Logger::Info("Autotesting: %s has ended with the game", scriptName);
        state = State::Idle;
    }
    script = nullptr;
    lua.reset();
}

void AutotestingSystem::Update(float timeElapsed)
{
    if (state != State::Running)
    {
        return;
    }
    // With frames of 0.25 s, `wait(0.6)` leaves 0.35, 0.1 and then -0.15, so the script goes on in
    // the third frame. The overshoot is dropped.
    waitLeft -= timeElapsed;
    if (waitLeft <= 0.f)
    {
        Resume();
    }
}

void AutotestingSystem::Resume()
{
    // Cleared before the script runs, since `Wait` sets it during the resume; a bare
    // `coroutine.yield()` therefore lasts one frame.
    waitLeft = 0.f;
    int results = 0;
    const int status = lua_resume(script, lua.get(), 0, &results);
    if (status == LUA_YIELD)
    {
        lua_pop(script, results);
        return;
    }
    if (status == LUA_OK)
    {
        state = State::Passed;
        Logger::Info("Autotesting: %s has passed", scriptName);
        return;
    }
    const char* message = lua_tostring(script, -1);
    luaL_traceback(lua.get(), script, message == nullptr ? "an error without a message" : message, 0);
    // Copied into a String before the stack is cleared, because the characters belong to Lua and
    // may be collected afterwards.
    const String why = lua_tostring(lua.get(), -1);
    lua_settop(lua.get(), 0);
    Fail(why);
}

void AutotestingSystem::Fail(const String& why)
{
    state = State::Failed;
    failure = why;
    Logger::Error("Autotesting: %s has failed: %s", scriptName, why);
}

int AutotestingSystem::Wait(lua_State* state)
{
    const lua_Number seconds = luaL_optnumber(state, 1, 0);
    // NaN fails the comparison and infinity the second test. `luaL_argcheck` raises a Lua error,
    // so `waitLeft` stays untouched.
    luaL_argcheck(state, seconds >= 0 && std::isfinite(seconds), 1, "a wait is a number of seconds, not below 0");
    SystemOf(state)->waitLeft = static_cast<float>(seconds);
    return lua_yield(state, 0);
}

int AutotestingSystem::Log(lua_State* state)
{
    const int count = lua_gettop(state);
    luaL_Buffer line;
    luaL_buffinit(state, &line);
    for (int index = 1; index <= count; ++index)
    {
        if (index > 1)
        {
            luaL_addchar(&line, ' ');
        }
        // Pushes the value's text, honouring `__tostring`, and `luaL_addvalue` pops it again, so
        // numbers, nil and tables can be logged as well.
        luaL_tolstring(state, index, nullptr);
        luaL_addvalue(&line);
    }
    luaL_pushresult(&line);
    Logger::Info("Autotesting: %s", lua_tostring(state, -1));
    return 0;
}
} // namespace Pelma
