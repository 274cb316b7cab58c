#pragma once

#include "Engine/Core/Animation/AnimatedObject.h"

#include <deque>

namespace Pelma
{
class UIControl;
struct UIEvent;
} // namespace Pelma

/// Turns touches into the offset of a row of equal pages: it follows the finger, resists beyond the ends, and settles
/// on a page after the release.
class ScrollPagesWithInertiaModel
{
public:
    class Listener
    {
    public:
        virtual ~Listener() = default;

        /// The content belongs `offset` to the left of its start.
        virtual void OnUpdatePages(int page, float offset) = 0;
    };

    ScrollPagesWithInertiaModel();
    ScrollPagesWithInertiaModel(const ScrollPagesWithInertiaModel&) = delete;
    ScrollPagesWithInertiaModel& operator=(const ScrollPagesWithInertiaModel&) = delete;

    /// Goes to the first page.
    void Setup(int newPageCount, float newPageSize, Listener* newListener);
    /// How far the content can be pulled beyond either end; by default not at all.
    void SetLimits(float newOverscroll) { overscroll = newOverscroll; }

    void ScrollToPage(int newPage);
    void ScrollToPageWithTime(int newPage, float seconds);
    int GetPage() const { return page; }
    float GetOffset() const { return offset; }

    /// Takes the raw input of the owning control. True when the touch was that control's already.
    bool SystemInput(Pelma::UIControl* control, Pelma::UIEvent* event);
    /// Ends the drag, if this is its touch.
    void InputCancelled(const Pelma::UIEvent* event);
    void Update(float timeElapsed);

    float stiffness = 1; ///< The strength of the rubber band, and the speed of the spring back.
    float pageScrollTime = 1;
    float flingVelocity = 400; ///< Units a second, from which a release turns the page.
    float flingScrollTime = 1;

private:
    enum class State
    {
        Idle,
        Touching,
        Inertia,
        SpringBack,
        Animating,
    };

    struct Sample
    {
        float time;
        float x;
    };

    void OnTouchDown(Pelma::UIControl* control, const Pelma::UIEvent& event);
    void OnTouchMoved(Pelma::UIControl* control, Pelma::UIEvent& event);
    void OnTouchUp();
    void ReleaseBetweenEnds();
    void ChoosePage();
    float ApplyRubberBand(float shift) const;
    void Glide(float timeElapsed);
    void SpringBack(float timeElapsed);
    void SettleOnPage();
    void Notify();

    bool IsTracking(const Pelma::UIEvent& event) const;
    float GetPageStart(int index) const { return pageSize * static_cast<float>(index); }
    int GetLastPage() const;

    int page = 0;
    int pageCount = 0;
    float pageSize = 0;
    float offset = 0;
    float overscroll = 0;

    State state = State::Idle;
    float time = 0;
    float velocity = 0;
    int touchId = 0;
    float lastTouchX = 0;
    bool dragging = false;
    std::deque<Sample> samples; ///< The finger's latest positions, oldest first.

    Listener* listener = nullptr;
    Pelma::RefPtr<Pelma::AnimatedObject> animationOwner;
};
