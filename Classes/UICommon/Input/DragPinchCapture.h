#pragma once

#include "Classes/UICommon/Input/InputLayerDelegate.h"
#include "Engine/UI/UIEvent.h"

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

class GameOptions;

/// Turns the touches of one control into drags, pinches and taps. Listeners are borrowed, and must not add or remove
/// listeners while they are being called.
class DragPinchCapture : public InputLayerDelegate
{
public:
    class DragListener
    {
    public:
        virtual void OnDragStart(const Pelma::Vector2& position) = 0;
        /// `timeDelta` is in seconds.
        virtual void OnDrag(const Pelma::Vector2& position, const Pelma::Vector2& previousPosition,
                            double timeDelta) = 0;
        virtual void OnDragEnd(const Pelma::Vector2& position) = 0;

    protected:
        ~DragListener() = default;
    };

    class PinchListener
    {
    public:
        virtual void OnPinchStart(const Pelma::Vector2& first, const Pelma::Vector2& second,
                                  const Pelma::Vector2& centre) = 0;
        virtual void OnPinch(const Pelma::Vector2& moving, const Pelma::Vector2& other,
                             const Pelma::Vector2& centre) = 0;
        virtual void OnPinchEnd(const Pelma::Vector2& position) = 0;

    protected:
        ~PinchListener() = default;
    };

    class TouchTapListener
    {
    public:
        virtual void OnTouchDown(const Pelma::UIEvent* event) = 0;
        virtual void OnClick(const Pelma::UIEvent* /*event*/) {}
        virtual void OnDoubleClick(const Pelma::UIEvent* /*event*/) {}

    protected:
        ~TouchTapListener() = default;
    };

    /// `tapWindow` is the seconds for which a tap waits for a second one, and two fingers wait to become a pinch.
    explicit DragPinchCapture(float tapWindow);

    void AddDragListener(DragListener* listener) { dragListeners.push_back(listener); }
    void AddPinchListener(PinchListener* listener) { pinchListeners.push_back(listener); }
    void AddTouchTapListener(TouchTapListener* listener) { tapListeners.push_back(listener); }
    void RemoveDragListener(DragListener* listener);
    /// Drops every listener.
    void Clear();

    /// How far the centre of a pinch must move before it is reported, as a squared distance.
    void SetPinchStep(float squaredDistance) { pinchStep = squaredDistance; }
    void OnDevOptionsChange(const GameOptions* options);

    bool IsTouchDown() const { return touchDown; }
    bool IsDragging() const { return dragging; }
    bool IsPinching() const { return pinching; }
    /// For listeners: the event behind the call. Null outside one, and for a single tap.
    const Pelma::UIEvent* GetCurrentEvent() const { return currentEvent; }

    void Input(Pelma::UIEvent* event) override;
    void InputCancelled(Pelma::UIEvent* event) override;
    void Update(float timeElapsed) override;

private:
    struct InputEvent
    {
        Pelma::Vector2 position;
        double timestamp = 0;
    };

    /// The squared steps of a finger must add up to more than this to start a drag.
    static constexpr float kDragBudget = 16;

    void OnPhaseBegin(const Pelma::UIEvent& event);
    void OnPhaseDrag(const Pelma::UIEvent& event);
    void OnPhaseEnd(const Pelma::UIEvent& event);

    bool IsSurplusTouch(int id) const;
    Pelma::Vector2 GetOtherTouchPosition(int id) const;
    void SpendDragBudget(const Pelma::UIEvent& event);
    void ContinueDrag(const Pelma::UIEvent& event);
    void StartPinch(const Pelma::UIEvent& event);
    void ContinuePinch(const Pelma::UIEvent& event);
    void CountTap(const Pelma::UIEvent& event);

    const float tapWindow;
    std::map<int, InputEvent> touches; ///< At most two, by id.
    const Pelma::UIEvent* currentEvent = nullptr;
    bool touchDown = false;

    bool dragging = false;
    float dragBudget = kDragBudget;

    std::optional<Pelma::UIEvent> pendingPinch; ///< The event that armed it.
    float pinchTimer = 0;
    bool pinching = false;
    float pinchStep = 9;
    Pelma::Vector2 pinchCentre;
    std::optional<std::uint64_t> pinchEndTimeMs;
    std::int64_t dragPauseAfterPinchMs = 200;

    Pelma::UIEvent lastBeganEvent;
    bool tapPending = false;
    float tapTimer = 0;

    std::vector<DragListener*> dragListeners;
    std::vector<PinchListener*> pinchListeners;
    std::vector<TouchTapListener*> tapListeners;
};
