/*
 * Drives the engine's core by hand, one frame of 16 ms at a time. The constructor stops the clock,
 * loads the fonts, starts the application and shows an empty screen; the input helpers then send
 * an event and run a frame so that its effects can be checked at once. The destructor ends the
 * application before it looks for content problems, so those raised while closing count too.
 */
#include "Tests/Support/UI/UITest.h"

#include "Engine/Application/Input/InputSystem.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Time/SystemTimer.h"
#include "Engine/Render/Text/FontManager.h"
#include "Engine/Render/Text/TextBlock.h"
#include "Engine/Render/VirtualCoordinatesSystem.h"
#include "Engine/UI/Layout/UIYamlLoader.h"

using namespace Pelma;

namespace Testing
{
namespace
{
int CountFrames(float seconds)
{
    // Part of a frame counts as a whole one: 0.2 s is 12.5 frames and gives 13, while 0 gives
    // none.
    return int(std::ceil(seconds / UITest::kFrameSeconds));
}
} // namespace

UITest::UITest()
{
    SystemTimer::SetAbsoluteMS(SystemTimer::AbsoluteMS());
    VirtualCoordinatesSystem::Instance()->RegisterAvailableResourceSize(1024, 768, "Gfx");
    VirtualCoordinatesSystem::Instance()->RegisterAvailableResourceSize(2048, 1536, "Gfx2");
    FontManager::Instance()->LoadFontsForLocale("en");
    core.SetApplicationCore(MakeRef<ApplicationCore>());
    core.StartApplication();

    screen = MakeRef<UIScreen>();
    UIControlSystem::Instance()->SetScreen(screen.Get());
    RunFrames();
}

UITest::~UITest()
{
    core.FinishApplication();
    // The switch is shared by the whole process, so a test that turned it on must not pass it to
    // the next.
    TextBlock::SetBiDiSupportEnabled(false);
    EXPECT_THAT(ContentProblems::GetAll(), testing::IsEmpty());
}

void UITest::LoadLayout(std::string_view yaml)
{
    // A layout file is read only once, so no two may share a name.
    static int layoutCount = 0;
    UIYamlLoader::Load(screen.Get(), WriteResource(Format("UI/Test%d.yaml", ++layoutCount), yaml));
}

void UITest::RunFrames(int count)
{
    for (int frame = 0; frame < count; ++frame)
    {
        SystemTimer::AdvanceMS(std::lround(kFrameSeconds * 1000));
        core.ProcessFrame();
    }
}

void UITest::Advance(float seconds)
{
    RunFrames(CountFrames(seconds));
}

void UITest::Press(const Vector2& point, int finger)
{
    Touch(UIEvent::PHASE_BEGAN, point, finger);
}

void UITest::Move(const Vector2& point, int finger)
{
    Touch(UIEvent::PHASE_DRAG, point, finger);
}

void UITest::Release(const Vector2& point, int finger)
{
    Touch(UIEvent::PHASE_ENDED, point, finger);
}

void UITest::Tap(const Vector2& point)
{
    Press(point);
    Release(point);
}

void UITest::Click(const Vector2& point)
{
    // Calling `Press` here would run a frame between the two events and make this a tap. The
    // finger is 1, the one that `Release` lifts by default.
    InputSystem::Instance()->SendTouch(UIEvent::PHASE_BEGAN, 1, point);
    Release(point);
}

void UITest::Drag(const Vector2& from, const Vector2& to, float seconds, float restSeconds)
{
    Press(from);
    // There is at least one move, even for a drag of no length in time. With the default 0.2 s the
    // finger goes a thirteenth of the way in each frame and the last move lands exactly on `to`.
    const int frames = std::max(CountFrames(seconds), 1);
    for (int frame = 1; frame <= frames; ++frame)
    {
        Move(from + (to - from) * (float(frame) / frames));
    }
    Advance(restSeconds);
    Release(to);
}

void UITest::PressBackKey()
{
    InputSystem::Instance()->SendKey(UIEvent::KEY_BACK);
    RunFrames();
}

void UITest::Type(std::wstring_view text)
{
    for (const wchar_t character : text)
    {
        UIControlSystem::Instance()->OnTextInput(std::wstring(1, character));
    }
    RunFrames();
}

void UITest::PressKey(UIControlSystem::EditKey key)
{
    UIControlSystem::Instance()->OnEditKey(key);
    RunFrames();
}

Vector2 UITest::CentreOf(const UIControl* control)
{
    // Half the size is the centre in the control's own coordinates; its geometric data turns that
    // into the point a touch needs.
    return control->GetGeometricData().ToOuter(control->GetSize() / 2.0f);
}

std::vector<std::string> UITest::TakeProblems()
{
    std::vector<std::string> problems = ContentProblems::GetAll();
    ContentProblems::Clear();
    return problems;
}

void UITest::Touch(UIEvent::ePhase phase, const Vector2& point, int finger)
{
    InputSystem::Instance()->SendTouch(phase, finger, point);
    RunFrames();
}
} // namespace Testing
