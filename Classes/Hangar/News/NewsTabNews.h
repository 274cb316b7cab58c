#pragma once

#include "Classes/Hangar/News/RSSReader/RSSReader.h"
#include "Classes/UICommon/Scrolling/PullToRefreshDelegate.h"
#include "Classes/Utils/Timers/Timer.h"
#include "Engine/UI/Controls/UIListDelegate.h"
#include "Engine/UI/Controls/UIWebView.h"

#include <string>

class NewsCell;
class NewsTabDelegate;
class UIListPullRefresh;

/// The news feed: a list of the items and the page of the one opened. Where the layout gives each its own pane
/// (`ListViewer`, `Viewer`) they take turns, and a swipe on the page opens the next or the previous item.
class NewsTabNews final : public Pelma::UIControl,
                          public Pelma::UIListDelegate,
                          public RSSReaderDelegate,
                          public Pelma::IUIWebViewDelegate,
                          public PullToRefreshDelegate,
                          public TimerListener
{
public:
    NewsTabNews(const Pelma::Rect& rect, NewsTabDelegate* owner);

    /// Opens the first item whose guid holds this slug, once the feed has come.
    void SetInitialNewsBySlug(const std::string& slug) { requestedSlug = slug; }
    /// True when the back key is the screen's; false when it closed the page.
    bool TryBack();
    int GetSelectedIndex() const { return selectedIndex; }

    int ElementsCount(Pelma::UIList* list) override;
    Pelma::RefPtr<Pelma::UIListCell> CellAtIndex(Pelma::UIList* list, int index) override;
    int CellWidth(Pelma::UIList* list, int index) override;
    int CellHeight(Pelma::UIList* list, int index) override;
    void OnCellSelected(Pelma::UIList* list, Pelma::UIListCell* cell) override;

    void OnRSSComplete() override;

    eAction URLChanged(Pelma::UIWebView* view, const std::string& address, bool tappedByUser) override;
    void PageLoaded(Pelma::UIWebView* view) override;
    void SwipeGesture(bool left) override;

    void OnRefresh() override;
    void OnTimer(Timer* timer) override;
    void Update(float timeElapsed) override;

protected:
    ~NewsTabNews() override;

private:
    bool HasViewer() const { return viewer != nullptr; }
    void SelectItem(int index);
    void StartLoad(const std::string& link);
    void ProcessInitialRequest();
    void OnMoveAnimationEnd();
    void ShowProgress();
    void HideProgress();

    std::string requestedSlug;
    Pelma::RefPtr<UIListPullRefresh> list;
    Pelma::RefPtr<NewsCell> cellPrototype;
    Pelma::RefPtr<Pelma::UIWebView> webView;
    /// Where the page stands when it is not sliding.
    Pelma::Vector2 webViewHome;
    int selectedIndex = -1;
    Pelma::RefPtr<Pelma::UIControl> viewer;
    Pelma::RefPtr<Pelma::UIControl> listViewer;
    Pelma::RefPtr<Pelma::UIControl> progress;
    bool isSliding = false;
    std::string pendingLink;
    int pageWidth = -1;
    Timer revealTimer{this};
    NewsTabDelegate* owner;
};
