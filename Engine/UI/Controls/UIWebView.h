#pragma once

#include "Engine/Core/Files/FilePath.h"
#include "Engine/UI/UIControl.h"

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

/// A page of HTML laid out in the control and scrolled by dragging. It shows text, colours, backgrounds, borders and
/// list markers; it does not show pictures. Local files are read at once. Made from layouts as "UIWebView".
class UIWebView : public UIControl
{
public:
    explicit UIWebView(const Rect& rect = Rect());

    void SetDelegate(IUIWebViewDelegate* newDelegate) { delegate = newDelegate; }
    /// A file of the resources or the documents, such as "~res:/license.htm". False when it cannot be read.
    bool OpenFile(const FilePath& path);
    /// Shows a page given as text; `address` is where its links are resolved from.
    void LoadHtml(const std::string& html, const std::string& address = {});
    /// Over transparency the page's own background is not drawn.
    void SetBackgroundTransparency(bool transparent) { backgroundTransparent = transparent; }
    bool GetBackgroundTransparency() const { return backgroundTransparent; }

    /// Of the laid out page; 0 before one is loaded.
    float GetContentHeight() const;
    float GetScrollPosition() const { return scroll; }
    /// Every text of the page, in order, one line each, for tests and the developer's driver.
    std::string GetPlainText() const;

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

    std::unique_ptr<Container> container;
    IUIWebViewDelegate* delegate = nullptr;
    bool backgroundTransparent = true;
    float scroll = 0;
    Vector2 touchStart;
    Vector2 lastTouch;
};
} // namespace Pelma
