#pragma once

#include "Classes/Tutorial/TutorialStep.h"

class TutorialRotateCameraAnimation;

/// Shows how to swipe the camera round, and ends after three swipes or once the player has turned it. A drag turns the
/// view the way the finger goes, so the swipe goes to the left unless the step's "leftward" is false, for a lesson
/// whose goal lies to the right.
class TutorialSlideTipStep final : public TutorialStep
{
public:
    static constexpr char LAYOUT[] = "TutorialSlideTip.yaml";
    /// Turning the camera counts only after this long.
    static constexpr float GRACE_SECONDS = 2.0f;
    /// A cosine below this is a turn of more than about 12.8 degrees.
    static constexpr float TURNED_COSINE = 0.975f;

    TutorialSlideTipStep(TutorialController* controller, const Pelma::KeyedArchive* archive);

    void Start() override;
    void Finish() override;
    void Update(float timeElapsed) override { elapsed += timeElapsed; }
    bool IsDone() override;

    TutorialRotateCameraAnimation* GetAnimation() const { return animation.Get(); }

protected:
    ~TutorialSlideTipStep() override;

private:
    Pelma::RefPtr<TutorialRotateCameraAnimation> animation;
    Pelma::RefPtr<Pelma::UIControl> content;
    bool leftward = true;
    float elapsed = 0.0f;
    Pelma::Vector3 startDirection;
};
