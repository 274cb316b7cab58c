#pragma once

#include "Engine/Core/Base/BaseObject.h"

namespace Pelma
{
struct UIEvent;
}

/// What a control hands its touches and its frames to.
class InputLayerDelegate : public Pelma::BaseObject
{
public:
    virtual void Input(Pelma::UIEvent* event) = 0;
    virtual void InputCancelled(Pelma::UIEvent* event) = 0;
    virtual void Update(float timeElapsed) = 0;
};
