#pragma once

#include "Engine/UI/UIControl.h"

/// An animated hint that can say when it has played to its end. It takes no input.
class TutorialAnimation : public Pelma::UIControl
{
public:
    TutorialAnimation();

    void SetFinishedMessage(const Pelma::Message& message) { finished = message; }
    /// Tells the finished message, if there is one, with this control as the caller.
    void FireFinished();

private:
    Pelma::Message finished;
};
