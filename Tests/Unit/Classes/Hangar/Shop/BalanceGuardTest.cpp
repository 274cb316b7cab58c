/*
 * Checks the guard that stops a spinner at the player's balance. A gesture begins with Start,
 * which notes where it began, and each later amount goes through Hold or MayPass. The guard keeps
 * its state between those calls, so the order of the steps matters.
 */
#include "Classes/Hangar/Shop/ShopTabHelpers.h"

#include <gtest/gtest.h>

#include <vector>

using ShopTabHelpers::BalanceGuard;

namespace
{
struct Step
{
    int candidate;
    bool typed;
    int expected;
};

struct Gesture
{
    const char* name;
    int startGold;
    bool byKeyboard;
    std::vector<Step> steps;
};

constexpr int kBalance = 100;

TEST(BalanceGuardTest, AGestureStopsAtTheBalanceOnlyWhenItStartedBelowIt)
{
    const std::vector<Gesture> gestures = {
        {"from below, the spinner stops at the balance", 50, false, {{90, false, 90}, {130, false, kBalance}}},
        {"from the balance, the spinner may pass it", kBalance, false, {{130, false, 130}, {160, false, 160}}},
        {"from above, coming back below shuts the guard", 150, false, {{90, false, 90}, {130, false, kBalance}}},
        {"from the keyboard below, the amount may pass", 50, true, {{130, false, 130}}},
        {"a typed amount is never held, nor does it shut the guard", 150, false, {{20, true, 20}, {130, false, 130}}},
        {"nothing goes below zero", kBalance, false, {{-5, false, 0}, {-5, true, 0}}},
    };
    for (const Gesture& gesture : gestures)
    {
        BalanceGuard guard;
        guard.Start(gesture.startGold, kBalance, gesture.byKeyboard);
        // One guard serves all steps of a gesture: starting at 150, the 90 shuts it, and so the
        // 130 after it is cut to 100.
        for (const Step& step : gesture.steps)
        {
            EXPECT_EQ(guard.Hold(step.candidate, kBalance, step.typed), step.expected)
                << gesture.name << ", at " << step.candidate;
        }
    }
}

TEST(BalanceGuardTest, ANegativeBalanceHoldsAtZero)
{
    BalanceGuard guard;
    guard.Start(0, -10, false);
    // Starting at 0 is above a balance of -10; dropping to -20 shuts the guard. The 40 is then
    // held at zero, not at the negative balance.
    guard.Hold(-20, -10, false);
    EXPECT_EQ(guard.Hold(40, -10, false), 0);
}

TEST(BalanceGuardTest, ACostBelowTheBalanceShutsTheGuardForTheRestOfTheGesture)
{
    BalanceGuard guard;
    guard.Start(kBalance, kBalance, false);
    EXPECT_TRUE(guard.MayPass(120, kBalance));
    EXPECT_FALSE(guard.MayPass(80, kBalance));
    // The same 120 passed at first; the 80 in between has shut the guard for good.
    EXPECT_FALSE(guard.MayPass(120, kBalance));
}
} // namespace
