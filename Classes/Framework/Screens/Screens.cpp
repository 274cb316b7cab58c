#include "Classes/Framework/Screens/Screens.h"

#include "Classes/PreLogin/Dlc/DlcScreen.h"
#include "Classes/PreLogin/IntroScreen.h"
#include "Classes/PreLogin/VideoSplashScreen.h"

using namespace Pelma;

namespace
{
/// The name is what crash reports and tutorials know the screen by. Without one it keeps the name that it gave itself.
template <class Screen>
void Register(ScreenId id, const char* name = nullptr)
{
    const RefPtr<Screen> screen = MakeRef<Screen>();
    if (name)
    {
        screen->SetName(name);
    }
    UIScreenManager::Instance()->RegisterScreen(id, screen.Get());
}
} // namespace

ScreenId Screens::GetCurrentId()
{
    const int id = UIScreenManager::Instance()->GetScreenId();
    return id == UIScreenManager::kNoScreen ? SCREEN_UNKNOWN : static_cast<ScreenId>(id);
}

void Screens::InitScreens()
{
    Register<UIScreen>(SCREEN_UNKNOWN, "UnknownScreen");
    // TODO(BattleScreen): register it as SCREEN_BATTLE, "BattleScreen".
    // TODO(GarageScreen): register it as SCREEN_GARAGE, "GarageScreen".
    // TODO(ShowcaseScreen): register it as SCREEN_SHOWCASE, "Showcase".
    // TODO(VoduvTreeScreen): register it as SCREEN_VODUV_TREE, "VoduvTechTreeScreen".
    // TODO(ModulesTreeScreen): register it as SCREEN_MODULES_TREE, "ModulesTechTreeScreen".
    // TODO(RandomPrebattleScreen): register it as SCREEN_RANDOM_PREBATTLE, "RandomPrebattleScreen".
    // TODO(TutorialQueueScreen): register it as SCREEN_TUTORIAL_QUEUE, "TutorialQueueScreen".
    // TODO(BattleResultsScreen): register it as SCREEN_BATTLE_RESULTS, "BattleResultsScreen".
    // TODO(ExternalChatScreen): register it as SCREEN_EXTERNAL_CHAT, "xchatScreen".
    // TODO(InventoryScreen): register it as SCREEN_INVENTORY, "inventoryScreen".
    // TODO(ProfileScreen): register it as SCREEN_PROFILE, "profileScreen".
    // TODO(ShopScreen): register it as SCREEN_SHOP, "exchangeScreen".
    Register<VideoSplashScreen>(SCREEN_VIDEO_SPLASH, "VideoSplashScreen");
    // TODO(SlotPurchaseScreen): register it as SCREEN_SLOT_PURCHASE, "SlotPurchaseScreen".
    // TODO(NewsScreen): register it as SCREEN_NEWS, "NewsScreen".
    Register<IntroScreen>(SCREEN_INTRO, "IntroScreen");
    Register<DlcScreen>(SCREEN_DLC, "DlcScreen");
    // TODO(EntryScreen): register it as SCREEN_ENTRY, "EntryScreen".
    // TODO(LoginScreen): register it as SCREEN_LOGIN, "LoginScreen".
    // TODO(RegisterKVXAccountScreen): register it as SCREEN_REGISTER_KVX_ACCOUNT, "CreateKVXAccountScreen".
    // TODO(RegisterExternalAccountScreen): register it as SCREEN_REGISTER_EXTERNAL_ACCOUNT,
    // "CreateExternalAccountScreen".
    // TODO(TutorialRetryScreen): register it as SCREEN_TUTORIAL_RETRY, under its own name.
    // TODO(ChangeRegionScreen): register it as SCREEN_CHANGE_REGION, "ChangeRegionScreen".
    // TODO(ConnectingScreen): register it as SCREEN_CONNECTING, "ConnectingScreen".
    // TODO(LoginQueueScreen): register it as SCREEN_LOGIN_QUEUE, "LoginQueueScreen".
    // TODO(XpTimerHelpScreen): register it as SCREEN_XP_TIMER_HELP, "XpTimerHelpScreen".
    // TODO(ReplayResultsScreen): register it as SCREEN_REPLAY_RESULTS, "ReplayResultsScreen".
    // TODO(CrewScreen): register it as SCREEN_CREW, "CrewScreen".
    // TODO(QuestsScreen): register it as SCREEN_QUESTS, "QuestsScreen".
    // TODO(TutorialVoduvScreen): register it as SCREEN_TUTORIAL_VODUV, "TutorialVoduvScreen".
    // TODO(AccountScreen): register it as SCREEN_ACCOUNT, "AccountScreen".
}
