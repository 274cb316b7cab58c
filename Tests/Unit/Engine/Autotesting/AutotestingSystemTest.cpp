/*
 * Runs small Lua scripts through AutotestingSystem and checks its state, its log and how far each
 * script came. A test writes the id file and the script as resources, then calls InitLua,
 * OnAppStarted and Update in that order. Update carries the time that ends a script's wait. The
 * scripts report back through CountingDelegate, whose call counter shows which steps have run.
 */
#include "Engine/Autotesting/AutotestingSystem.h"

#include "Engine/Autotesting/AutotestingSystemLuaDelegate.h"
#include "Tests/Support/EngineTest.h"

#include <lua.hpp>

using namespace Pelma;
using State = AutotestingSystem::State;

namespace
{
/// Gives the scripts `game.count()`, which counts its calls, the way the game adds its module.
class CountingDelegate final : public AutotestingSystemLuaDelegate
{
public:
    // A Lua C function cannot capture anything, so the delegate's address travels as the closure's
    // first upvalue and is read back from there at each call. The closure, the field and the
    // global each take their values off the stack, which ends as it began. The delegate must
    // outlive the Lua state, which keeps the bare address.
    bool LoadWrappedLuaObjects(lua_State* state) override
    {
        lua_newtable(state);
        lua_pushlightuserdata(state, this);
        lua_pushcclosure(
            state,
            [](lua_State* inner) {
                ++static_cast<CountingDelegate*>(lua_touserdata(inner, lua_upvalueindex(1)))->calls;
                return 0;
            },
            1);
        lua_setfield(state, -2, "count");
        lua_setglobal(state, "game");
        // The module is in place even when this answers false, so a refusal is tested by the
        // answer alone.
        return accept;
    }

    int calls = 0;
    bool accept = true;
};

class AutotestingSystemTest : public Testing::EngineTest
{
protected:
    // The id file names the script to run. Before it is written IsRequested answers false,
    // afterwards true.
    void WriteScript(std::string_view text) const
    {
        WriteResource("Autotesting/id.yaml", "script: test.lua\n");
        WriteResource("Autotesting/test.lua", text);
    }

    // Declared before the system and so destroyed after it, because the system is given its
    // address.
    CountingDelegate game;
    AutotestingSystem system;
};

TEST_F(AutotestingSystemTest, RunsTheScriptAStepEachWaitAndPassesWhenItReturns)
{
    EXPECT_FALSE(AutotestingSystem::IsRequested());
    WriteScript(R"(
        game.count()
        autotesting.wait(1)
        game.count()
        autotesting.wait()
        print("done", 3)
    )");
    ASSERT_TRUE(AutotestingSystem::IsRequested());
    ASSERT_TRUE(system.InitLua(&game));
    EXPECT_EQ(game.calls, 0) << "nothing runs before the game has started";

    system.OnAppStarted();
    EXPECT_EQ(game.calls, 1);
    system.Update(0.6f);
    EXPECT_EQ(game.calls, 1) << "the wait is not over";
    // The two updates add up to 1.2 seconds, which is past the wait of 1.
    system.Update(0.6f);
    EXPECT_EQ(game.calls, 2);
    EXPECT_EQ(system.GetState(), State::Running);
    // A wait without a number ends at the next update, even one in which no time passes.
    system.Update(0.f);
    EXPECT_EQ(system.GetState(), State::Passed);
    EXPECT_TRUE(log.Contains("Autotesting: done 3")) << "print goes to the log";
    EXPECT_TRUE(log.Contains("Autotesting: test.lua has passed"));
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(AutotestingSystemTest, AScriptThatRaisesAnErrorFailsWithItsMessageAndWhere)
{
    const struct
    {
        const char* script;
        const char* failure;
    } cases[] = {
        {"autotesting.wait(0)\nerror('the tank is not there')", "test.lua:2: the tank is not there"},
        {"autotesting.wait(-1)", "not below 0"},
        {"io.open('x')", "global 'io'"},
        {"os.exit(1)", "global 'os'"},
    };
    for (const auto& [script, failure] : cases)
    {
        AutotestingSystem fresh;
        // The log is shared by the cases; clearing it lets each one ask for exactly one error.
        log.Clear();
        WriteScript(script);
        ASSERT_TRUE(fresh.InitLua(&game)) << script;
        fresh.OnAppStarted();
        fresh.Update(0.1f);
        EXPECT_EQ(fresh.GetState(), State::Failed) << script;
        EXPECT_THAT(fresh.GetFailure(), testing::HasSubstr(failure)) << script;
        ASSERT_EQ(log.Errors().size(), 1u) << script;
        EXPECT_THAT(log.Errors()[0], testing::HasSubstr("test.lua has failed")) << script;
    }
}

TEST_F(AutotestingSystemTest, RefusesToStartWhatCannotRun)
{
    // Each case breaks one step of the start: the id file, reading the script, compiling it, or
    // loading the game's modules.
    const struct
    {
        const char* idFile;
        const char* script; // null: none is written
        bool accept;
        const char* error;
    } cases[] = {
        {"name: x\n", "game.count()", true, "names no script"},
        {"script: missing.lua\n", nullptr, true, "missing.lua cannot be read"},
        {"script: test.lua\n", "game.count(", true, "test.lua has failed"},
        {"script: test.lua\n", "game.count()", false, "the game's modules could not be loaded"},
    };
    for (const auto& [idFile, script, accept, error] : cases)
    {
        AutotestingSystem fresh;
        log.Clear();
        WriteResource("Autotesting/id.yaml", idFile);
        if (script != nullptr)
        {
            WriteResource("Autotesting/test.lua", script);
        }
        game.accept = accept;
        game.calls = 0;
        EXPECT_FALSE(fresh.InitLua(&game)) << idFile << script;
        // The start and the update are called despite the failed InitLua: they must run nothing
        // and add no second error.
        fresh.OnAppStarted();
        fresh.Update(1.f);
        EXPECT_EQ(game.calls, 0) << idFile << script;
        EXPECT_NE(fresh.GetState(), State::Running);
        ASSERT_EQ(log.Errors().size(), 1u) << idFile << script;
        EXPECT_THAT(log.Errors()[0], testing::HasSubstr(error));
    }
}

TEST_F(AutotestingSystemTest, EndsAWaitingScriptWithTheGame)
{
    WriteScript("autotesting.wait(10)\ngame.count()");
    ASSERT_TRUE(system.InitLua(&game));
    system.OnAppStarted();
    system.OnAppFinished();
    // Twenty seconds would be more than enough to end the wait of 10, so a script still alive
    // would count here.
    system.Update(20.f);
    EXPECT_EQ(game.calls, 0);
    EXPECT_EQ(system.GetState(), State::Idle);
    EXPECT_TRUE(log.Contains("test.lua has ended with the game"));
    system.OnAppFinished(); // a second time, as at exit, is harmless
}
} // namespace
