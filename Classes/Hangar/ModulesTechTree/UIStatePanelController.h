#pragma once

#include "Engine/Core/Base/BaseObject.h"
#include "Engine/Core/Base/RefPtr.h"

class UIModuleStateController;

namespace Pelma
{
class UIControl;
}

/// One of the action panels beside the module tree. Only one at a time stands in "StateControl".
class UIStatePanelController : public Pelma::BaseObject
{
public:
    UIStatePanelController(Pelma::UIControl* panel, UIModuleStateController* owner);

    /// Fills the panel for the current item and puts it into "StateControl".
    virtual void Show();
    virtual void Hide();
    virtual void Init() {}
    /// Cancels the touches still held by its controls.
    virtual void Uninit();

    Pelma::UIControl* GetPanel() const { return panel.Get(); }
    bool IsShown() const;

protected:
    ~UIStatePanelController() override;

    UIModuleStateController* GetOwner() const { return owner; }

private:
    Pelma::RefPtr<Pelma::UIControl> panel;
    UIModuleStateController* owner; // owns this
};
