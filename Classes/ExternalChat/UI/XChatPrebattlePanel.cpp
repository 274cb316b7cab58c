/*
 * Shows or hides the queue pane and fills its two values, the total from each queue report and the
 * time from each timer update. The controls are looked up once, in the constructor, and both value
 * texts are searched for within the pane.
 */
#include "Classes/ExternalChat/UI/XChatPrebattlePanel.h"

#include "Classes/UICommon/ControlBinder.h"
#include "Engine/UI/Controls/UIStaticText.h"
#include "Libs/entity_defs/DataTypes.h"

#include <cstdio>
#include <numeric>

using namespace Pelma;

XChatPrebattlePanel::XChatPrebattlePanel(UIControl* root)
    : root(root)
{
    const ControlBinder ui(root);
    panel = ui.Get("PrebattlePane");
    const ControlBinder pane(panel.Get());
    totalText = pane.Get<UIStaticText>("TotalVoduvHolder/Value");
    waitTimeText = pane.Get<UIStaticText>("WaitTimeHolder/Value");
}

void XChatPrebattlePanel::Show()
{
    panel->SetVisible(true);
}

void XChatPrebattlePanel::Hide()
{
    panel->SetVisible(false);
}

float XChatPrebattlePanel::GetHeight() const
{
    return panel->GetSize().y;
}

void XChatPrebattlePanel::OnReceiveQueueInfo(const RandomQueueInfo& info)
{
    // The first count is of level 0, which no vehicle has.
    const auto& byLevel = info.voduvByLevel;
    // Counts of 5, 3 and 4 give 7. The size check keeps begin() + 1 valid for an empty list, and
    // the 64-bit start value makes the sum 64-bit.
    const std::uint64_t total =
        byLevel.size() > 1 ? std::accumulate(byLevel.begin() + 1, byLevel.end(), std::uint64_t{0}) : 0;
    totalText->SetText(std::to_wstring(total));
}

void XChatPrebattlePanel::OnTimerUpdated(unsigned seconds)
{
    waitTimeText->SetText(FormatWaitTime(seconds));
}

std::wstring XChatPrebattlePanel::FormatWaitTime(unsigned seconds)
{
    wchar_t text[32];
    // 3725 seconds give 62:05. The size passed is in wide characters, not bytes.
    std::swprintf(text, std::size(text), L"%02u:%02u", seconds / 60, seconds % 60);
    return text;
}
