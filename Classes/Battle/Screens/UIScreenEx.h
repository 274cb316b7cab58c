#pragma once

#include "Classes/Framework/Screens/NavigatedScreen.h"

#include <vector>

namespace Pelma
{
struct UIEvent;
}

class UIScreenDelegate
{
public:
    virtual void OnCancelInput(const Pelma::UIEvent* event) = 0;

protected:
    ~UIScreenDelegate() = default;
};

/// The battle screen's base: a touch that the system cancels is handed to every registered delegate first, so that
/// the buttons that held it let go.
class UIScreenEx : public NavigatedScreen
{
public:
    /// Duplicates are kept.
    void AddDelegate(UIScreenDelegate* delegate) { delegates.push_back(delegate); }
    /// Removes the first occurrence.
    void RemoveDelegate(UIScreenDelegate* delegate);

    void SystemInputCancelled(Pelma::UIEvent* event) override;

protected:
    ~UIScreenEx() override = default;

private:
    std::vector<UIScreenDelegate*> delegates;
};
