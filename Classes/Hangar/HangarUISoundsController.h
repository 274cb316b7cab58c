#pragma once

#include "Classes/Utils/ScopedSubscriptions.h"

#include <cstdint>

class StatsData;

/// Rings the till whenever the account's money or free experience changes, on whichever lobby screen.
class HangarUISoundsController
{
public:
    void SubscribeOnEvents(StatsData* accountStats);
    void UnsubscribeFromEvents();

private:
    struct Balance
    {
        std::int32_t gold = 0;
        std::int32_t credits = 0;
        std::int32_t freeExperience = 0;

        bool operator==(const Balance&) const = default;
    };

    Balance ReadBalance() const;
    void OnStatsUpdated();

    const StatsData* stats = nullptr; // the source of the subscriptions
    Balance lastBalance;
    ScopedSubscriptions subscriptions;
};
