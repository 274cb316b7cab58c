/*
 * Checks that a client confirms system messages to the server once, both those sent while it is in
 * the hangar and those held back until its next log-on. Scripted server commands send the
 * messages, and the server's answer tells which ids were confirmed.
 */
#include "Classes/NQ/Account/Messages/SystemMessages.h"
#include "Engine/Core/Data/YamlParser.h"
#include "Tests/Support/Online/AccountTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace
{
class SystemMessageReceiptsTest : public Testing::AccountTest
{
protected:
    std::vector<int> TakeConfirmed()
    {
        // Gives the client time to send its receipts before the server is asked for them.
        Advance(2);
        std::vector<int> ids;
        const Pelma::YamlNode answer = Pelma::YamlParser::Parse(Script(R"({"command": "account_commands"})"));
        for (const Pelma::YamlNode& id : answer["confirmed_messages"])
        {
            ids.push_back(id.AsInt32());
        }
        return ids;
    }

    static std::size_t CountMessages() { return Repository().GetSystemMessages()->GetMessages().size(); }
};
} // namespace

TEST_F(SystemMessageReceiptsTest, EachIsDeliveredAndConfirmedOnceWhetherItComesAtOnceOrWithTheNextLogOn)
{
    ASSERT_TRUE(EnterHangar());
    Arrange(R"({"command": "system_message", "type": 6, "data": {"text": "First"}})");
    EXPECT_THAT(TakeConfirmed(), ElementsAre(1));
    EXPECT_EQ(CountMessages(), 1u);
    EXPECT_THAT(TakeEvents(), testing::Contains(PLAYER_EVENT_SYSTEM_MESSAGE));

    Arrange(R"({"command": "system_message", "type": 6, "data": {"text": "Second"}, "now": false})");
    Arrange(R"({"command": "system_message", "type": 1, "data": 1, "now": false})");
    RestartClient();
    ASSERT_TRUE(EnterHangar());
    // Two messages waited, but one receipt with the later id, 3, answers both; the repository
    // still holds the two.
    EXPECT_THAT(TakeConfirmed(), ElementsAre(3));
    EXPECT_EQ(CountMessages(), 2u);

    RestartClient();
    ASSERT_TRUE(EnterHangar());
    EXPECT_THAT(TakeConfirmed(), IsEmpty());
    EXPECT_EQ(CountMessages(), 0u);
}
