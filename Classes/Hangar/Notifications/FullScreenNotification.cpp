#include "Classes/Hangar/Notifications/FullScreenNotification.h"

#include <array>
#include <utility>

void FullScreenNotification::OnShown()
{
    if (message)
    {
        message->handled = true;
    }
}

int PremiumBoughtNotification::IconFrame(int days)
{
    static constexpr std::array<std::pair<int, int>, 9> kFrames = {
        {{1, 8}, {2, 7}, {3, 6}, {7, 5}, {14, 4}, {30, 3}, {90, 2}, {180, 1}, {360, 0}}};
    for (const auto& [length, frame] : kFrames)
    {
        if (length == days)
        {
            return frame;
        }
    }
    return 9;
}
