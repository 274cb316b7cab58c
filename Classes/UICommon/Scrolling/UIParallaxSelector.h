#pragma once

#include "Classes/UICommon/Scrolling/ParallaxScrollModel.h"
#include "Classes/UICommon/Scrolling/ScrollPagesWithInertiaModel.h"
#include "Engine/UI/UIControl.h"

/// Pages to swipe through. Its children are layers that move at speeds of their own, and one of them holds the pages.
/// It takes every touch that begins in it.
class UIParallaxSelector : public Pelma::UIControl, public ScrollPagesWithInertiaModel::Listener
{
public:
    class Listener
    {
    public:
        virtual ~Listener() = default;

        virtual void OnParallaxPageChanged(int page) = 0;
    };

    using UIControl::UIControl;

    /// `speeds` has a factor for each child; a child without one stands still.
    void InitParallax(const std::vector<float>& speeds, const std::string& pagesLayerName, Listener* newListener);
    void ScrollToPage(int page) { pageModel.ScrollToPage(page); }
    void SetLimits(float overscroll) { pageModel.SetLimits(overscroll); }
    void SetStiffness(float stiffness) { pageModel.stiffness = stiffness; }
    ScrollPagesWithInertiaModel& GetPageModel() { return pageModel; }

    bool SystemInput(Pelma::UIEvent* event) override;
    void InputCancelled(Pelma::UIEvent* event) override;
    void Update(float timeElapsed) override;
    void OnUpdatePages(int page, float offset) override;

private:
    /// Returns their number.
    int ArrangePages(Pelma::UIControl* layer) const;

    ParallaxScrollModel parallaxModel;
    ScrollPagesWithInertiaModel pageModel;
    int reportedPage = 0;
    Listener* listener = nullptr;
};
