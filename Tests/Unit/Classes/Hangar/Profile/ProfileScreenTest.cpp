#include "Classes/Hangar/Profile/ProfileScreen.h"

#include "Classes/ExternalChat/XChatService.h"
#include "Tests/Support/UI/UITest.h"

using namespace Pelma;

namespace
{
using ProfileScreenTest = Testing::UITest;
} // namespace

TEST_F(ProfileScreenTest, AnotherPlayerWithoutAChatAddressIsNotTheOwnProfile)
{
    const RefPtr<ProfileScreen> profile = MakeRef<ProfileScreen>();
    EXPECT_TRUE(profile->IsOwnProfile()) << "nobody named";

    // Without a chat service the chat names nobody, as when a battle's results open another player's profile.
    ASSERT_EQ(XChatService::Instance(), nullptr);
    profile->playerJid = XChatService::DbId2JId(2, false);
    profile->playerNickname = L"Raven";
    profile->playerAccountId = 2;
    EXPECT_EQ(profile->playerJid, "");
    EXPECT_FALSE(profile->IsOwnProfile());
}
