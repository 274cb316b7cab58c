#pragma once

#include "Classes/Hangar/View3D/HangarCameraTuning.h"
#include "Classes/UICommon/Input/DragPinchCapture.h"
#include "Engine/Core/Animation/AnimatedObject.h"

#include <deque>

namespace Pelma
{
class Camera;
}

/// Moves a camera around the scene's origin: a drag turns it, a pinch zooms, and left alone it sways.
/// Gestures and animations move a target, which the camera follows.
class HangarOrbitCamera final : public Pelma::AnimatedObject,
                                public DragPinchCapture::DragListener,
                                public DragPinchCapture::PinchListener,
                                public DragPinchCapture::TouchTapListener
{
public:
    /// `hasSubject` tells whether there is anything to look at; without it the camera never moves by itself.
    HangarOrbitCamera(Pelma::RefPtr<Pelma::Camera> camera, Pelma::Function<bool()> hasSubject);

    /// Jumps to the default view of the new tuning.
    void Reset(const HangarCameraTuning& newTuning);
    void Update(float timeElapsed);

    /// Returns to the default view if it is elsewhere, and sways there.
    void StartIdle(bool waitFirst = true);
    /// The same, unless the player is moving the camera.
    void RestartIdleIfLeftAlone();
    /// Stays where it is now.
    void Freeze();
    /// Moves the subject to the left on the screen by this share of the view's width (to the right when negative),
    /// so that it stands in the middle of what a panel leaves free. The camera is carried sideways, not turned.
    void SetFrameShift(float share);
    /// After the gesture's own end, if it had one.
    void OnTouchUp();
    void OnInputCancelled();

    void OnTouchDown(const Pelma::UIEvent* event) override;
    void OnDragStart(const Pelma::Vector2& position) override;
    void OnDrag(const Pelma::Vector2& position, const Pelma::Vector2& previous, double timeDelta) override;
    void OnDragEnd(const Pelma::Vector2& position) override;
    void OnPinchStart(const Pelma::Vector2& first, const Pelma::Vector2& second, const Pelma::Vector2& centre) override;
    void OnPinch(const Pelma::Vector2& first, const Pelma::Vector2& second, const Pelma::Vector2& centre) override;
    void OnPinchEnd(const Pelma::Vector2& position) override;

private:
    enum class Mode
    {
        Free,
        ZoomReturning, ///< springs back from beyond a limit; no gesture interrupts that
        Touched,
        Coasting,
        Returning,
    };

    struct View
    {
        float yaw = 0.0f;
        float pitch = 0.0f;
        float fov = 0.0f;
        float radius = 0.0f;

        bool operator==(const View&) const = default;
    };

    struct DragSample
    {
        Pelma::Vector2 position;
        double time;
    };

    void Halt(Mode newMode);
    void Grab();
    void Coast(float timeElapsed);
    void ShiftYaw(float degrees);
    void Sway(bool waitFirst);
    void ReturnToModeDefault(float wait, float seconds, Pelma::Interpolation::FuncType curve);
    void IdleAfter(Pelma::Animation* animation);
    void OnAnimationFinished();
    void UpdateCamera();
    /// Of the camera from the subject.
    float Distance() const;

    Pelma::RefPtr<Pelma::Camera> camera;
    Pelma::Function<bool()> hasSubject;
    HangarCameraTuning tuning;

    Mode mode = Mode::Free;
    View target{.yaw = 0.0f, .pitch = 10.0f, .fov = 60.0f, .radius = 5.0f};
    View current;
    Pelma::Vector3 offset; ///< sideways, forwards and upwards, as the camera stands
    float frameShift = 0.0f;
    float yawVelocity = 0.0f;
    float pitchVelocity = 0.0f;
    float pinchDistance = 0.0f;
    std::deque<DragSample> dragSamples;
    double clock = 0.0;
};
