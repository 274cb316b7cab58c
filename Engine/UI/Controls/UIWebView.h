#pragma once

#include "Engine/Core/Base/Function.h"
#include "Engine/Core/Files/FilePath.h"
#include "Engine/Render/Image.h"
#include "Engine/UI/UIControl.h"

#include <atomic>
#include <map>
#include <memory>

namespace Pelma
{
class UIWebView;

/// Hears what a web view does. Every operation has a default.
class IUIWebViewDelegate
{
public:
    enum eAction
    {
        PROCESS_IN_WEBVIEW = 0,
        PROCESS_IN_SYSTEM_BROWSER = 1,
    };

    virtual ~IUIWebViewDelegate() = default;

    /// Before the view follows a link, or opens an address it was given (`tappedByUser` false).
    virtual eAction URLChanged(UIWebView* /*view*/, const std::string& /*address*/, bool /*tappedByUser*/)
    {
        return PROCESS_IN_WEBVIEW;
    }
    /// Also while the view is hidden.
    virtual void PageLoaded(UIWebView* /*view*/) {}
    virtual void SwipeGesture(bool /*left*/) {}
};

/// A page of HTML laid out in the control and scrolled by dragging. It shows text, colours, backgrounds, borders, list
/// markers and the PNG and JPEG pictures of its `img` elements. Local files are read at once with the pictures beside
/// them; http and https pages are fetched on a worker with the web pictures that they name, and only then laid out.
/// Each ends in `PageLoaded`, visible or not. Made from layouts as "UIWebView".
class UIWebView : public UIControl
{
public:
    explicit UIWebView(const Rect& rect = Rect());

    void SetDelegate(IUIWebViewDelegate* newDelegate) { delegate = newDelegate; }
    /// A file of the resources or the documents, such as "~res:/license.htm". False when it cannot be read.
    bool OpenFile(const FilePath& path);
    /// An http or https page, unless the delegate sends it to the system browser; any other address is refused. A page
    /// that cannot be fetched shows empty. A later address supersedes one still loading.
    bool OpenURL(const std::string& address);
    /// Shows a page given as text; `address` is where its links are resolved from. With the address of a local file it
    /// reads the pictures beside that file; it fetches nothing from the web.
    void LoadHtml(const std::string& html, const std::string& address = {});
    /// Off until turned on: a sideways drag then reports a swipe instead of a tap.
    void SetSwipeGesturesEnabled(bool enabled) { swipeGestures = enabled; }
    /// The page shown or loading.
    const std::string& GetAddress() const { return address; }

    /// Where links go that the delegate hands to the system browser. The application sets it.
    static void SetSystemBrowser(Function<bool(const std::string&)> opener);
    /// Over transparency the page's own background is not drawn.
    void SetBackgroundTransparency(bool transparent) { backgroundTransparent = transparent; }
    bool GetBackgroundTransparency() const { return backgroundTransparent; }

    /// Of the laid out page; 0 before one is loaded.
    float GetContentHeight() const;
    float GetScrollPosition() const { return scroll; }
    /// Every text of the page, in order, one line each, for tests and the developer's driver.
    std::string GetPlainText() const;
    /// The pictures that the page shows, by their full address, with their sizes in pixels; for tests and the driver.
    std::map<std::string, Vector2> GetPictures() const;

    void SetSize(const Vector2& newSize) override;
    void Draw(const UIGeometricData& geometry) override;
    void Input(UIEvent* event) override;

protected:
    ~UIWebView() override;

    RefPtr<UIControl> CreateBlank() const override;

private:
    class Container;

    void Layout();
    void ScrollBy(float delta);
    void FollowLink(const std::string& target);
    /// What a worker fetched: the page, and the pictures that it names by their full address.
    struct Fetched
    {
        std::string html;
        std::map<std::string, RefPtr<Image>> pictures;
    };
    void OnPageFetched(unsigned generation, const Fetched& fetched);
    void Show(const std::string& html, const std::string& address, std::map<std::string, RefPtr<Image>> pictures);

    std::unique_ptr<Container> container;
    IUIWebViewDelegate* delegate = nullptr;
    bool backgroundTransparent = true;
    bool swipeGestures = false;
    std::string address;
    /// Counts the loads; a page that comes for an older one is dropped.
    unsigned generation = 0;
    std::shared_ptr<std::atomic<bool>> fetchCancelled;
    float scroll = 0;
    Vector2 touchStart;
    Vector2 lastTouch;
};
} // namespace Pelma
