/*
 * Exercises the Lua-facing autotesting hooks from C++, from short Lua texts run in a state of
 * their own, and from a script that a launched game finds among its resources. The first four
 * tests make an AutotestingProject by hand; it becomes the current instance, which is how the Lua
 * texts reach it. The last two launch the whole game and read the outcome from the state of
 * AutotestingSystem.
 */
#include "Classes/Autotesting/AutotestingProject.h"

#include "Engine/Autotesting/AutotestingSystem.h"
#include "Engine/Render/Gpu/Texture.h"
#include "Tests/Unit/Classes/Framework/GameTest.h"

#include <lua.hpp>

#include <vector>

using namespace Pelma;

namespace
{
/// Runs Lua text against the module as a test script sees it; returns the error, empty when it ran.
std::string RunLua(AutotestingProject& project, const char* text)
{
    // Each call gets a fresh state, so globals and errors of one text can't reach the next. The
    // project itself lives on between calls.
    lua_State* state = luaL_newstate();
    luaL_openlibs(state);
    EXPECT_TRUE(project.LoadWrappedLuaObjects(state));
    std::string error;
    // A text that does not parse fails here just as one that raises an error does.
    if (luaL_dostring(state, text) != LUA_OK)
    {
        // Copied into a std::string now, because the characters belong to the state and lua_close
        // frees them.
        error = lua_tostring(state, -1);
    }
    lua_close(state);
    return error;
}

TEST(AutotestingProject, OutsideABattleTheVehicleAndCameraHooksDoNothing)
{
    AutotestingProject project;
    ASSERT_EQ(AutotestingProject::Instance(), &project);
    project.TeleportPlayerVehicle({10, 20, 30}, 1);
    project.SetCameraDirection(90, 10);
    EXPECT_EQ(project.GetPlayerVehiclePosition(), Vector3());
    EXPECT_GT(project.GetMemoryUsage(), 1u << 20) << "a process takes more than a megabyte";
}

TEST(AutotestingProject, CountsTheMegabytesOfEveryTexture)
{
    AutotestingProject project;
    // Only the difference is checked, so textures that exist already do not disturb the result.
    const float before = project.GetTextureMemoryUsage();
    // 512 x 256 at 32 bits is half a megabyte, 256 x 256 at 8 bits a sixteenth.
    const std::vector<uint8_t> pixels(512 * 256 * 4);
    const RefPtr<Texture> colour = Texture::CreateFromData(FORMAT_RGBA8888, pixels, 512, 256);
    // Borrows the first 65536 bytes of the same buffer, one byte a pixel. Both textures must stay
    // alive until the second reading, which has to grow by 0.5 + 0.0625 = 0.5625.
    const RefPtr<Texture> alpha = Texture::CreateFromData(FORMAT_A8, std::span(pixels).first(256 * 256), 256, 256);
    ASSERT_TRUE(colour && alpha);
    EXPECT_FLOAT_EQ(project.GetTextureMemoryUsage() - before, 0.5625f);
}

TEST(AutotestingProject, TheLuaModuleOffersEveryHookAndChecksItsArguments)
{
    AutotestingProject project;
    // An empty result means that every assert in the text held. The calls also show that the
    // teleport's second argument may be left out and that SetBattle takes nil.
    EXPECT_EQ(RunLua(project, R"(
        local project = AutotestingProject.AutotestingProject.Instance()
        assert(project ~= nil)
        local place = AutotestingProject.Vector3(1, 2, 3)
        assert(place.x == 1 and place.y == 2 and place.z == 3)
        project:TeleportPlayerVehicle(place)
        project:TeleportPlayerVehicle(place, 1.5)
        project:SetCameraDirection(45, 5)
        local position = project:GetPlayerVehiclePosition()
        assert(position.x == 0 and position.y == 0 and position.z == 0)
        assert(project:GetMemoryUsage() > 0)
        assert(project:GetTextureMemoryUsage() >= 0)
        project:SetBattle(nil)
    )"),
              "");
    const char* wrongCalls[] = {
        "AutotestingProject.AutotestingProject.Instance():TeleportPlayerVehicle()",
        "AutotestingProject.AutotestingProject.Instance():TeleportPlayerVehicle('here', 1)",
        "AutotestingProject.AutotestingProject.Instance():SetCameraDirection(1)",
        "AutotestingProject.AutotestingProject.Instance():SetCameraDirection('left', 2)",
    };
    // Missing arguments and arguments of the wrong type must both end in a Lua error; an empty
    // string would mean that the binding let the call through.
    for (const char* call : wrongCalls)
    {
        EXPECT_NE(RunLua(project, call), "") << call;
    }
}

TEST(AutotestingProject, AScriptMayMakeAndReleaseItsOwn)
{
    // It has to be on the heap, since the script's Release destroys it, as the nil instance then
    // shows. The pointer dangles once RunLua returns, so nothing may use it afterwards.
    auto* released = new AutotestingProject; // the script releases it
    EXPECT_EQ(RunLua(*released, R"(
        local project = AutotestingProject.AutotestingProject.Instance()
        project:Release()
        assert(AutotestingProject.AutotestingProject.Instance() == nil)
        local own = AutotestingProject.AutotestingProject()
        assert(AutotestingProject.AutotestingProject.Instance() ~= nil)
        own:Release()
    )"),
              "");
}

class GameAutotestingTest : public GameTest
{
};

TEST_F(GameAutotestingTest, TheGameStartsTheScriptThatItsResourcesName)
{
    // Both resources have to be written before Launch, because autotesting is expected to be
    // active as soon as it returns.
    WriteResource("Autotesting/id.yaml", "script: start.lua\n");
    // The wait keeps the script unfinished over the first frames, which lets the test see the
    // Running state before the end.
    WriteResource("Autotesting/start.lua", R"(
        assert(AutotestingProject.AutotestingProject.Instance() ~= nil)
        autotesting.wait(0.1)
    )");
    Launch();
    EXPECT_TRUE(GameCore::IsAutotestingActive());
    // The game logs errors only, so the runner's state tells how the script went.
    const AutotestingSystem* runner = AutotestingSystem::Instance();
    ASSERT_NE(runner, nullptr);
    RunFrames();
    EXPECT_EQ(runner->GetState(), AutotestingSystem::State::Running) << "it waits";
    // Leaves the loop on any state other than Running, so a failed script ends it too; the check
    // after it tells a pass from a failure and prints the reason.
    ASSERT_TRUE(Testing::PumpUntil([&] {
        RunFrames();
        return runner->GetState() != AutotestingSystem::State::Running;
    }));
    EXPECT_EQ(runner->GetState(), AutotestingSystem::State::Passed) << runner->GetFailure();
}

// The counterpart of the test above: the project and the runner both exist after a launch, but
// with no script named the runner never leaves Idle.
TEST_F(GameAutotestingTest, WithoutTheIdFileTheHooksStayIdle)
{
    Launch();
    RunFrames();
    EXPECT_FALSE(GameCore::IsAutotestingActive());
    EXPECT_NE(AutotestingProject::Instance(), nullptr) << "made all the same";
    ASSERT_NE(AutotestingSystem::Instance(), nullptr);
    EXPECT_EQ(AutotestingSystem::Instance()->GetState(), AutotestingSystem::State::Idle);
}
} // namespace
