#pragma once

#include "Classes/Utils/ScopedSubscriptions.h"

#include <cstdint>

class StatsData;

/// Rings the till whenever the account's money or free experience changes, on whichever lobby screen.
class HangarUISoundsController
{
public:
    void SubscribeOnEvents();
    void UnsubscribeFromEvents();

private:
    struct Balance
    {
        std::int64_t gold = 0;
        std::int64_t credits = 0;
        std::int64_t freeExperience = 0;

        bool operator==(const Balance&) const = default;
    };

    Balance ReadBalance() const;
    void OnStatsUpdated();

    const StatsData* stats = nullptr; // the source of the subscriptions
    Balance lastBalance;
    ScopedSubscriptions subscriptions;
};
