#pragma once

#include "Engine/UI/UIControl.h"

class UIVerticalBox;

/// A panel that is as high as its child "VerticalBox" and its optional head "Top" together.
/// Anchor the box with `hcenter` and `top`.
class ResizableDialog : public Pelma::UIControl
{
public:
    explicit ResizableDialog(const Pelma::Rect& rect = {}, bool rectInAbsoluteCoordinates = false);

    virtual void Show(Pelma::UIControl* parent);
    virtual void Hide();
    /// Call it after showing, hiding or resizing anything in the box.
    void RefreshSize();

    void CopyDataFrom(Pelma::UIControl* source) override;
    void LoadFromYamlNodeCompleted() override;

protected:
    /// Lets the back key pass.
    virtual bool CustomSystemInput(Pelma::UIControl* /*control*/, Pelma::UIEvent* /*event*/) { return false; }
    void Init();

    UIVerticalBox* contentBox = nullptr; // owned by the control tree
};
