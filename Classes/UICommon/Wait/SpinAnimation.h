#pragma once

namespace Pelma
{
class UIControl;
}

/// Turns a control about its pivot, on from its present angle, until its animations are stopped.
void StartSpinning(Pelma::UIControl* control);
