/*
 * Checks which addresses OpenURL hands to the opener set through SetUrlOpener, here one that
 * records them.
 */
#include "Engine/Application/SystemServices.h"

#include "Tests/Support/EngineTest.h"

using namespace Pelma;

using SystemServicesTest = Testing::EngineTest;

TEST_F(SystemServicesTest, OnlyWebAddressesAreOpenedAndNoneIsLogged)
{
    std::vector<std::string> opened;
    SystemServices::SetUrlOpener([&](const std::string& address) {
        opened.push_back(address);
        return true;
    });
    for (const char* address : {"file:///secret", "--secret", "https://a.test/\nsecret", "HTTPS://a.test/?t=secret 1"})
    {
        OpenURL(address);
    }
    // The opener refers to a local vector, so it is taken out before that vector goes.
    SystemServices::SetUrlOpener({});

    // The scheme may be in capitals, and the space arrives as %20; the address with a line break
    // is refused.
    EXPECT_THAT(opened, testing::ElementsAre("HTTPS://a.test/?t=secret%201"));
    EXPECT_FALSE(log.Contains("secret"));
}
