#pragma once

#include "Engine/Application/Core.h"
#include "Engine/UI/Screens/UIScreen.h"
#include "Engine/UI/UIControlSystem.h"
#include "Tests/Support/EngineTest.h"

namespace Testing
{
/// The fixture for controls: the whole engine but the window and the GPU, with the fonts loaded and an empty screen
/// of 1024 x 768 shown. The clock stands still between frames. A content problem that is left fails the test.
class UITest : public EngineTest
{
public:
    static constexpr float kFrameSeconds = 0.016f;

    UITest();
    ~UITest() override;

    /// Makes a control and puts it on the screen, which owns it.
    template <class Control, class... Arguments>
    Control* Add(Arguments&&... arguments)
    {
        return screen->AddControl(Pelma::MakeRef<Control>(std::forward<Arguments>(arguments)...));
    }

    /// Puts the controls of a layout, given as its text, on the screen.
    void LoadLayout(std::string_view yaml);

    /// The first control of this name on the screen. Throws when there is none of that class.
    template <class Control = Pelma::UIControl>
    Control* Find(std::string_view name) const
    {
        Control* found = screen->FindByName<Control>(name);
        return found ? found : throw std::runtime_error("there is no such control: " + std::string(name));
    }

    /// Jobs, animations, updates and drawing.
    void RunFrames(int count = 1);
    /// As many frames as take this long.
    void Advance(float seconds);

    // Each of these is followed by a frame. Fingers are counted from 1.
    void Press(const Pelma::Vector2& point, int finger = 1);
    void Move(const Pelma::Vector2& point, int finger = 1);
    void Release(const Pelma::Vector2& point, int finger = 1);
    void Tap(const Pelma::Vector2& point);
    void Tap(const Pelma::UIControl* control) { Tap(CentreOf(control)); }
    /// A press and its release with no frame between, as the desktop reports a quick click of the mouse.
    void Click(const Pelma::Vector2& point);
    void Click(const Pelma::UIControl* control) { Click(CentreOf(control)); }
    /// Lets go in full motion, unless the finger rests first.
    void Drag(const Pelma::Vector2& from, const Pelma::Vector2& to, float seconds = 0.2f, float restSeconds = 0.0f);
    void PressBackKey();
    /// A character at a time, into the field that has the focus.
    void Type(std::wstring_view text);
    void PressKey(Pelma::UIControlSystem::EditKey key);

    static Pelma::Vector2 CentreOf(const Pelma::UIControl* control);
    /// The content problems so far, which then no longer fail the test.
    static std::vector<std::string> TakeProblems();

    Pelma::Core core;
    Pelma::RefPtr<Pelma::UIScreen> screen;

private:
    void Touch(Pelma::UIEvent::ePhase phase, const Pelma::Vector2& point, int finger);
};
} // namespace Testing
