#pragma once

#include "Engine/UI/UIControl.h"

/// The base of modal dialogs that load a layout of their own and know their buttons by index.
/// Once shown it belongs to its parent, so `Hide` destroys a dialog that nobody else holds.
class DraggableModalDialog : public Pelma::UIControl
{
public:
    explicit DraggableModalDialog(const Pelma::Rect& rect = {}, bool rectInAbsoluteCoordinates = false);

    virtual void Show(Pelma::UIControl* parent);
    virtual void Hide();

    /// The indices below must be less than this count.
    void SetButtonsCount(int count);
    /// The slot stays empty when there is no control of that name.
    void SetButton(int index, const std::string& name);
    /// `SetButton`, then `HookButton`.
    void InitButton(int index, const std::string& name);
    Pelma::UIControl* GetButton(int index) const;
    void SetButtonMessage(int index, const Pelma::Message& message);
    void HideButton(int index);

protected:
    /// Swallows the back key.
    virtual bool CustomSystemInput(Pelma::UIControl* control, Pelma::UIEvent* event);
    /// Where a subclass binds its handler.
    virtual void HookButton(int /*index*/) {}

    Pelma::RefPtr<Pelma::UIControl> dialogControl; ///< The body, for subclasses that need it.

private:
    std::vector<Pelma::RefPtr<Pelma::UIControl>> buttons;
    bool mirrored = false; ///< for Arabic, when first shown
};
