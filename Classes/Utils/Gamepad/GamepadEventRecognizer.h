#pragma once

#include "Engine/Application/Input/GamepadDevice.h"
#include "Engine/Core/Base/Message.h"

/// Watches one element of the gamepad, and sends a message, with itself as the caller, when it sees what it waits for.
class GamepadEventRecognizer : public Pelma::BaseObject
{
public:
    using Element = Pelma::GamepadDevice::eElement;

    /// Takes the changes of all elements.
    virtual void ProcessGamepadElementStateChange(Element changedElement, float value) = 0;

protected:
    GamepadEventRecognizer(Element element, Pelma::Message message)
        : element(element)
        , message(std::move(message))
    {
    }

    const Element element;
    const Pelma::Message message;
};
