/*
 * Fills the engine's screen manager with the game's screens, one object per `ScreenId`, and finds
 * them again by id. Building a `Screens` runs `InitScreens`, and the static getters rely on that
 * having happened. Nothing is cached here: each getter asks the manager anew and casts what it
 * finds to its own class, giving null when the class does not match.
 */
#include "Classes/Framework/Screens/Screens.h"

#include "Classes/Battle/Screens/BattleScreen.h"
#include "Classes/ExternalChat/ExternalChatScreen.h"
#include "Classes/Hangar/Account/AccountScreen.h"
#include "Classes/Hangar/BattleResults/BattleResultsScreen.h"
#include "Classes/Hangar/Crew/CrewScreen.h"
#include "Classes/Hangar/GarageScreen.h"
#include "Classes/Hangar/Inventory/InventoryScreen.h"
#include "Classes/Hangar/ModulesTechTree/ModulesTreeScreen.h"
#include "Classes/Hangar/News/NewsScreen.h"
#include "Classes/Hangar/Prebattle/RandomPrebattleScreen.h"
#include "Classes/Hangar/Profile/ProfileScreen.h"
#include "Classes/Hangar/Shop/ShopScreen.h"
#include "Classes/Hangar/Showcase/ShowcaseScreen.h"
#include "Classes/Hangar/SlotPurchase/SlotPurchaseScreen.h"
#include "Classes/Hangar/VoduvTechTree/VoduvTreeScreen.h"
#include "Classes/Hangar/XpTimerHelpScreen.h"
#include "Classes/Lobby/Quests/Screens/QuestsScreen.h"
#include "Classes/Login/Queues/LoginQueueScreen.h"
#include "Classes/Login/Queues/TutorialQueueScreen.h"
#include "Classes/Login/Screens/ChangeRegionScreen.h"
#include "Classes/Login/Screens/ConnectingScreen.h"
#include "Classes/Login/Screens/EntryScreen.h"
#include "Classes/Login/Screens/LoginScreen.h"
#include "Classes/Login/Screens/RegisterExternalAccountScreen.h"
#include "Classes/Login/Screens/RegisterKVXAccountScreen.h"
#include "Classes/Login/Screens/TutorialRetryScreen.h"
#include "Classes/Login/Screens/TutorialVoduvScreen.h"
#include "Classes/PreLogin/Dlc/DlcScreen.h"
#include "Classes/PreLogin/IntroScreen.h"
#include "Classes/PreLogin/VideoSplashScreen.h"
#include "Classes/Replay/ReplayResultsScreen.h"

using namespace Pelma;

namespace
{
/// The name is what crash reports and tutorials know the screen by. Without one it keeps the name that it gave itself.
template <class Screen>
void Register(ScreenId id, const char* name = nullptr)
{
    // This reference lasts only until the function returns. Afterwards the manager's hold is what
    // keeps the screen alive, so registration has to happen within this scope.
    const RefPtr<Screen> screen = MakeRef<Screen>();
    if (name)
    {
        screen->SetName(name);
    }
    UIScreenManager::Instance()->RegisterScreen(id, screen.Get());
}
} // namespace

// The typed getters are defined here because `Get` uses `dynamic_cast`, which needs the complete
// class, while the header only declares these classes.
EntryScreen* Screens::GetEntryScreen()
{
    return Get<EntryScreen>(SCREEN_ENTRY);
}

LoginScreen* Screens::GetLoginScreen()
{
    return Get<LoginScreen>(SCREEN_LOGIN);
}

RegisterKVXAccountScreen* Screens::GetRegisterKVXAccountScreen()
{
    return Get<RegisterKVXAccountScreen>(SCREEN_REGISTER_KVX_ACCOUNT);
}

RegisterExternalAccountScreen* Screens::GetRegisterExternalAccountScreen()
{
    return Get<RegisterExternalAccountScreen>(SCREEN_REGISTER_EXTERNAL_ACCOUNT);
}

// Null if a screen of another class is registered in the battle screen's place, so callers have to
// check.
BattleScreen* Screens::GetBattleScreen()
{
    return Get<BattleScreen>(SCREEN_BATTLE);
}

ChangeRegionScreen* Screens::GetChangeRegionScreen()
{
    return Get<ChangeRegionScreen>(SCREEN_CHANGE_REGION);
}

ScreenId Screens::GetCurrentId()
{
    const int id = UIScreenManager::Instance()->GetScreenId();
    // The manager's own marker for no screen becomes `SCREEN_UNKNOWN`, so callers have one value
    // to compare with. `ScreensFlow` also uses that id as the wildcard in its transition table.
    return id == UIScreenManager::kNoScreen ? SCREEN_UNKNOWN : static_cast<ScreenId>(id);
}

// Runs while `ScreensFlow` is still being constructed, and builds all the screens at once. Their
// constructors must not count on a finished flow: its fade and debug popups, for example, are
// created after this.
void Screens::InitScreens()
{
    // A plain screen under this id lets `Get(GetCurrentId())` find an object even when no screen
    // has been asked for.
    Register<UIScreen>(SCREEN_UNKNOWN, "UnknownScreen");
    Register<BattleScreen>(SCREEN_BATTLE, "BattleScreen");
    Register<GarageScreen>(SCREEN_GARAGE, "GarageScreen");
    Register<ShowcaseScreen>(SCREEN_SHOWCASE, "Showcase");
    Register<VoduvTreeScreen>(SCREEN_VODUV_TREE, "VoduvTechTreeScreen");
    Register<ModulesTreeScreen>(SCREEN_MODULES_TREE, "ModulesTechTreeScreen");
    Register<RandomPrebattleScreen>(SCREEN_RANDOM_PREBATTLE, "RandomPrebattleScreen");
    Register<TutorialQueueScreen>(SCREEN_TUTORIAL_QUEUE, "TutorialQueueScreen");
    Register<BattleResultsScreen>(SCREEN_BATTLE_RESULTS, "BattleResultsScreen");
    Register<ExternalChatScreen>(SCREEN_EXTERNAL_CHAT, "xchatScreen");
    Register<InventoryScreen>(SCREEN_INVENTORY, "inventoryScreen");
    Register<ProfileScreen>(SCREEN_PROFILE, "profileScreen");
    // Names need not match the class or the id, as here. Since tutorials and crash reports go by
    // the string, renaming one for tidiness breaks the match.
    Register<ShopScreen>(SCREEN_SHOP, "exchangeScreen");
    Register<VideoSplashScreen>(SCREEN_VIDEO_SPLASH, "VideoSplashScreen");
    Register<SlotPurchaseScreen>(SCREEN_SLOT_PURCHASE, "SlotPurchaseScreen");
    Register<NewsScreen>(SCREEN_NEWS, "NewsScreen");
    Register<IntroScreen>(SCREEN_INTRO, "IntroScreen");
    Register<DlcScreen>(SCREEN_DLC, "DlcScreen");
    Register<EntryScreen>(SCREEN_ENTRY, "EntryScreen");
    Register<LoginScreen>(SCREEN_LOGIN, "LoginScreen");
    Register<RegisterKVXAccountScreen>(SCREEN_REGISTER_KVX_ACCOUNT, "CreateKVXAccountScreen");
    Register<RegisterExternalAccountScreen>(SCREEN_REGISTER_EXTERNAL_ACCOUNT, "CreateExternalAccountScreen");
    Register<TutorialRetryScreen>(SCREEN_TUTORIAL_RETRY);
    Register<ChangeRegionScreen>(SCREEN_CHANGE_REGION, "ChangeRegionScreen");
    Register<ConnectingScreen>(SCREEN_CONNECTING, "ConnectingScreen");
    Register<LoginQueueScreen>(SCREEN_LOGIN_QUEUE, "LoginQueueScreen");
    Register<XpTimerHelpScreen>(SCREEN_XP_TIMER_HELP, "XpTimerHelpScreen");
    Register<ReplayResultsScreen>(SCREEN_REPLAY_RESULTS, "ReplayResultsScreen");
    Register<CrewScreen>(SCREEN_CREW, "CrewScreen");
    Register<QuestsScreen>(SCREEN_QUESTS, "QuestsScreen");
    Register<TutorialVoduvScreen>(SCREEN_TUTORIAL_VODUV, "TutorialVoduvScreen");
    Register<AccountScreen>(SCREEN_ACCOUNT, "AccountScreen");
}
