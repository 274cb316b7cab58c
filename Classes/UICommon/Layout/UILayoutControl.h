#pragma once

#include "Classes/UICommon/Layout/AbstractLayout.h"
#include "Engine/UI/UIControl.h"

/// Arranges its children by a layout, at every `UpdateLayout` and only then.
class UILayoutControl : public Pelma::UIControl
{
public:
    using UIControl::UIControl;

    AbstractLayout* GetLayout() const { return layout.get(); }
    void SetLayout(std::unique_ptr<AbstractLayout> newLayout) { layout = std::move(newLayout); }

    void UpdateLayout() override;
    void CopyDataFrom(Pelma::UIControl* source) override;

private:
    std::unique_ptr<AbstractLayout> layout;
};
