/*
 * Checks a hangar badge against the account's prebattle invitations: two pending ones give a count
 * of 2 in the squad colour, and forming a squad brings back 0 and the news colour.
 */
#include "Classes/Hangar/ExternalChatAlertIcon.h"

#include "Classes/NQ/Account/Invites/PrebattleInvites.h"
#include "Libs/pickle/Val.h"
#include "Tests/Unit/Classes/Hangar/GarageWidgetTest.h"

using ExternalChatAlertIconTest = GarageWidgetTest;

TEST_F(ExternalChatAlertIconTest, CountsInvitationsUntilThePlayerHasAPartner)
{
    // Made before the invitations arrive, so the count of 2 cannot come from anything read at
    // construction.
    const auto badge = Pelma::MakeRef<ExternalChatAlertIcon>();
    const OC::Tab invitation{{"creator", "Harrow"}, {"state", 1}, {"type", 1}};
    const OC::Tab invitations{{OC::Tup{7, 0}, invitation}, {OC::Tup{8, 0}, invitation}};
    Repository().GetPrebattleInvites()->SynchronizePrebattleInvites(OC::Tab{{"prebattleInvites", invitations}});
    EXPECT_EQ(badge->GetCount(), 2);
    EXPECT_EQ(badge->GetBackground()->GetColor(), UIUnreadIcon::SQUAD_UNREAD_ICON_COLOR);

    Arrange(R"({"command": "squad", "action": "form"})");
    EXPECT_EQ(badge->GetCount(), 0);
    EXPECT_EQ(badge->GetBackground()->GetColor(), UIUnreadIcon::NEWS_UNREAD_ICON_COLOR);
}
