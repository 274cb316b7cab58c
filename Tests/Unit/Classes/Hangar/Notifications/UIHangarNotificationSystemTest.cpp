/*
 * Pushes server messages and player events into a hangar that has been entered, then checks which
 * notifications the system queues and in what order. Receive puts a message into the account's
 * system messages, the notification system turns it into queue entries, and Drain pops these into
 * short strings that a test compares as a list. Several tests send a further message on purpose,
 * since a new message makes the system go over the earlier ones again.
 */
#include "Classes/Hangar/Notifications/UIHangarNotificationSystem.h"

#include "Classes/Hangar/HangarContext.h"
#include "Classes/Hangar/Notifications/FullScreenNotification.h"
#include "Classes/NQ/Account/AccountRepository.h"
#include "Classes/NQ/Account/AccountSingleton.h"
#include "Classes/NQ/Account/Invites/PrebattleInvites.h"
#include "DevServer/Support/Compression.h"
#include "Libs/pickle/PickleWriter.h"
#include "Tests/Support/Online/AccountTest.h"

#include <string>

using namespace Pelma;
using testing::ElementsAre;

namespace
{
class UIHangarNotificationSystemTest : public Testing::AccountTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(EnterHangar());
        LoadVehicles();
    }

    // Works only after EnterHangar, because the system is reached through the hangar context.
    static UIHangarNotificationSystem& System() { return *Hub().GetHangarContext()->GetNotificationSystem(); }

    static void Receive(SystemMessages::eType type, int64 createdAt, OC::Val data)
    {
        Repository().GetSystemMessages()->PushClientMessage(
            MakeRef<SystemMessages::SysMessage>(type, createdAt, std::move(data)));
    }

    /// Each queued notification as its type and what it carries, in the order of showing.
    static std::vector<std::string> Drain()
    {
        std::vector<std::string> shown;
        // Popping empties the queue, and a null result ends the loop. A later Drain in the same
        // test therefore lists only what was queued since.
        while (const RefPtr<HangarNotification> next = System().GetQueue()->PopNotification())
        {
            std::string entry = next->GetType();
            // The type name alone is not enough: the premium days and the premium vehicle both
            // report "FullScreenNotification", so what they carry is added. A notification of
            // another class is listed by its type alone.
            if (const auto* finance = dynamic_cast<const FinanceOperationNotification*>(next.Get()))
            {
                entry += " " + std::to_string(finance->GetOperation()) + ":" + std::to_string(finance->GetAmount());
            }
            else if (const auto* premium = dynamic_cast<const PremiumBoughtNotification*>(next.Get()))
            {
                entry += " days " + std::to_string(premium->GetDays());
            }
            else if (const auto* tank = dynamic_cast<const PremiumTankNotification*>(next.Get()))
            {
                entry += " vehicle " + std::to_string(tank->GetVehicle().GetValue());
            }
            else if (const auto* received = dynamic_cast<const TankReceivedNotification*>(next.Get()))
            {
                entry += " " + std::to_string(received->GetVehicle().GetValue());
            }
            shown.push_back(entry);
        }
        return shown;
    }
};
} // namespace

TEST_F(UIHangarNotificationSystemTest, AnInvoiceOfSeveralAssetsQueuesItsCongratulationsBeforeItsPanels)
{
    const int32 premium = VehicleNamed("Firebird").GetValue();
    const int32 plain = VehicleNamed("Goshawk").GetValue();
    // Used below as a negative key. An entry of that kind must not bring a notification, so this
    // vehicle is missing from the expected list.
    const int32 taken = VehicleNamed("Siskin").GetValue();
    // One invoice gives five notifications: gold 100, free experience 50, three premium days and
    // two vehicles. The zero credits and the negative vehicle give none.
    Receive(SystemMessages::InvoiceReceived, 100,
            OC::Tab{{"assetType", 4},
                    {"data",
                     OC::Tab{{"gold", 100},
                             {"credits", 0},
                             {"freeXP", 50},
                             {"premium", 3},
                             {"vehicles", OC::Tab{{premium, OC::Tab{}}, {plain, OC::Tab{}}, {-taken, OC::Tab{}}}}}}});
    // Another message makes another pass over all of them, which finds the invoice's queued already.
    Receive(SystemMessages::InvoiceReceived, 101, OC::Tab{{"assetType", 2}, {"amount", 0}});
    // This gold comes from a message of its own, so it is expected last, as "0:7", after
    // everything from the invoice.
    Receive(SystemMessages::GoldReceived, 102, OC::Tab{{"gold", 7}, {"date", 102}});

    // The two full-screen entries come first although gold and free experience stand before them
    // in the invoice. The premium vehicle gets a full-screen entry and the plain one a
    // TankReceivedNotification.
    EXPECT_THAT(Drain(), ElementsAre("FullScreenNotification days 3",
                                     "FullScreenNotification vehicle " + std::to_string(premium),
                                     "FinanceOperation 0:100", "FinanceOperation 3:50",
                                     "TankReceivedNotification " + std::to_string(plain), "FinanceOperation 0:7"));
}

TEST_F(UIHangarNotificationSystemTest, AShownMessageMakesNoSecondNotificationAndSquadNoticesGiveWayToTheFormedSquad)
{
    Receive(SystemMessages::PremiumExpired, 200, OC::Val());
    const RefPtr<HangarNotification> expiry = System().GetQueue()->PopNotification();
    ASSERT_TRUE(expiry);
    EXPECT_STREQ(expiry->GetType(), "PremiumAccountExpiry");
    // Once popped, the notification can no longer be found in the queue, so OnShown is called
    // before the next message sets off another pass. That pass must then queue the gold alone.
    expiry->OnShown();
    Receive(SystemMessages::GoldReceived, 201, OC::Tab{{"gold", 5}, {"date", 201}});
    EXPECT_THAT(Drain(), ElementsAre("FinanceOperation 0:5"));

    const PrebattleInvite::Key invite{12, 1};
    // The event takes a pointer to data that is not const, hence the cast on the local key.
    Hub().GetPlayerEvents().PerformEventWithData(PLAYER_EVENT_PREBATTLE_INVITE,
                                                 const_cast<PrebattleInvite::Key*>(&invite));
    // An entry that has nothing to do with squads, to prove that accepting the invite clears the
    // squad notice and leaves the rest.
    System().AddAndReleaseNotification(new BonusAvailableNotification(2));
    Hub().GetPlayerEvents().PerformEvent(PLAYER_EVENT_SQUAD_INVITE_ACCEPTED);
    EXPECT_THAT(Drain(), ElementsAre("SquadCreated", "BonusAvailableNotification"));
}

TEST_F(UIHangarNotificationSystemTest, TheTeamsWordAndTheServersNewsAreLeftToTheNotificationsTab)
{
    // Counted beforehand, since entering the hangar may already have brought messages.
    const std::size_t before = Repository().GetSystemMessages()->GetMessages().size();
    Receive(SystemMessages::AdminTextMessage, 300, OC::Val(DevServer::Deflate(OC::Dumps(OC::Val("Good day")))));
    Receive(SystemMessages::ServerReboot, 301, OC::Val(int64{1800000000}));
    Receive(SystemMessages::GiftReceived, 302, OC::Tab{{"type", "money"}, {"gold", 5}});
    Receive(SystemMessages::GoldReceived, 303, OC::Tab{{"gold", 9}, {"date", 303}});
    // Proves that all four messages arrived, so the short list below is not due to lost ones.
    ASSERT_EQ(Repository().GetSystemMessages()->GetMessages().size(), before + 4);

    // The gold message was sent last and does get through, which shows that the three before it
    // were passed over and did not stop the system.
    EXPECT_THAT(Drain(), ElementsAre("FinanceOperation 0:9"));
}
