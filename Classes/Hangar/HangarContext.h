#pragma once

#include "Engine/Core/Base/BaseObject.h"
#include "Engine/Core/Files/FilePath.h"

class AccountRepository;
class AppContext;
class FacebookBindingHelper;
class HangarTank;
class HangarTutorial;
class ModulesTreeInfoCache;
class QuestsSlotsManager;
class SessionContext;
class UIHangarNotificationSystem;
class VehiclesXPBonusObserver;
class VoduvTreeInfoCache;

namespace Pelma
{
class UIPackagesCache;
}

/// What the hangar's screens share while the account is the player. They retain it, and it retains the session, so
/// the data that it hands out stay valid for as long as a screen holds it.
class HangarContext final : public Pelma::BaseObject
{
public:
    explicit HangarContext(SessionContext* session);
    ~HangarContext() override;

    SessionContext* GetSessionContext() const { return session.Get(); }
    AccountRepository* GetAccountRepository() const;
    AppContext* GetAppContext() const;
    QuestsSlotsManager* GetQuestsSlotsManager() const;
    HangarTutorial* GetHangarTutorial() const { return tutorial.Get(); }
    /// The research trees, each read on first need and kept while the context lives.
    VoduvTreeInfoCache* GetVoduvTreeInfoCache() const { return voduvTreeCache.Get(); }
    ModulesTreeInfoCache* GetModulesTreeInfoCache() const { return modulesTreeCache.Get(); }
    /// The selected vehicle, or null.
    HangarTank* GetHangarTank() const;

    /// The parent of each lobby screen's own cache.
    Pelma::UIPackagesCache* GetPackagesCache() const { return packagesCache.Get(); }
    FacebookBindingHelper* GetFacebookBindingHelper() const { return bindingHelper.Get(); }
    VehiclesXPBonusObserver* GetXPBonusObserver() const { return xpBonusObserver.Get(); }
    UIHangarNotificationSystem* GetNotificationSystem() const { return notifications.Get(); }

    /// The premium hangar or the plain one, or what the server has put in its place. Worked out on each call.
    Pelma::FilePath GetHangarScenePath() const;
    static bool IsStandardHangarScene(std::string_view path);

private:
    Pelma::RefPtr<SessionContext> session;
    Pelma::RefPtr<Pelma::UIPackagesCache> packagesCache;
    Pelma::RefPtr<VoduvTreeInfoCache> voduvTreeCache;
    Pelma::RefPtr<ModulesTreeInfoCache> modulesTreeCache;
    Pelma::RefPtr<HangarTutorial> tutorial;
    Pelma::RefPtr<UIHangarNotificationSystem> notifications; // made last, released first
    Pelma::RefPtr<FacebookBindingHelper> bindingHelper;
    Pelma::RefPtr<VehiclesXPBonusObserver> xpBonusObserver;
};
