#pragma once

#include "Engine/Core/Base/Message.h"
#include "Engine/UI/Screens/UIScreen.h"

/// A screen that takes the back key, unless a dialog on it has.
class NavigatedScreen : public Pelma::UIScreen
{
public:
    NavigatedScreen();

protected:
    ~NavigatedScreen() override = default;

    /// Gets the key's event as its caller data. While it is empty, the key does nothing.
    Pelma::Message backMessage;

private:
    bool CustomSystemInput(Pelma::UIControl* control, Pelma::UIEvent* event);
};
