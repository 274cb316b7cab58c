/*
 * Checks that binding an account to Facebook changes its method bits only after an accepted
 * request, with the account replaced by two lambdas over a local variable.
 */
#include "Classes/Facebook/FacebookBindingHelper.h"

#include "Tests/Unit/Classes/Analytics/BridgeTest.h"

using namespace Pelma;
using namespace testing;

using FacebookBindingHelperTest = BridgeTest;

TEST_F(FacebookBindingHelperTest, OnlyAnAcceptedRequestAddsTheBitAndABoundAccountAsksNoMore)
{
    uint32 methods = 0x09;
    std::vector<bool> answers;
    const auto collect = [&](bool bound) { answers.push_back(bound); };
    const auto helper = MakeRef<FacebookBindingHelper>(
        facebook, FacebookBindingHelper::Account{[&] { return methods; }, [&](uint32 bits) { methods = bits; }});

    // There is no region, and so no portal.
    helper->BindAccountToFacebook(collect);
    ASSERT_TRUE(Testing::PumpUntil([&] { return !answers.empty(); }));
    EXPECT_EQ(methods, 0x09u);

    // The second call takes over from the first, whose callback must never run. The answer is then
    // delivered by hand.
    helper->BindAccountToFacebook([](bool) { FAIL(); });
    helper->BindAccountToFacebook(collect);
    KVXPersonalAPI::BindResponse accepted{.status = KVXCommonAPI::Status::Ok};
    helper->OnFacebookBindRequestComplete(nullptr, nullptr, &accepted);
    // Acceptance adds the bit 0x20 and keeps the others: 0x09 | 0x20 = 0x29.
    EXPECT_EQ(methods, 0x29u);

    // The bit is now set, so the answer is false at once, with no pumping.
    helper->BindAccountToFacebook(collect);
    EXPECT_THAT(answers, ElementsAre(false, true, false));
}
