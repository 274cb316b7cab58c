/*
 * Checks what the results screen holds on to, without loading its layout. Results arrive with a
 * status code and replace the held ones only when the code and the data both allow it; account
 * dossiers are kept by account id. Retain counts show that whatever is replaced is let go.
 */
#include "Classes/Hangar/BattleResults/BattleResultsScreen.h"

#include "Classes/Common/Dossiers/DossierDescr.h"
#include "Classes/Common/Dossiers/Dossiers.h"
#include "Classes/Common/Items/Items.h"
#include "Classes/NQ/Account/BattleResults/BattleResultsStructs.h"
#include "Tests/Support/UI/UITest.h"

using namespace Pelma;
using BattleResultsStructs::FullResultData;

namespace
{
class BattleResultsScreenTest : public Testing::UITest
{
protected:
    BattleResultsScreenTest() { items.Init(); }

    Items items;
    Dossiers dossiers;
    const RefPtr<BattleResultsScreen> screen = MakeRef<BattleResultsScreen>();
};
} // namespace

TEST_F(BattleResultsScreenTest, OnlyADeliveryWithResultsReplacesThemAndAnUnloadedScreenJustKeepsThem)
{
    const auto shown = MakeRef<FullResultData>();
    screen->SetBattleResultData(shown.Get());
    const auto fetched = MakeRef<FullResultData>();

    // The first two codes are refused although data comes with them; the third is refused because
    // it brings none.
    screen->OnBattleResultsReceived(AccountResults::RES_COOLDOWN, fetched.Get());
    screen->OnBattleResultsReceived(AccountResults::RES_NON_PLAYER, fetched.Get());
    screen->OnBattleResultsReceived(AccountResults::RES_CACHE, nullptr);
    EXPECT_EQ(screen->GetBattleResultData(), shown.Get());

    // No pages or tabs exist to be refreshed.
    screen->OnBattleResultsReceived(AccountResults::RES_STREAM, fetched.Get());
    EXPECT_EQ(screen->GetBattleResultData(), fetched.Get());
    EXPECT_EQ(screen->GetCurrentPage(), nullptr);
    // One reference is the test's own and the other is the screen's.
    EXPECT_EQ(fetched->GetRetainCount(), 2);
    EXPECT_EQ(shown->GetRetainCount(), 1) << "the old results are let go";
}

TEST_F(BattleResultsScreenTest, ARecordStoredAgainForAnAccountReleasesTheFirst)
{
    const RefPtr<DossierDescr> first = dossiers.CreateAccountDossierDescr("");
    const RefPtr<DossierDescr> second = dossiers.CreateAccountDossierDescr("");
    ASSERT_TRUE(first && second);

    screen->SetAccountDossierDescr(7, first.Get());
    // The screen shares ownership, so a count of 2 means stored and 1 means released.
    EXPECT_EQ(first->GetRetainCount(), 2);
    screen->SetAccountDossierDescr(7, second.Get());
    EXPECT_EQ(first->GetRetainCount(), 1);
    EXPECT_EQ(screen->GetAccountDossierDescr(7), second.Get());
    EXPECT_EQ(screen->GetAccountDossierDescr(8), nullptr);
    // Storing null drops the held dossier.
    screen->SetAccountDossierDescr(7, nullptr);
    EXPECT_EQ(second->GetRetainCount(), 1);
}
