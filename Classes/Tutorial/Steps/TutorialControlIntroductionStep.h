#pragma once

#include "Classes/Options/BattleControls/BattleControlsLayout.h"
#include "Classes/Tutorial/TutorialStep.h"

#include "Engine/Core/Math/Rect.h"

#include <string>

namespace Pelma
{
class AnimatedObject;
}

/// Unlocks one control of the HUD and presents it: enlarged in the middle of the panel under a text, in a blinking
/// circle, it glides to its place and waits for a tap.
class TutorialControlIntroductionStep final : public TutorialStep
{
public:
    static constexpr char LAYOUT[] = "TutorialControlIntroduction.yaml";
    static constexpr float DEFAULT_SCALE = 1.25f;
    /// Below the text by this much.
    static constexpr float TEXT_GAP = 20.0f;
    static constexpr float FADE_IN = 0.25f;
    static constexpr float PAUSE = 0.35f;
    static constexpr float GLIDE = 0.5f;
    static constexpr float GLOW_HALF = 0.5f;
    static constexpr float GLOW_DIMMEST = 0.5f;

    TutorialControlIntroductionStep(TutorialController* controller, const Pelma::KeyedArchive* archive);

    void Start() override;
    void Finish() override;
    void Update(float timeElapsed) override;
    bool IsDone() override;
    /// The shoot button's own introduction unlocks the gun as it begins, and the gun fires behind it as the button
    /// does.
    bool HoldsFire() const override;

    /// The control's place at this share of the glide.
    Pelma::Rect GlideRect(float progress) const;
    Pelma::UIControl* GetControl() const { return control.Get(); }
    Pelma::UIControl* GetContent() const { return content.Get(); }
    const Pelma::Rect& GetStartRect() const { return startRect; }
    const Pelma::Rect& GetLayoutRect() const { return layoutRect; }

protected:
    ~TutorialControlIntroductionStep() override;

private:
    /// Unlocks the control of the step and finds it on the HUD.
    BattleControlsLayout::eControlType Unlock();
    void OnTap();
    void OnAnimationFinished();
    static void AnimateGlow(Pelma::UIControl* circle);

    Pelma::RefPtr<Pelma::UIControl> content;
    /// The HUD's; held, since the battle lets its HUD go before its training and so before this step.
    Pelma::RefPtr<Pelma::UIControl> control;
    Pelma::RefPtr<Pelma::UIControl> circle;
    float glideProgress = 0.0f;
    Pelma::Rect startRect;
    Pelma::Rect layoutRect;
    std::string controlName;
    float scale = DEFAULT_SCALE;
    bool done = false;
    bool animate = true;
    bool enableInput = true;
    bool contentTapSubscribed = false;
    /// Last, so that it goes first and its animations never outlive the values they move.
    Pelma::RefPtr<Pelma::AnimatedObject> animations;
};
