#pragma once

#include "Classes/Login/Controls/UILoginTextFieldDelegate.h"
#include "Classes/Utils/Timers/Timer.h"
#include "Engine/UI/Controls/UIScrollView.h"

#include <vector>

class ResizableDialog;

/// Keeps a form in view above the on-screen keyboard, and moves the focus on with the return key.
class UIScrollableDialogController final : public Pelma::BaseObject, public UILoginTextFieldDelegate
{
public:
    /// `dialog` lies in `scrollView`, which is made as high as the screen. Neither may have vertical anchors.
    UIScrollableDialogController(Pelma::UIScrollView* scrollView, Pelma::UIControl* dialog);

    /// In the order that the focus takes. This becomes their delegate.
    void SetFields(std::vector<UILoginTextField*> newFields);
    /// Call it after the dialog has changed its size.
    void RecalculateContentSize();

    void LoginFieldShouldReturn(UILoginTextField* field) override;
    void OnKeyboardShown(const Pelma::Rect& keyboardRect) override;
    void OnKeyboardHidden() override;

private:
    void SetViewHeight(float height);
    void MoveViewToCentreOf(float height);
    void ScrollToFocus(float freeHeight);
    void OnScrolledBack();

    Pelma::RefPtr<Pelma::UIScrollView> scrollView;
    Pelma::RefPtr<Pelma::UIControl> dialog;
    std::vector<UILoginTextField*> fields;
    bool keyboardHidden = true;
    /// The dialog did not fit above the keyboard, so it is scrolled rather than moved.
    bool isTall = false;
    Timer scrollBackTimer;
};

/// Fits a form round its rows again. The controller may be null.
void RefreshForm(ResizableDialog* form, UIScrollableDialogController* controller);
