#pragma once

#include "Engine/UI/UIControl.h"

namespace Pelma
{
/// A control in the layer above every screen, which survives screen switches.
class UIPopup : public UIControl
{
public:
    /// An empty rectangle stands for the whole virtual screen.
    explicit UIPopup(const Rect& rect = Rect());

    /// Showing loads the popup and hiding unloads it. Either is harmless when repeated.
    virtual void Show();
    virtual void Hide();
    bool IsShown() const { return GetParent() != nullptr; }

    virtual void LoadResources() {}
    virtual void UnloadResources() {}
    bool IsLoaded() const { return loaded; }

protected:
    ~UIPopup() override = default;

private:
    bool loaded = false;
};
} // namespace Pelma
