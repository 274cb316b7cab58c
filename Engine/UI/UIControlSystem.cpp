// The frame and the switching of screens. Touches, keys and the focus are in UIControlSystemInput.cpp.

#include "Engine/UI/UIControlSystem.h"

#include "Engine/Core/Threads/GameLock.h"
#include "Engine/Render/2D/RenderSystem2D.h"
#include "Engine/Render/VirtualCoordinatesSystem.h"
#include "Engine/UI/Screens/ScreenSwitchListener.h"
#include "Engine/UI/Screens/UIPopup.h"
#include "Engine/UI/Screens/UIScreenManager.h"
#include "Engine/UI/Screens/UIScreenTransition.h"

#include <algorithm>

namespace Pelma
{
UIControlSystem::UIControlSystem()
    : popupContainer(MakeRef<UIControl>(GetVirtualScreenRect()))
    , screenManager(std::make_unique<UIScreenManager>())
{
    // The container itself never consumes a touch; its children are still asked, and whatever they
    // leave goes on to the screen.
    popupContainer->SetInputEnabled(false);
    popupContainer->presented = true;
    popupContainer->BeginAppearing();
    popupContainer->FinishAppearing();
}

UIControlSystem::~UIControlSystem()
{
    Reset();
    // A dying control reports to this object, which must still be whole.
    popupContainer.Reset();
}

Rect UIControlSystem::GetVirtualScreenRect()
{
    const VirtualCoordinatesSystem* coordinates = VirtualCoordinatesSystem::Instance();
    // Without a coordinate system the rectangle is empty, and Update resizes the popup container
    // once the size differs.
    const Size2i size = coordinates ? coordinates->GetVirtualScreenSize() : Size2i();
    return {0, 0, static_cast<float>(size.dx), static_cast<float>(size.dy)};
}

void UIControlSystem::Update(float timeElapsed)
{
    const GameLock::Hold lock;
    if (const Vector2 screenSize = GetVirtualScreenRect().GetSize(); screenSize != popupContainer->GetSize())
    {
        popupContainer->SetSize(screenSize);
    }

    // A finished transition is closed before the waiting request is looked at, so a switch asked
    // for during it can begin in the same update.
    if (runningTransition && runningTransition->IsFinished())
    {
        FinishTransition();
    }
    ProcessSwitchRequest();

    // The local reference keeps the screen alive through its update, even if currentScreen is
    // replaced meanwhile.
    if (const RefPtr<UIScreen> screen = currentScreen)
    {
        screen->SystemUpdate(timeElapsed);
    }
    popupContainer->SystemUpdate(timeElapsed);
}

void UIControlSystem::Draw()
{
    const GameLock::Hold lock;
    if (const RefPtr<UIScreen> screen = currentScreen)
    {
        if (screen->GetFillBorderOrder() == UIScreen::FILL_BORDER_BEFORE_DRAW)
        {
            FillBorders();
        }
        screen->SystemDraw(baseGeometry);
        if (screen->GetFillBorderOrder() == UIScreen::FILL_BORDER_AFTER_DRAW)
        {
            FillBorders();
        }
    }
    // Drawn last, so popups lie above both the screen and the borders.
    popupContainer->SystemDraw(baseGeometry);
}

void UIControlSystem::Reset()
{
    const GameLock::Hold lock;
    // Listeners go first, so they hear nothing of the teardown.
    switchListeners.Clear();
    CancelAllInputs();
    // While a transition runs, it is the current screen and its target has already begun to
    // appear. The target is therefore taken down here and the transition by HideScreen below.
    if (const RefPtr<UIScreenTransition> transition = std::exchange(runningTransition, nullptr))
    {
        transition->End();
        const RefPtr<UIScreen> target = std::exchange(transitionTarget, nullptr);
        target->BeginDisappearing();
        target->FinishDisappearing();
    }
    HideScreen();

    // Walks a copy, so that popups may leave the container while they are being hidden.
    for (const RefPtr<UIControl>& control : UIControl::Children(popupContainer->GetChildren()))
    {
        if (UIPopup* popup = dynamic_cast<UIPopup*>(control.Get()))
        {
            popup->Hide();
        }
    }
    popupContainer->RemoveAllControls();
    ReleaseFocus();

    UIScreen::UnloadWhere([](const UIScreen*) { return true; });
    // Cleared after the hooks above have run, which also drops a switch that one of them asked
    // for.
    request.reset();
    screenManager->UnregisterAllScreens();
}

void UIControlSystem::SetScreen(UIScreen* screen, UIScreenTransition* transition)
{
    // Replaces a waiting request. A null screen therefore withdraws it, since ProcessSwitchRequest
    // ignores such a request.
    request = SwitchRequest{screen, transition};
}

void UIControlSystem::AddScreenSwitchListener(ScreenSwitchListener* listener)
{
    switchListeners.Add(listener);
}

void UIControlSystem::RemoveScreenSwitchListener(ScreenSwitchListener* listener)
{
    switchListeners.Remove(listener);
}

void UIControlSystem::ProcessSwitchRequest()
{
    if (!request || runningTransition)
    {
        return;
    }

    // The request is emptied before the switch starts, so one made by a listener or hook during it
    // survives for a later update.
    const SwitchRequest next = *std::exchange(request, std::nullopt);
    // Asking for the screen already shown does nothing, and its transition is dropped too.
    if (next.screen && next.screen != currentScreen)
    {
        SwitchTo(next.screen.Get(), next.transition.Get());
    }
}

// The order matters: listeners and touch holders are told while the old screen is still current,
// and the transition gets that screen before it is hidden. Unloading comes before the new screen
// loads and spares the screens that share its group.
void UIControlSystem::SwitchTo(UIScreen* next, UIScreenTransition* transition)
{
    switchListeners.Notify(&ScreenSwitchListener::OnScreenWillSwitch, next);
    CancelAllInputs();
    if (transition)
    {
        transition->OnLeavingScreen(currentScreen.Get());
    }
    HideScreen();
    UIScreen::UnloadWhere(
        [group = next->GetGroupId()](const UIScreen* screen) { return screen->GetGroupId() != group; });

    if (!transition)
    {
        ShowScreen(next);
        switchListeners.Notify(&ScreenSwitchListener::OnScreenDidSwitch, next);
        return;
    }

    // The transition takes the place of the current screen until FinishTransition, which is also
    // where listeners hear that the switch is done.
    runningTransition = transition;
    transitionTarget = next;
    ShowScreen(transition);
    transition->Start(next);
}

void UIControlSystem::FinishTransition()
{
    // Local references keep both alive after the members are reset below.
    const RefPtr<UIScreenTransition> transition = runningTransition;
    const RefPtr<UIScreen> target = transitionTarget;
    // A transition that counts as a screen makes two switches of one, so leaving it is announced
    // separately.
    if (transition->CountsAsScreen())
    {
        switchListeners.Notify(&ScreenSwitchListener::OnScreenWillSwitch, target.Get());
    }

    CancelAllInputs();
    HideScreen();
    transition->End();
    transition->Unload();
    // Reset before the target is shown, so listeners told of the finished switch no longer find a
    // transition running.
    runningTransition.Reset();
    transitionTarget.Reset();

    ShowScreen(target.Get());
    switchListeners.Notify(&ScreenSwitchListener::OnScreenDidSwitch, target.Get());
}

void UIControlSystem::ShowScreen(UIScreen* screen)
{
    // Loading comes first, so the screen is loaded by the time it becomes current and its
    // appearing hooks run.
    screen->Load();
    currentScreen = screen;
    screen->presented = true;
    screen->BeginAppearing();
    // After a transition the screen has begun to appear already, but has not been seen until now.
    screen->AnnounceVisibility();
    screen->FinishAppearing();
}

void UIControlSystem::HideScreen()
{
    if (const RefPtr<UIScreen> screen = currentScreen)
    {
        screen->BeginDisappearing();
        screen->presented = false;
        // Cleared between the two hooks: during FinishDisappearing there is no current screen, and
        // the local reference keeps the old one alive.
        currentScreen.Reset();
        screen->FinishDisappearing();
    }
}

void UIControlSystem::FillBorders() const
{
    const Rect device = VirtualCoordinatesSystem::Instance()->GetFullScreenVirtualRect();
    const Rect screen = GetVirtualScreenRect();
    // Left, right, top and bottom. With a virtual screen of 1000 by 600 and a device rectangle
    // from x -50, 1100 wide and 600 high, the left and right strips are 50 wide, while the top and
    // bottom have no height and are skipped.
    const Rect borders[] = {{device.x, device.y, -device.x, device.dy},
                            {screen.dx, device.y, device.GetRight() - screen.dx, device.dy},
                            {device.x, device.y, device.dx, -device.y},
                            {device.x, screen.dy, device.dx, device.GetBottom() - screen.dy}};

    // The virtual size is rounded, which leaves slivers that are no border.
    constexpr float kThinnestBorder = 1;
    SpriteDrawState state;
    state.color = Color::Black;
    for (const Rect& border : borders)
    {
        if (border.dx >= kThinnestBorder && border.dy >= kThinnestBorder)
        {
            state.rect = border;
            RenderSystem2D::Instance()->Fill(state);
        }
    }
}
} // namespace Pelma
