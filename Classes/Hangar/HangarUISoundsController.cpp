/*
 * Keeps the last seen balance and, on each money or free experience event, compares it with a
 * fresh reading to pick the sound of a sale or of a purchase.
 */
#include "Classes/Hangar/HangarUISoundsController.h"

#include "Classes/Framework/Screens/Screens.h"
#include "Classes/Framework/Sound/UISounds.h"
#include "Classes/NQ/Account/Stats/StatsData.h"

void HangarUISoundsController::SubscribeOnEvents(StatsData* accountStats)
{
    stats = accountStats;
    lastBalance = ReadBalance();
    for (const eStatsEvent event : {STATS_EVENT_MONEY, STATS_EVENT_FREE_XP})
    {
        subscriptions.Add(accountStats, event, {this, &HangarUISoundsController::OnStatsUpdated});
    }
}

void HangarUISoundsController::UnsubscribeFromEvents()
{
    // Goes before the source is cleared, because OnStatsUpdated reads through it without a test.
    subscriptions.Clear();
    stats = nullptr;
}

HangarUISoundsController::Balance HangarUISoundsController::ReadBalance() const
{
    return {stats->GetGold(), stats->GetCredits(), stats->GetFreeXP()};
}

void HangarUISoundsController::OnStatsUpdated()
{
    const Balance now = ReadBalance();
    // The stored balance moves on even when no sound follows, so a change seen on the battle
    // results is not rung later.
    const Balance before = std::exchange(lastBalance, now);
    // The results of a battle come with sounds of their own.
    if (now == before || Screens::GetCurrentId() == SCREEN_BATTLE_RESULTS)
    {
        return;
    }
    // One gain outweighs any loss: gold 100 to 50 with credits 0 to 20000 plays the sale.
    const bool hasGained =
        now.gold > before.gold || now.credits > before.credits || now.freeExperience > before.freeExperience;
    hasGained ? UISounds::Instance()->PlaySell() : UISounds::Instance()->PlayBuy();
}
