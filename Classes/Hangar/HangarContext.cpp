/*
 * Holds what the garage's screens share during a session and picks the scene of the hangar. The
 * account, the application and the quest slots are not kept here but asked of the session each
 * time. The session must therefore outlive this object, whose destructor still reaches the account
 * through it.
 */
#include "Classes/Hangar/HangarContext.h"

#include "Classes/Facebook/FacebookBindingHelper.h"
#include "Classes/Facebook/FacebookBridge.h"
#include "Classes/Framework/AppContext.h"
#include "Classes/Hangar/Notifications/UIHangarNotificationSystem.h"
#include "Classes/Hangar/TechTree/ModulesTreeInfoCache.h"
#include "Classes/Hangar/TechTree/VoduvTreeInfoCache.h"
#include "Classes/Hangar/Tutorial/HangarTutorial.h"
#include "Classes/Hangar/Vehicles/HangarVoduvList.h"
#include "Classes/Hangar/VehiclesXPBonusObserver.h"
#include "Classes/NQ/Account/AccountRepository.h"
#include "Classes/NQ/Account/Events/EventsData.h"
#include "Classes/NQ/Account/Inventory/InventoryData.h"
#include "Classes/NQ/Account/Stats/StatsData.h"
#include "Classes/SessionContext.h"
#include "Engine/Core/Base/Logger.h"
#include "Engine/Core/Files/FileSystem.h"
#include "Engine/UI/Layout/UIPackagesCache.h"

using namespace Pelma;

namespace
{
struct HangarKind
{
    const char* name;
    const char* scene;
    /// The type of the notification item by which the server names another scene.
    const char* overrideType;
};

// Each kind has its own override type, so replacing the base hangar leaves the premium one as it
// is.
constexpr HangarKind kBaseHangar = {"Base", "~res:/3d/Maps/hangarlow/hv01.sc2", "cmd_change_hangar"};
constexpr HangarKind kPremiumHangar = {"Premium", "~res:/3d/Maps/hangar/hv1.sc2", "cmd_change_hangar_prem"};

// The path comes from a server and may name nothing but an existing file under the resources.
// "~res:/3d/../x.sc2" has the right start but is refused for its dots. A zero character is refused
// because a std::string can carry one while C functions stop reading there, so the name checked
// and the name opened could differ.
bool IsResourceFile(const std::string& path)
{
    return path.starts_with("~res:/") && path.find("..") == std::string::npos && path.find('\0') == std::string::npos &&
           FileSystem::IsFile(path);
}
} // namespace

// Members are initialised in the order of their declaration, not of this list. The vehicle tree
// cache has to be declared before the modules tree cache, which receives a pointer to it.
HangarContext::HangarContext(SessionContext* session)
    : session(session)
    , packagesCache(MakeRef<UIPackagesCache>())
    , voduvTreeCache(MakeRef<VoduvTreeInfoCache>())
    , modulesTreeCache(MakeRef<ModulesTreeInfoCache>(voduvTreeCache.Get()))
{
    // Created in the body, like the other objects that receive this context, so that the session
    // and the caches are already there when they use it.
    tutorial = MakeRef<HangarTutorial>(this);

    StatsData* stats = GetAccountRepository()->GetStatsData();
    bindingHelper =
        MakeRef<FacebookBindingHelper>(GetAppContext()->GetFacebookBridge(),
                                       FacebookBindingHelper::Account{{stats, &StatsData::GetAuthMethods},
                                                                      {stats, &StatsData::SetAccountAuthMethods}});

    xpBonusObserver = MakeRef<VehiclesXPBonusObserver>(this);
    stats->AddListener(xpBonusObserver.Get());
    GetAccountRepository()->GetInventoryData()->AddListener(xpBonusObserver.Get());

    notifications = MakeRef<UIHangarNotificationSystem>(this);
}

HangarContext::~HangarContext()
{
    notifications.Reset();
    // The observer was registered by plain pointer in two places. Both have to let go of it here,
    // before the member's reference is released after the body.
    GetAccountRepository()->GetStatsData()->RemoveListener(xpBonusObserver.Get());
    GetAccountRepository()->GetInventoryData()->RemoveListener(xpBonusObserver.Get());
}

AccountRepository* HangarContext::GetAccountRepository() const
{
    return session->GetAccountRepository();
}

AppContext* HangarContext::GetAppContext() const
{
    return session->GetAppContext();
}

QuestsSlotsManager* HangarContext::GetQuestsSlotsManager() const
{
    return session->GetQuestsSlotsManager();
}

HangarTank* HangarContext::GetHangarTank() const
{
    return GetAccountRepository()->GetHangarVoduvList()->GetSelectedTank();
}

// The premium state is read on each call, so the answer can change during a session. A premium
// account for which just the base hangar has an override still gets the built-in premium scene.
FilePath HangarContext::GetHangarScenePath() const
{
    const AccountRepository& account = *GetAccountRepository();
    const HangarKind& kind = account.GetStatsData()->IsPremiumAccount() ? kPremiumHangar : kBaseHangar;
    if (const NotificationItem* item = account.GetEventsData()->GetNotificationItem(kind.overrideType))
    {
        if (IsResourceFile(item->data))
        {
            return item->data;
        }
        // A refused path is logged and the built-in scene of the same kind is used, so a bad
        // override never leaves the hangar without a scene.
        Logger::Error("%s hangar override by server is wrong!", kind.name);
    }
    return kind.scene;
}

// Compares with both built-in scenes whatever the account's state, so a premium scene still counts
// as standard after the premium time has ended.
bool HangarContext::IsStandardHangarScene(std::string_view path)
{
    return path == kBaseHangar.scene || path == kPremiumHangar.scene;
}
