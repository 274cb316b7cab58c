/*
 * Checks the text of the reload countdown against a fake cooldown whose progress the test sets.
 * The timer reads the cooldown only while it is visible and only at its periodic refresh, so each
 * check first lets enough time pass.
 */
#include "Classes/Battle/Controls/CooldownTimerControl.h"

#include "Classes/Battle/Logic/CooldownInfoInterface.h"
#include "Tests/Support/UI/UITest.h"

#include <gmock/gmock.h>

namespace
{
// The whole time is fixed at 3.2 seconds, so the seconds left are (1 - progress) * 3.2: 1.6 at a
// progress of 0.5.
class Reload : public CooldownInfoInterface
{
public:
    float GetCooldownProgress() const override { return progress; }
    float GetCooldownTime() const override { return 3.2f; }
    float progress = 0.5f;
};

using CooldownTimer = Testing::UITest;

TEST_F(CooldownTimer, AReloadHalfDoneShowsTheSecondsLeftWithOneDecimalAtTheNextRefresh)
{
    Reload reload;
    auto* timer = Add<CooldownTimerControl>();
    timer->cooldown = &reload;
    RunFrames();
    EXPECT_EQ(timer->GetLabel()->GetText(), L"") << "hidden, it does not count";

    timer->SetVisible(true);
    Advance(0.05f);
    EXPECT_EQ(timer->GetLabel()->GetText(), L"");
    Advance(0.1f);
    EXPECT_EQ(timer->GetLabel()->GetText(), L"1.6");

    // This would read 0.8 if the hidden timer went on refreshing.
    reload.progress = 0.75f;
    timer->SetVisible(false);
    Advance(0.5f);
    EXPECT_EQ(timer->GetLabel()->GetText(), L"1.6") << "the last text stays while hidden";
}

TEST_F(CooldownTimer, TheSecondsLeftAreRoundedUpSoThatAGunStillLoadingNeverReadsZero)
{
    Reload reload;
    auto* timer = Add<CooldownTimerControl>();
    timer->cooldown = &reload;
    timer->SetVisible(true);
    // Seconds left of a 3.2-second reload, and what the label reads.
    for (const auto& [left, shown] : {std::pair{0.04f, L"0.1"}, {0.11f, L"0.2"}, {1.6f, L"1.6"}, {0.0f, L"0.0"}})
    {
        // For 0.04 seconds left the progress is 0.9875. The value 1.6 lies on a tenth already and
        // must not climb to 1.7.
        reload.progress = 1.0f - left / 3.2f;
        Advance(0.15f);
        EXPECT_EQ(timer->GetLabel()->GetText(), shown) << left;
    }
}
} // namespace
