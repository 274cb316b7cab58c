#pragma once

#include "Engine/Core/Animation/Animation.h"
#include "Engine/Core/Math/Vector2.h"

#include <array>
#include <vector>

namespace Pelma
{
class UIControl;
}

/// Shows the frames of a control's background sprite one after another, each until its time has passed.
class SpriteBgFrameAnimation final : public Pelma::Animation
{
public:
    struct FrameInfo
    {
        int frame = 0;
        float time = 0.0f; ///< the frame shows until this much time has passed
    };

    SpriteBgFrameAnimation(Pelma::UIControl* control, Pelma::Interpolation::FuncType interpolation);

    /// Lengthens the animation by the step; the frame shows for that step.
    void AddFrame(int frame, float step);

    void OnStart() override;
    void Update(float timeElapsed) override;

private:
    void Show(int index);

    Pelma::UIControl* control;
    std::vector<FrameInfo> frames;
    int index = 0;
};

/// At its turn, brings its control in front of its siblings.
class BringToFrontAnimation final : public Pelma::Animation
{
public:
    explicit BringToFrontAnimation(Pelma::UIControl* control);
    void OnStart() override;

private:
    Pelma::UIControl* control;
};

/// Flies its control to a point along a curve that rises high above the straight line, speeding up as it goes.
class FlyAnimation final : public Pelma::Animation
{
public:
    /// How far above the target the curve rises, and where between start and target it does so.
    static constexpr float kRise = 400.0f;

    /// The path starts where the control is now.
    FlyAnimation(Pelma::UIControl* control, const Pelma::Vector2& target, float seconds);

    void Update(float timeElapsed) override;

    /// The point of the path at a share from 0 to 1.
    Pelma::Vector2 PointAt(float share) const;

private:
    Pelma::UIControl* control;
    std::array<Pelma::Vector2, 4> path; ///< the control points of a cubic Bézier curve
};
