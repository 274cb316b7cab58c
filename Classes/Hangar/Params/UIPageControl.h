#pragma once

#include "Engine/UI/UIControl.h"

#include <deque>

/// Shows one of its pages at a time, above a row of bullets. The player swipes from one to the next.
class UIPageControl final : public Pelma::UIControl
{
public:
    explicit UIPageControl(const Pelma::Rect& rect = {});

    /// The page takes this control's size. One that is there already is ignored.
    void AddPage(Pelma::UIControl* page);
    void AddPage(int index, Pelma::UIControl* page);
    void RemovePage(Pelma::UIControl* page);

    void SetCurrentPage(int index);
    /// Null while there are no pages.
    Pelma::UIControl* GetCurrentPage() const { return GetPage(currentIndex); }

    /// Ends a drag or the settling after it, and puts the current page in its place.
    void CancelDragging();

    void SetSize(const Pelma::Vector2& newSize) override;
    /// The copy has no pages.
    void CopyDataFrom(Pelma::UIControl* source) override;
    bool SystemInput(Pelma::UIEvent* event) override;
    void Update(float timeElapsed) override;

private:
    enum class DragState
    {
        Idle,
        Held,
        Moving,
        Settling,
    };

    struct Sample
    {
        double time;
        float x;
    };

    void CreateParts();
    Pelma::UIControl* GetPage(int index) const;
    int GetPageCount() const { return static_cast<int>(pages.size()); }
    void PlacePages(float offset);
    void ShowOnlyCurrentPage();
    void DetachPage(Pelma::UIControl* page);
    void LayoutBullets();

    bool IsTouchElsewhere(const Pelma::UIEvent& event) const;
    void BeginDrag(const Pelma::UIEvent& event);
    void FollowDrag(Pelma::UIEvent& event);
    void EndDrag();
    void Settle(float timeElapsed);

    std::vector<Pelma::RefPtr<Pelma::UIControl>> pages;
    int currentIndex = -1;
    Pelma::RefPtr<Pelma::UIControl> pageContainer;
    Pelma::RefPtr<Pelma::UIControl> bullets;

    DragState dragState = DragState::Idle;
    int touchId = -1;
    float lastTouchX = 0;
    std::deque<Sample> samples; ///< oldest first
    double clock = 0;
    float velocity = 0; ///< points a second
};
