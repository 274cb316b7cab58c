#pragma once

#include "Classes/ExternalChat/UI/ChatMsgCachedPage.h"
#include "Engine/UI/Controls/ScrollHelper.h"
#include "Engine/UI/Controls/UIScrollBarDelegate.h"
#include "Engine/UI/UIControl.h"

#include <memory>

class ChatMsgListControlDelegate;

/// The scrolling messages of one conversation, the newest at the top. Only the items in view, and a few around them,
/// exist as controls; those that scroll away are reused for the ones that come into view. A message that arrives
/// while the player reads older ones leaves those where they are.
class ChatMsgListControl final : public Pelma::UIControl, public Pelma::UIScrollBarDelegate
{
public:
    /// How far a finger moves over a message before the touch becomes a scroll rather than a tap.
    static constexpr float kDragThreshold = 15;

    explicit ChatMsgListControl(ChatMsgListControlDelegate* delegate);

    /// Everything is measured and placed again on the next frame.
    void Refresh() { fullUpdate = true; }
    /// The delegate has just appended an item.
    void AddNew();
    /// Brings the newest message back to the top on the next frame.
    void ShowLastItem();

    /// How far the content is scrolled down from the newest item.
    float GetScrollOffset() const { return scrollOffset; }
    Pelma::UIControl* GetContainer() const { return container.Get(); }
    const ChatMsgCachedPage& GetPage() const { return page; }

    void SetRect(const Pelma::Rect& rect, bool absolute = false) override;
    bool SystemInput(Pelma::UIEvent* event) override;
    void Input(Pelma::UIEvent* event) override;
    void Update(float timeElapsed) override;

    float VisibleAreaSize(Pelma::UIScrollBar* bar) override;
    float TotalAreaSize(Pelma::UIScrollBar* bar) override;
    float ViewPosition(Pelma::UIScrollBar* bar) override;
    void OnViewPositionChanged(Pelma::UIScrollBar* bar, float distance) override;

private:
    ~ChatMsgListControl() override;

    void Scroll(float timeElapsed);
    void RebuildVisiblePage();

    ChatMsgListControlDelegate* delegate;
    float scrollOffset = 0;
    ChatMsgCachedPage page;
    bool fullUpdate = true;
    bool itemAdded = false;
    int addedIndex = -1;
    std::unique_ptr<Pelma::ScrollHelper> scroll;
    float currentTouchY = 0;
    float previousTouchY = 0;
    int trackedTouch = -1;
    bool fingerDown = false;
    float lastPosition = 0;
    Pelma::RefPtr<Pelma::UIControl> container;
};
