/*
 * Shows the feed as a list of rows and the chosen item as a web page. The shared RSSReader owns
 * the items; its completion callback refreshes the list and serves a requested slug, and
 * SelectItem leads from a row to StartLoad. A page stays hidden behind the progress control until
 * it has loaded and a short timer has run out. If the layout has a "Viewer", the page opens in
 * that pane, can be swiped and is closed by TryBack; without one, the first item opens by itself
 * when the feed is complete.
 */
#include "Classes/Hangar/News/NewsTabNews.h"

#include "Classes/Hangar/News/NewsCell.h"
#include "Classes/Hangar/News/NewsTabDelegate.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Classes/UICommon/Scrolling/UIListPullRefresh.h"
#include "Classes/UICommon/Wait/SpinAnimation.h"
#include "Engine/Application/Core.h"
#include "Engine/Core/Animation/Animation.h"
#include "Engine/Core/Data/KeyedArchive.h"
#include "Engine/Render/VirtualCoordinatesSystem.h"
#include "Engine/UI/Controls/UIListCell.h"
#include "Engine/UI/Controls/UIScrollBar.h"

#include <cstdio>

using namespace Pelma;

namespace
{
constexpr char kCellIdentifier[] = "NewsCell";
constexpr char kSlugMark[] = "tarvo-client/";
constexpr char kScaleOption[] = "phisicalToNativeControlsScaleFactor"; // the engine's spelling
/// The page is shown this long after it has loaded, so that it is not seen while it settles.
constexpr float kRevealSeconds = 0.5f;
constexpr float kSlideSeconds = 0.5f;

RSSReader* Reader()
{
    return RSSReader::Instance();
}

int ItemCount()
{
    // Zero without a reader, so an index below this count also proves that the reader is there.
    // The code below relies on that before it reads an item.
    return Reader() ? static_cast<int>(Reader()->GetItems().size()) : 0;
}

/// What follows the marker in the guid; empty when it lacks one.
std::string SlugOf(const std::string& guid)
{
    // Cuts right behind the marker, so a guid that ends in the marker followed by "patch-5" gives
    // "patch-5". The string view leaves out the terminating null, which sizeof would count.
    const std::size_t mark = guid.find(kSlugMark);
    return mark == std::string::npos ? std::string() : guid.substr(mark + std::string_view(kSlugMark).size());
}
} // namespace

NewsTabNews::NewsTabNews(const Rect& rect, NewsTabDelegate* owner)
    : UIControl(rect)
    , owner(owner)
{
    const ControlBinder ui = ControlBinder::Load(this, "NewsTabNews.yaml");
    list = ui.Get<UIListPullRefresh>("List");
    list->SetDelegate(this);
    list->refreshDelegate = this;
    ui.Get<UIScrollBar>("VerticalScrollbar")->SetDelegate(list.Get());
    webView = ui.Get<UIWebView>("WebView");
    webView->SetBackgroundTransparency(true);
    webView->SetDelegate(this);
    webViewHome = webView->GetPosition();
    progress = ui.Get("ProgressControl");
    progress->SetVisible(false);
    viewer = ui.Find("Viewer");
    listViewer = ui.Find("ListViewer");
    // The presence of this pane selects the behaviour of the whole tab: swiping, closing a page
    // and the automatic opening of the first item all depend on it.
    if (viewer)
    {
        viewer->SetVisible(false);
        webView->SetSwipeGesturesEnabled(true);
    }

    const RefPtr<UIControl> holder = MakeRef<UIControl>();
    const ControlBinder cellLayout = ControlBinder::Load(holder.Get(), "NewsNewsCell.yaml");
    // The holder goes away after the constructor, while this reference keeps the row as the
    // pattern that CellAtIndex clones and that gives the cell sizes.
    cellPrototype = cellLayout.Get<NewsCell>("NewsCell");
    cellPrototype->SetInputEnabled(false);
    cellPrototype->SetSize({list->GetSize().x, cellPrototype->GetSize().y});

    if (Reader())
    {
        Reader()->AddDelegate(this);
    }
}

NewsTabNews::~NewsTabNews()
{
    if (Reader())
    {
        Reader()->SaveStore();
        Reader()->RemoveDelegate(this);
    }
    // The delegates are plain pointers to this tab, and the running animations may report to it,
    // so both are cut before it goes.
    list->SetDelegate(nullptr);
    list->refreshDelegate = nullptr;
    webView->SetDelegate(nullptr);
    webView->StopAnimations();
    progress->StopAnimations();
}

int NewsTabNews::ElementsCount(UIList*)
{
    return ItemCount();
}

int NewsTabNews::CellWidth(UIList*, int)
{
    return static_cast<int>(cellPrototype->GetSize().x);
}

int NewsTabNews::CellHeight(UIList*, int)
{
    // One unit of the list's own between the rows.
    return static_cast<int>(cellPrototype->GetSize().y) + 1;
}

RefPtr<UIListCell> NewsTabNews::CellAtIndex(UIList* fromList, int index)
{
    RefPtr<UIListCell> cell = fromList->GetReusableCell(kCellIdentifier);
    // The clone and the sound are attached on creation alone; a reused cell already has them, and
    // adding them again would double both. The content is renewed below in either case.
    if (!cell)
    {
        cell = MakeRef<UIListCell>(Rect({}, cellPrototype->GetSize()), kCellIdentifier);
        cell->AddControl(cellPrototype->Clone());
        cell->AddEvent(UIControl::EVENT_TOUCH_UP_INSIDE, SoundMessage(SOUND_BUTTON_CHOOSE));
    }
    if (index >= 0 && index < ItemCount())
    {
        auto* shown = ControlBinder(cell.Get()).Get<NewsCell>("NewsCell");
        shown->UpdateContent(Reader()->GetItems()[index].get(), index, index == selectedIndex);
        cell->SetName("NewsItem" + std::to_string(index));
    }
    return cell;
}

void NewsTabNews::OnCellSelected(UIList*, UIListCell* cell)
{
    const auto* shown = ControlBinder(cell).Find<NewsCell>("NewsCell");
    // A tap on the row that is already open does not load its page again. TryBack sets the index
    // to -1, so the same row can be opened after its page was closed.
    if (shown && shown->GetIndex() != selectedIndex)
    {
        SelectItem(shown->GetIndex());
    }
}

void NewsTabNews::SelectItem(int index)
{
    webView->SetVisible(false);
    if (viewer)
    {
        viewer->SetVisible(true);
    }
    if (listViewer)
    {
        listViewer->SetVisible(false);
    }
    if (owner)
    {
        owner->OnNewsItemOpened(listViewer != nullptr);
    }
    if (index < 0 || index >= ItemCount())
    {
        return;
    }
    // The index is set and the item marked as read before the refresh, because the rows are
    // redrawn from both.
    selectedIndex = index;
    StartLoad(Reader()->GetItems()[index]->link);
    Reader()->OnItemReaded(index);
    list->Refresh();
}

void NewsTabNews::StartLoad(const std::string& link)
{
    // Negative means not worked out yet; the result is kept for later pages. A view 600 wide with
    // a factor of 2 and a scale of 1.5 gives 600 * 2 / 1.5 = 800, and the address ends in
    // "?width=800".
    if (pageWidth < 0)
    {
        const KeyedArchive* options = Core::Instance() ? Core::Instance()->GetOptions() : nullptr;
        float scale = options ? options->GetFloat(kScaleOption, 1.0f) : 1.0f;
        scale = scale > 0 ? scale : 1.0f; // an unset option must not divide by zero
        const VirtualCoordinatesSystem* coordinates = VirtualCoordinatesSystem::Instance();
        const float toPhysical = coordinates ? coordinates->GetVirtualToPhysicalFactor() : 1.0f;
        pageWidth = static_cast<int>(webView->GetSize().x * toPhysical / scale);
    }
    char address[2048];
    std::snprintf(address, sizeof address, "%s?width=%d", link.c_str(), pageWidth);

    // Stops the countdown of the page before, which would otherwise reveal the view while the new
    // page is still loading.
    revealTimer.Stop();
    webView->SetVisible(false);
    webView->OpenURL(address);
    ShowProgress();
}

void NewsTabNews::ShowProgress()
{
    progress->SetVisible(true);
    progress->SetAngle(0);
    StartSpinning(progress.Get());
}

void NewsTabNews::HideProgress()
{
    progress->SetVisible(false);
    progress->StopAnimations();
}

IUIWebViewDelegate::eAction NewsTabNews::URLChanged(UIWebView*, const std::string&, bool tappedByUser)
{
    // The item's own page stays here; a link the player follows leaves the game.
    return tappedByUser ? PROCESS_IN_SYSTEM_BROWSER : PROCESS_IN_WEBVIEW;
}

void NewsTabNews::PageLoaded(UIWebView*)
{
    // A page may finish loading after TryBack has closed the viewer; it is then not revealed.
    // Without a viewer the page has no closed state, so the timer starts regardless.
    if (!viewer || viewer->GetVisible())
    {
        revealTimer.Start(kRevealSeconds, false);
    }
}

void NewsTabNews::OnTimer(Timer*)
{
    webView->SetVisible(true);
    HideProgress();
}

void NewsTabNews::OnRSSComplete()
{
    list->Refresh();
    if (!viewer && ItemCount() > 0)
    {
        // Opens the first item before the request is handled, so that a matching slug has the last
        // word.
        SelectItem(0);
    }
    ProcessInitialRequest();
}

void NewsTabNews::ProcessInitialRequest()
{
    // An empty feed keeps the slug, and the next completed load tries again.
    if (ItemCount() == 0 || requestedSlug.empty())
    {
        return;
    }
    const auto& items = Reader()->GetItems();
    for (int index = 0; index < ItemCount(); ++index)
    {
        const std::string slug = SlugOf(items[index]->guid);
        // A part of the slug is enough, and the first match in feed order wins: "patch" finds
        // "patch-5".
        if (!slug.empty() && slug.find(requestedSlug) != std::string::npos)
        {
            SelectItem(index);
            break;
        }
    }
    // Dropped whether or not something matched, so that a later refresh does not pull the player
    // back to that item.
    requestedSlug.clear();
}

void NewsTabNews::SwipeGesture(bool left)
{
    if (isSliding || !viewer || !viewer->GetVisible())
    {
        return;
    }
    float direction = 0;
    if (left)
    {
        // Swiping left goes to the next item and right to the one before, without wrapping round.
        // Of 5 items, index 4 ignores a swipe to the left and index 0 one to the right.
        if (selectedIndex >= ItemCount() - 1)
        {
            return;
        }
        ++selectedIndex;
        direction = -1;
    }
    else
    {
        if (selectedIndex < 1)
        {
            return;
        }
        --selectedIndex;
        direction = 1;
    }
    // The selection moves at once, but the page has to wait: OnMoveAnimationEnd loads this link
    // when the old page has slid out.
    pendingLink = Reader()->GetItems()[selectedIndex]->link;
    Reader()->OnItemReaded(selectedIndex);
    list->Refresh();

    isSliding = true;
    Animation* slide =
        webView->PositionAnimation({webViewHome.x + direction * GetSize().x, webViewHome.y}, kSlideSeconds);
    slide->AddEvent(Animation::EVENT_ANIMATION_END, {this, &NewsTabNews::OnMoveAnimationEnd});
}

void NewsTabNews::Update(float)
{
    if (isSliding)
    {
        // Through the setter, which also moves what the page draws.
        webView->SetPosition(webView->GetPosition());
    }
}

void NewsTabNews::OnMoveAnimationEnd()
{
    // The view returns home in either case, but the pending link is loaded only if the slide still
    // counts. TryBack clears isSliding, so a page closed in mid-slide does not load the next one.
    webView->SetPosition(webViewHome);
    if (isSliding)
    {
        isSliding = false;
        StartLoad(pendingLink);
    }
}

// Pulling the list down asks the reader for the feed again.
void NewsTabNews::OnRefresh()
{
    if (Reader())
    {
        Reader()->GetURL("");
    }
}

// Returns true when no page was open, which tells the screen to handle the key itself, and false
// when a page was closed here.
bool NewsTabNews::TryBack()
{
    if (!viewer || !viewer->GetVisible())
    {
        return true;
    }
    revealTimer.Stop();
    viewer->SetVisible(false);
    selectedIndex = -1;
    isSliding = false;
    if (listViewer)
    {
        listViewer->SetVisible(true);
    }
    list->Refresh();
    return false;
}
