#pragma once

#include "Classes/Tutorial/TutorialStep.h"

/// Shows a page of its own over the battle and waits for a tap on it.
class TutorialShowYamlStep final : public TutorialStep
{
public:
    TutorialShowYamlStep(TutorialController* controller, const Pelma::KeyedArchive* archive);

    void Start() override;
    void Finish() override;
    void Update(float /*timeElapsed*/) override {}
    /// A page that cannot be loaded has nothing to wait for.
    bool IsDone() override { return done || !content; }
    bool HoldsFire() const override { return true; }

    Pelma::UIControl* GetContent() const { return content.Get(); }

protected:
    ~TutorialShowYamlStep() override;

private:
    void OnTapped();

    Pelma::RefPtr<Pelma::UIControl> content;
    bool done = false;
};
