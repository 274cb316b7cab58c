#pragma once

#include "Engine/Core/Base/ListenerSet.h"
#include "Engine/Core/Base/RefPtr.h"
#include "Engine/Core/Base/Singleton.h"
#include "Engine/UI/UIControl.h"
#include "Engine/UI/UIEvent.h"

#include <list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Pelma
{
class ScreenSwitchListener;
class UIPopup;
class UIScreen;
class UIScreenManager;
class UIScreenTransition;
class UITextField;

/// The root of the interface: the current screen, the popups above it, the focus and the touches in progress.
/// It creates and owns the UIScreenManager.
class UIControlSystem : public Singleton<UIControlSystem>
{
public:
    /// The keys that edit a text field.
    enum class EditKey
    {
        Backspace,
        Delete,
        Left,
        Right,
        Home,
        End,
        Enter,
        Cancel, ///< The back key.
        Tab,
        BackTab,
    };

    UIControlSystem();
    ~UIControlSystem() override;

    // The frame

    /// Carries out a requested screen switch, then updates the screen and the popups.
    void Update(float timeElapsed);
    void Draw();
    /// Takes down the screen and the popups and releases the registered screens. For the end of the application,
    /// while the game's services still stand.
    void Reset();

    // Input from the platform

    /// One step of a touch (the system remembers its locker from step to step), or a key. True when it was consumed.
    bool OnInput(const UIEvent& event);
    /// Typed or pasted text, for the field being edited.
    void OnTextInput(const std::wstring& text);
    void OnEditKey(EditKey key);
    /// The field that has the keyboard; while there is one, keys type.
    UITextField* GetEditedTextField() const;
    /// Whether the screen or a popup shows a text field that takes input, which a tap could give the keyboard.
    bool IsTextFieldShown() const;
    /// Notices of an on-screen keyboard, passed on to the delegate of the field being edited.
    void OnKeyboardShown(const Rect& keyboardRect);
    void OnKeyboardHidden();

    // Screens and popups

    /// What is shown now, which is the transition while one runs. Null before the first screen.
    UIScreen* GetScreen() const { return currentScreen.Get(); }
    /// Asks for a switch at the next update, or after the running transition. The last request wins.
    void SetScreen(UIScreen* screen, UIScreenTransition* transition = nullptr);
    /// Whether a switch is waiting or a transition is running.
    bool IsSwitchingScreens() const { return request.has_value() || runningTransition; }
    void AddScreenSwitchListener(ScreenSwitchListener* listener);
    void RemoveScreenSwitchListener(ScreenSwitchListener* listener);

    /// The parent of the shown popups.
    UIControl* GetPopupContainer() const { return popupContainer.Get(); }
    const UIGeometricData& GetBaseGeometricData() const { return baseGeometry; }
    static Rect GetVirtualScreenRect();

    // Focus

    UIControl* GetFocusedControl() const { return focusedControl.Get(); }
    /// Null releases the focus. Unless forced, a text field whose delegate refuses to lose the focus keeps it.
    void SetFocusedControl(UIControl* control, bool force = true);
    void ReleaseFocus() { SetFocusedControl(nullptr); }

    // Touches

    UIControl* GetExclusiveInputLocker() const { return exclusiveLocker; }
    /// Null releases it.
    void SetExclusiveInputLocker(UIControl* control) { exclusiveLocker = control; }

    std::vector<UIEvent> GetAllInputs() const;
    /// Hands a live touch to `control`, which sees the rest of it. The former locker gets InputCancelled.
    void SwitchInputToControl(int touchId, UIControl* control);
    /// Tells the event's locker and the current screen that the touch is over for them, and unlocks the event.
    /// Given a copy, it leaves the real touch alive.
    void CancelInput(UIEvent* event);
    /// Ends every touch; nothing more is heard of them, even if the fingers stay down.
    void CancelAllInputs();
    /// Cancels the touches held by `control` or by anything below it.
    void CancelInputs(UIControl* control);
    /// Cancels the touches whose holders were hidden or taken off the screen while the fingers stayed down.
    void CancelInputsOffScreen();

private:
    friend class UIControl;

    struct SwitchRequest
    {
        RefPtr<UIScreen> screen;
        RefPtr<UIScreenTransition> transition;
    };

    struct Touch
    {
        UIEvent event;
        bool over = false; ///< Erased once no delivery can be using it.
    };

    void ProcessSwitchRequest();
    void SwitchTo(UIScreen* next, UIScreenTransition* transition);
    void FinishTransition();
    void ShowScreen(UIScreen* screen);
    void HideScreen();

    void FillBorders() const;

    Touch* FindTouch(int id);
    bool Deliver(UIEvent* event);
    void EndTouch(Touch& touch);
    void FocusNextTextField(bool backwards);
    void SweepTouches();
    void OnControlLeftScreen(UIControl* control);
    void OnControlDestroyed(const UIControl* control);

    RefPtr<UIScreen> currentScreen;
    RefPtr<UIControl> popupContainer;
    std::optional<SwitchRequest> request;
    RefPtr<UIScreenTransition> runningTransition;
    RefPtr<UIScreen> transitionTarget;
    ListenerSet<ScreenSwitchListener> switchListeners;
    UIGeometricData baseGeometry;

    std::list<Touch> touches;
    int deliveryDepth = 0;
    bool tellingScreenOfCancel = false;
    UIControl* exclusiveLocker = nullptr;
    RefPtr<UIControl> focusedControl;
    WeakPtr<UITextField> keyboardOwner;

    std::unique_ptr<UIScreenManager> screenManager;
};
} // namespace Pelma
