// Reads any text as the battle tutorial's lesson file: its lessons, tasks and their conditions, and every step the
// driver would make of it, each reading its own keys with whatever types the text gives them.

#include "Classes/Tutorial/TutorialController.h"
#include "Classes/Tutorial/TutorialLesson.h"
#include "Classes/Tutorial/TutorialStep.h"
#include "Classes/Tutorial/TutorialTask.h"
#include "Engine/Application/ApplicationCore.h"
#include "Engine/Application/Core.h"
#include "Engine/Core/Base/Logger.h"
#include "Engine/Core/Data/KeyedArchive.h"
#include "Engine/Core/Data/YamlParser.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/UI/Screens/UIScreen.h"
#include "Engine/UI/UIControlSystem.h"
#include "Tests/Support/Sandbox.h"

#include <string_view>

namespace
{
constexpr int kMaxSteps = 64;

/// The engine with its resources and a screen, and a driver without a battle, as the steps are made for one.
struct World
{
    World()
    {
        Pelma::Logger::SetConsoleEnabled(false);
        core.SetApplicationCore(Pelma::MakeRef<Pelma::ApplicationCore>());
        core.StartApplication();
        Pelma::UIControlSystem::Instance()->SetScreen(screen.Get());
    }

    Testing::Sandbox sandbox;
    Pelma::Core core;
    Pelma::RefPtr<Pelma::UIScreen> screen = Pelma::MakeRef<Pelma::UIScreen>();
    TutorialController controller{nullptr, nullptr, nullptr};
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static World world;
    const auto parser =
        Pelma::YamlParser::CreateAndParseString(std::string_view(reinterpret_cast<const char*>(data), size));
    const auto file = Pelma::MakeRef<Pelma::KeyedArchive>();
    if (!parser || !file->LoadFromYamlNode(parser->GetRootNode()))
    {
        return 0;
    }
    int made = 0;
    for (int number = 1;; ++number)
    {
        const Pelma::KeyedArchive* archive = file->GetArchive(Pelma::Format("lesson %d", number));
        if (archive == nullptr)
        {
            break;
        }
        const auto lesson = Pelma::MakeRef<TutorialLesson>(archive);
        for (int t = 0; t < lesson->GetTasksCount(); ++t)
        {
            const TutorialTask* task = lesson->GetTask(t);
            task->IsActual(&world.controller);
            for (int s = 0; s < task->GetStepsCount() && made < kMaxSteps; ++s, ++made)
            {
                if (const auto step = task->CreateStep(&world.controller, s))
                {
                    step->IsCheckpoint();
                }
            }
        }
    }
    return 0;
}
