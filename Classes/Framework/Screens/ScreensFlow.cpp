/*
 * Takes a request for a screen through fixed steps: hand the hangar context to the target, prepare
 * and group it, choose a transition, then ask the screen manager to switch. The preparations read
 * the session from `AccountSingleton`, so the contexts must be in place before a request is made.
 * The flow also keeps one fade overlay and one key art for the screens to share, and lets go of
 * both on the way to the garage or the battle. `Initialize` has to follow construction, for it
 * subscribes to the session and starts the login parts.
 */
#include "Classes/Framework/Screens/ScreensFlow.h"

#include "Classes/Battle/Screens/ArenaLoadingScreen.h"
#include "Classes/Battle/Screens/BattleScreen.h"
#include "Classes/CrashReports/CrashReportHelper.h"
#include "Classes/Framework/Screens/Screens.h"
#include "Classes/Hangar/HangarContext.h"
#include "Classes/Hangar/Notifications/UIHangarNotificationSystem.h"
#include "Classes/Hangar/Prebattle/RandomPrebattleScreen.h"
#include "Classes/Hangar/Vehicles/HangarTank.h"
#include "Classes/Hangar/VoduvTechTree/VoduvTreeScreen.h"
#include "Classes/Lobby/LobbyBaseScreen.h"
#include "Classes/Lobby/NotificationMask.h"
#include "Classes/Login/LoginManager.h"
#include "Classes/Login/Screens/ChangeRegionScreen.h"
#include "Classes/NQ/Account/AccountSingleton.h"
#include "Classes/Options/GameOptions.h"
#include "Classes/Options/Store/OptionNames.h"
#include "Classes/PreLogin/PreLoginFlow.h"
#include "Classes/UICommon/Dialogs/FadePopup.h"
#include "Classes/UICommon/Info/DebugPopup.h"
#include "Classes/UICommon/Wait/UICrossFadeTransition.h"
#include "Classes/Utils/UIHelpers.h"
#include "Engine/Core/Strings/UTF8Utils.h"
#include "Engine/UI/Layout/UIYamlLoader.h"
#include "Engine/UI/UIControlSystem.h"

#include <algorithm>

using namespace Pelma;

namespace
{
constexpr float kCrossFadeSeconds = 0.3f;

// Targets that fade in whichever screen is left, unless an entry for the exact pair says
// otherwise.
constexpr ScreenId kCrossFadedScreens[] = {
    SCREEN_GARAGE,         SCREEN_VODUV_TREE,    SCREEN_MODULES_TREE, SCREEN_RANDOM_PREBATTLE,
    SCREEN_BATTLE_RESULTS, SCREEN_SLOT_PURCHASE, SCREEN_PROFILE,      SCREEN_NEWS,
    SCREEN_EXTERNAL_CHAT,  SCREEN_SHOP,          SCREEN_INVENTORY,    SCREEN_CREW,
    SCREEN_ACCOUNT,        SCREEN_QUESTS};

constexpr ScreenId SCREENS_TO_UNLOAD_WHEN_ENQUEUED_TO_RANDOM[] = {
    SCREEN_MODULES_TREE, SCREEN_BATTLE_RESULTS, SCREEN_EXTERNAL_CHAT, SCREEN_INVENTORY,
    SCREEN_SHOP,         SCREEN_SLOT_PURCHASE,  SCREEN_PROFILE,       SCREEN_NEWS,
    SCREEN_ACCOUNT,      SCREEN_CREW,           SCREEN_QUESTS};

/// A squad's leader can join the queue while the player is anywhere in the lobby. In a group of their own, the screens
/// on the way there are unloaded, and the garage stays.
void PartLobbyScreensFromGarage(ScreenId current)
{
    // Where the player is decides. The garage and `SCREEN_VODUV_TREE` are not in the list, so
    // joining the queue from either leaves the groups alone.
    if (std::ranges::count(SCREENS_TO_UNLOAD_WHEN_ENQUEUED_TO_RANDOM, current) == 0)
    {
        return;
    }
    for (const ScreenId id : SCREENS_TO_UNLOAD_WHEN_ENQUEUED_TO_RANDOM)
    {
        if (UIScreen* screen = Screens::Get(id); screen && screen->IsLoaded())
        {
            screen->AddToGroup(SCREEN_GROUP_RANDOM_QUEUE);
        }
    }
}

bool IsDebugPopupPinned()
{
    return GameOptions::GetOptionValue<bool>(GENERAL_GROUP, SHOW_VERSION_DETAILS_POPUP);
}
} // namespace

ScreensFlow::ScreensFlow()
    : loginManager(std::make_unique<LoginManager>())
    , arenaLoadingScreen(MakeRef<ArenaLoadingScreen>())
    , preLoginFlow(std::make_unique<PreLoginFlow>())
    , screens(std::make_unique<Screens>())
    , fadePopup(MakeRef<FadePopup>())
    , debugPopup(MakeRef<DebugPopup>())
{
    ConnectionManager::Instance()->AddEvent(ConnectionManager::EVENT_LOGGED_OFF, {this, &ScreensFlow::OnDisconnected});
    BuildTransitions();
}

// Takes back the registrations that point at this object. The members still exist while this body
// runs, so nothing can call into a half-destroyed flow.
ScreensFlow::~ScreensFlow()
{
    ConnectionManager::Instance()->RemoveEvent(ConnectionManager::EVENT_LOGGED_OFF,
                                               {this, &ScreensFlow::OnDisconnected});
    UnsubscribeFromSession();
    GameOptions::Instance()->RemoveDelegate(this);
    UIControlSystem::Instance()->RemoveScreenSwitchListener(this);
}

void ScreensFlow::Initialize()
{
    // Subscribing comes first, so that session events set off by the two calls below find their
    // handlers.
    SubscribeToSession();
    loginManager->Initialize();
    preLoginFlow->Initialize();
    GameOptions::Instance()->AddDelegate(this);
    // Applies the options as they stand, so a pinned debug popup is there from the start and not
    // only after a change.
    OnDevOptionsChanged();
}

void ScreensFlow::BuildTransitions()
{
    // All the entries share this one object, so a change to its duration changes every cross-fade.
    const auto crossFade = MakeRef<UICrossFadeTransition>();
    crossFade->SetDuration(kCrossFadeSeconds);
    for (const ScreenId target : kCrossFadedScreens)
    {
        transitions[{SCREEN_UNKNOWN, target}] = crossFade;
    }
    // Stored as null rather than left out. Without this entry the search would go on to
    // `{SCREEN_UNKNOWN, SCREEN_EXTERNAL_CHAT}` and cross-fade.
    transitions[{SCREEN_XP_TIMER_HELP, SCREEN_EXTERNAL_CHAT}] = nullptr;
}

UIScreenTransition* ScreensFlow::FindTransition(ScreenId from, ScreenId to) const
{
    // Checked before the table, so an entry with the battle as its target would have no effect.
    if (to == SCREEN_BATTLE)
    {
        return arenaLoadingScreen.Get();
    }
    // From the most exact key to the least. Garage to shop misses on the exact pair and takes the
    // cross-fade under `{SCREEN_UNKNOWN, SCREEN_SHOP}`. A key that is found ends the search even
    // if it holds null, which is why the iterator is tested and not the pointer.
    for (const auto& key : {std::pair(from, to), std::pair(SCREEN_UNKNOWN, to), std::pair(from, SCREEN_UNKNOWN)})
    {
        if (const auto found = transitions.find(key); found != transitions.end())
        {
            return found->second.Get();
        }
    }
    return nullptr;
}

void ScreensFlow::RequestToShowScreen(ScreenId target)
{
    // Read before `SetScreen`, since from then on the manager gives the target as the current
    // screen.
    const ScreenId current = Screens::GetCurrentId();
    if (UIScreen* screen = Screens::Get(target))
    {
        // A refusal drops the request before anything is prepared or switched, and the player
        // stays where they are.
        if (!HandOverHangar(screen))
        {
            return;
        }
        PrepareScreen(current, target);
    }

    UIScreenManager& manager = *UIScreenManager::Instance();
    manager.SetScreen(target, FindTransition(current, target));
    if (const UIScreen* requested = manager.GetScreen())
    {
        // The switch itself comes later, so a crash while the new screen loads is already reported
        // under its name.
        CrashReportHelper::Instance()->SetRequestedScreen(UTF8Utils::EncodeToWideString(requested->GetName()));
    }
}

bool ScreensFlow::HandOverHangar(UIScreen* target)
{
    HangarContext* hangar = AccountSingleton::Instance()->GetHangarContext();
    if (hangar)
    {
        // Done whatever the target is, so the notifications allowed on the screen being left do
        // not outlast it.
        hangar->GetNotificationSystem()->SetActiveNotifications(NOTIFICATIONS_NONE);
    }

    auto* lobbyScreen = dynamic_cast<LobbyBaseScreen*>(target);
    auto* queueScreen = dynamic_cast<RandomPrebattleScreen*>(target);
    if (!hangar)
    {
        // A screen that waits keeps nothing of the session that has ended. One that is still loaded goes on using
        // the context it was loaded with until it unloads, which lets that go.
        if (lobbyScreen && !lobbyScreen->IsLoaded())
        {
            lobbyScreen->SetHangarContext(nullptr);
        }
        if (queueScreen && !queueScreen->IsLoaded())
        {
            queueScreen->SetHangarContext(nullptr);
        }
        return !lobbyScreen && !queueScreen;
    }
    // Unlike the null above, a live context is set whether or not the screen is loaded, so it
    // replaces one from an earlier session.
    if (lobbyScreen)
    {
        lobbyScreen->SetHangarContext(hangar);
    }
    if (queueScreen)
    {
        queueScreen->SetHangarContext(hangar);
    }
    return true;
}

// The target must be registered, which `RequestToShowScreen` has checked. Targets that are not
// listed keep the group they are in.
void ScreensFlow::PrepareScreen(ScreenId from, ScreenId to)
{
    UIScreen& screen = *Screens::Get(to);
    switch (to)
    {
    case SCREEN_GARAGE:
        LeaveLoginScreens();
        screen.AddToGroup(SCREEN_GROUP_HANGAR);
        break;
    case SCREEN_VODUV_TREE:
        // Only the garage sets the place. Coming back from another screen, such as the modules
        // tree, leaves the pending nation and level untouched.
        if (auto* tree = dynamic_cast<VoduvTreeScreen*>(&screen); tree && from == SCREEN_GARAGE)
        {
            // The tree opens where the selected vehicle stands.
            const HangarContext* hangar = AccountSingleton::Instance()->GetHangarContext();
            const HangarTank* tank = hangar ? hangar->GetHangarTank() : nullptr;
            // With no tank to go by, the tree is sent to `Nations::USA`, level 1.
            tree->SetPendingNationAndLevel(tank ? tank->GetNation() : Nations::USA, tank ? tank->GetLevel() : 1);
        }
        screen.AddToGroup(SCREEN_GROUP_HANGAR);
        break;
    case SCREEN_RANDOM_PREBATTLE:
        PartLobbyScreensFromGarage(from);
        break;
    case SCREEN_BATTLE:
        LeaveLoginScreens();
        // The loading screen serves as the transition into the battle, so it needs the context
        // before `SetScreen` is called, just as the battle screen does.
        arenaLoadingScreen->SetContext(AccountSingleton::Instance()->GetBattleContext());
        // A stand-in may be registered in the battle screen's place.
        if (auto* battleScreen = dynamic_cast<BattleScreen*>(&screen))
        {
            battleScreen->SetContext(AccountSingleton::Instance()->GetBattleContext());
        }
        break;
    case SCREEN_TUTORIAL_VODUV:
        LeaveLoginScreens();
        [[fallthrough]];
    case SCREEN_XP_TIMER_HELP:
    case SCREEN_TUTORIAL_QUEUE:
        // These screens can also be reached without a garage, as by a guest, and then their group
        // is left as it is.
        if (from == SCREEN_GARAGE)
        {
            screen.AddToGroup(SCREEN_GROUP_HANGAR);
        }
        break;
    case SCREEN_CHANGE_REGION:
        // A reference into the screen, so the assignment is kept there. A return screen that was
        // set beforehand wins; only `SCREEN_UNKNOWN` is replaced by the screen being left.
        if (ScreenId& returnTo = static_cast<ChangeRegionScreen&>(screen).returnScreen; returnTo == SCREEN_UNKNOWN)
        {
            returnTo = from;
        }
        screen.AddToGroup(SCREEN_GROUP_LOGIN);
        break;
    case SCREEN_INTRO:
    case SCREEN_ENTRY:
    case SCREEN_LOGIN:
    case SCREEN_REGISTER_KVX_ACCOUNT:
    case SCREEN_REGISTER_EXTERNAL_ACCOUNT:
    case SCREEN_TUTORIAL_RETRY:
    case SCREEN_CONNECTING:
    case SCREEN_LOGIN_QUEUE:
        screen.AddToGroup(SCREEN_GROUP_LOGIN);
        break;
    default:
        break;
    }
}

void ScreensFlow::LeaveLoginScreens()
{
    // The overlay takes all input, so it would block the garage or the battle if it stayed up.
    StopFading();
    // Drops only the flow's own reference. The next `GetKeyArtControl` loads the art again.
    keyArt.Reset();
}

void ScreensFlow::OnRequestToShowScreen(BaseObject* /*caller*/, void* screenId, void* /*callerData*/)
{
    RequestToShowScreen(FromMessageData<ScreenId>(screenId));
}

void ScreensFlow::RequestToShowRandomPrebattleScreen()
{
    if (UIScreen* screen = Screens::Get(SCREEN_RANDOM_PREBATTLE))
    {
        screen->AddToGroup(SCREEN_GROUP_HANGAR);
    }
    RequestToShowScreen(SCREEN_RANDOM_PREBATTLE);
}

void ScreensFlow::RequestToShowConnectingScreen(const std::wstring& description)
{
    // The overlay outlasts the switch, since preparing `SCREEN_CONNECTING` does not hide it. It
    // stays until `StopFading`, directly or through `LeaveLoginScreens`.
    StartFading(description);
    RequestToShowScreen(SCREEN_CONNECTING);
}

void ScreensFlow::StartFading(const std::wstring& description)
{
    // Set before showing, so the text of the last wait does not appear.
    SetFadeDescription(description);
    fadePopup->Show();
}

void ScreensFlow::StopFading()
{
    fadePopup->Hide();
}

void ScreensFlow::SetFadeDescription(const std::wstring& description)
{
    fadePopup->SetDescription(description);
}

std::wstring ScreensFlow::GetFadeDescription() const
{
    return fadePopup->GetDescription();
}

void ScreensFlow::ShowDebugPopup()
{
    debugPopup->Show();
}

void ScreensFlow::HideDebugPopup()
{
    // Shows the popup when it is pinned, rather than just skipping the hide; `OnDevOptionsChanged`
    // relies on this to bring it up.
    IsDebugPopupPinned() ? debugPopup->Show() : debugPopup->Hide();
}

UIControl* ScreensFlow::GetKeyArtControl()
{
    if (!keyArt)
    {
        keyArt = MakeRef<UIControl>(UIControlSystem::GetVirtualScreenRect());
        // `DetachKeyArt` searches for this very name, so the two must change together.
        keyArt->SetName("KeyArt");
        // The art fills the whole virtual screen and must not catch touches.
        keyArt->SetInputEnabled(false);
        UIYamlLoader::Load(keyArt.Get(), GetPathToUIYaml("LoginBackground.yaml"));
    }
    return keyArt.Get();
}

void ScreensFlow::AttachKeyArt(UIControl* screen)
{
    screen->AddControl(GetKeyArtControl());
    // `keyArt` is surely set here, because `GetKeyArtControl` has just created it if it was
    // missing.
    screen->BringChildBack(keyArt.Get());
}

void ScreensFlow::DetachKeyArt(UIControl* screen)
{
    // By name, for the flow lets go of it as soon as the garage is asked for.
    if (UIControl* attached = screen->FindByName("KeyArt", false))
    {
        screen->RemoveControl(attached);
    }
}

void ScreensFlow::OnDevOptionsChanged()
{
    HideDebugPopup(); // or show it, if it has just been pinned
    if (currentDevOptionsDelegate)
    {
        currentDevOptionsDelegate->OnDevOptionsChanged();
    }
}

void ScreensFlow::AnalyticsMessageCallback(bool sent)
{
    // A failed message leaves the option as it was, so the stored flag stands only for one that
    // was sent.
    if (sent)
    {
        GameOptions::Instance()->SetValue({PARTNER_INSTALLATION_MESSAGE, ANALYTICS_GROUP, true}, VariantType(true));
        GameOptions::Instance()->Save();
    }
}
