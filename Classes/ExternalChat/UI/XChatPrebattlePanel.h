#pragma once

#include "Engine/Core/Base/RefPtr.h"

#include <string>

struct RandomQueueInfo;

namespace Pelma
{
class UIControl;
class UIStaticText;
} // namespace Pelma

/// While the player waits in the random battle queue: how many vehicles wait with him, and for how long he has.
class XChatPrebattlePanel
{
public:
    explicit XChatPrebattlePanel(Pelma::UIControl* root);

    void Show();
    void Hide();
    float GetHeight() const;
    void OnReceiveQueueInfo(const RandomQueueInfo& info);
    void OnTimerUpdated(unsigned seconds);

    /// Minutes and seconds; the minutes go past 59.
    static std::wstring FormatWaitTime(unsigned seconds);

private:
    Pelma::UIStaticText* totalText;
    Pelma::UIStaticText* waitTimeText;
    Pelma::RefPtr<Pelma::UIControl> panel;
    Pelma::UIControl* root;
};
