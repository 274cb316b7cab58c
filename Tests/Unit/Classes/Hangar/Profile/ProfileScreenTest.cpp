#include "Classes/Hangar/Profile/ProfileScreen.h"

#include "Classes/Common/AccountProtocol/AccountCommands.h"
#include "Classes/ExternalChat/XChatService.h"
#include "Classes/Framework/Screens/ScreensFlow.h"
#include "Classes/Hangar/Profile/UIProfileController.h"
#include "Classes/Login/Portal/KVXService.h"
#include "Classes/NQ/Account/Stats/StatsData.h"
#include "Classes/Utils/Url/Url.h"
#include "Engine/Render/RenderServices.h"
#include "Engine/Render/Text/FontManager.h"
#include "Engine/Render/VirtualCoordinatesSystem.h"
#include "Engine/UI/UIControlSystem.h"
#include "Libs/pickle/Val.h"
#include "Tests/Support/Online/AccountTest.h"
#include "Tests/Support/UI/UITest.h"

#include <optional>

using namespace Pelma;

namespace
{
using ProfileScreenTest = Testing::UITest;

class OwnProfileTest : public Testing::AccountTest
{
public:
    void SetUp() override
    {
        VirtualCoordinatesSystem::Instance()->RegisterAvailableResourceSize(1024, 768, "Gfx");
        FontManager::Instance()->LoadFontsForLocale("en");
        ASSERT_TRUE(EnterHangar());
        ASSERT_TRUE(Url::Initialize());
        portal.emplace(nullptr);
        flow.emplace();
        profile->SetHangarContext(Hub().GetHangarContext());
        profile->LoadResources();
    }

    void TearDown() override
    {
        profile->UnloadResources();
        flow.reset();
        portal.reset();
    }

    void Select(ProfileScreen::eTab tab)
    {
        auto tabControl = MakeRef<UIControl>();
        tabControl->SetTag(tab);
        profile->TabSwitcherSelectTab(tabControl.Get());
    }

    RenderServices render;
    UIControlSystem controls;
    // The flow's busy overlay covers the vehicles tab while records are awaited; its login manager needs the portal.
    std::optional<KVXService> portal;
    std::optional<ScreensFlow> flow;
    RefPtr<ProfileScreen> profile = MakeRef<ProfileScreen>();
};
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

TEST_F(OwnProfileTest, AnIdenticalCopyOfTheRecordThatCameWhileATabWasHiddenReachesItAndAsksTheServerNothing)
{
    StatsData* stats = Repository().GetStatsData();
    Select(ProfileScreen::TAB_VEHICLES);
    Select(ProfileScreen::TAB_BRIEF);
    Advance(0.5f);
    TakeCommands();

    const DossierDescr* before = stats->GetDossierDescr();
    stats->SynchronizeData(OC::Tab{{"stats", OC::Tab{{"dossier", stats->GetDossier()}}}});
    ASSERT_NE(stats->GetDossierDescr(), before) << "every record that arrives is a new object";

    Select(ProfileScreen::TAB_VEHICLES);
    EXPECT_EQ(profile->GetTabController(ProfileScreen::TAB_VEHICLES)->GetPlayerDossierDescr(),
              stats->GetDossierDescr());
    Advance(1.5f);
    for (const SentCommand& command : TakeCommands())
    {
        EXPECT_NE(command.id, AccountCommands::CMD_REQ_VEHICLE_DOSSIER)
            << "the own vehicles' records are all here already";
    }
}
