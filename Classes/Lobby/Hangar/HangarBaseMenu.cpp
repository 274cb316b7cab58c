/*
 * Adds the support row to the garage's side menu and keeps its badge up to date. The ticket count
 * is requested on construction and when the application resumes, but not more often than an
 * interval from the options allows, unless the player has pressed the row in between. Pressing it
 * asks for a sign-in token under a fading overlay; the answer opens the browser and takes the
 * overlay away.
 */
#include "Classes/Lobby/Hangar/HangarBaseMenu.h"

#include "Classes/Framework/GameCore.h"
#include "Classes/Framework/Screens/ScreensFlow.h"
#include "Classes/Hangar/HangarContext.h"
#include "Classes/Hangar/Menu/UIHangarMenuController.h"
#include "Classes/Lobby/Hangar/HangarMainController.h"
#include "Classes/Login/Regions/Region.h"
#include "Classes/NQ/Account/AccountSingleton.h"
#include "Classes/NQ/Tokens/TXAAuthTokenProviderSingleton.h"
#include "Classes/Options/GameOptions.h"
#include "Classes/SessionContext.h"
#include "Classes/UICommon/Dialogs/BrowserLink.h"
#include "Classes/Utils/Helpers.h"
#include "Classes/Utils/Url/HttpStatus.h"
#include "Classes/Utils/Url/UrlRequest.h"
#include "Classes/Utils/Url/UrlRequestQueue.h"
#include "Classes/Utils/Url/UrlStringStream.h"
#include "Engine/Application/SystemServices.h"
#include "Engine/Core/Base/Logger.h"
#include "Engine/Core/Data/YamlParser.h"
#include "Engine/Core/Time/SystemTimer.h"

using namespace Pelma;

namespace
{
constexpr int kSupportIconFrame = 12;
} // namespace

HangarBaseMenu::HangarBaseMenu(HangarMainController* mainController, UIHangarMenuController* menuList)
    : menuList(menuList)
    , mainController(mainController)
    , requests(MakeRef<UrlRequestQueue>())
{
    // Needs `mainController` and `requests`, so both are set in the initialiser list.
    RequestSupportInfo();
    GameCore::GetCore()->AddEvent(GameCore::EVENT_RESUME, {this, &HangarBaseMenu::OnResumed});
}

HangarBaseMenu::~HangarBaseMenu()
{
    GameCore::GetCore()->RemoveEvent(GameCore::EVENT_RESUME, {this, &HangarBaseMenu::OnResumed});
    // Requests under way would answer to this object, so they are cancelled with it.
    requests->CancelAllRequests();
}

HangarContext* HangarBaseMenu::GetHangarContext() const
{
    return mainController->GetHangarContext();
}

void HangarBaseMenu::AddSupportMenuItem()
{
    menuList->AddItem(kSupportIconFrame, "hangar menu support", {this, &HangarBaseMenu::OnSupportPressed},
                      /*disabled*/ false, SUPPORT_TAG, /*closesMenu*/ true);
}

void HangarBaseMenu::RequestSupportInfo()
{
    const Region* region = GetHangarContext()->GetSessionContext()->GetRegion();
    const std::uint64_t account = AccountSingleton::Instance()->GetDatabaseId();
    if (!region || account == AccountSingleton::NO_DATABASE_ID)
    {
        return;
    }

    const double now = SystemTimer::AbsoluteSeconds();
    const int32 interval = GameOptions::GetOptionValue<int32>(SUPPORT_GROUP, SUPPORT_MIN_REQUEST_INTERVAL);
    // The first request has no earlier time to compare with and goes out at once. With an interval
    // of 60, a request 30 seconds after the last one is dropped, unless the flag is set.
    if (lastSupportRequest && now - *lastSupportRequest < interval && !forceSupportRequest)
    {
        return;
    }
    // The flag and the time are spent on sending, not on an answer, so a failed request also holds
    // off the next one.
    forceSupportRequest = false;
    lastSupportRequest = now;

    const std::string address = Format("%s/support/api/Tarvo/status/%lu", region->kvxwn, account);
    MakeRef<UrlRequest>(address, HttpMethod::Get, MakeRef<UrlStringStream>())
        ->StartAsync({this, &HangarBaseMenu::OnSupportInfoReceived}, requests.Get());
}

void HangarBaseMenu::OnSupportInfoReceived(BaseObject* caller)
{
    const auto* request = static_cast<const UrlRequest*>(caller);
    if (request->GetHttpStatus() != HttpStatus::OK)
    {
        return;
    }
    const auto answer = YamlParser::Parse(static_cast<const UrlStringStream*>(request->GetOutStream())->GetString());
    // An answer without both keys leaves the badge as it was. A count that cannot be read becomes
    // 0, and so does a negative one.
    if (answer["status"] && answer["tickets"])
    {
        menuList->GetMenuItemByTag(SUPPORT_TAG).unread = std::max(answer["tickets"].AsInt32(0), 0);
        menuList->Refresh();
    }
}

void HangarBaseMenu::OnSupportPressed()
{
    forceSupportRequest = true;
    // The answer is not tied to this menu, for it has to take the overlay away even if the menu has been replaced.
    if (TXAAuthTokenProviderSingleton::Instance()->RequestTXAAuthToken(KV_TOKEN_TYPE::WEB_SIGN_IN, &OpenSupport))
    {
        ScreensFlow::Instance()->StartFading({});
    }
}

void HangarBaseMenu::OpenSupport(BaseObject* /*caller*/, void* /*userData*/, void* authData)
{
    const auto* answer = static_cast<const TXAAuthData*>(authData);
    // An error is logged and does not stop the steps below, so the overlay goes away in either
    // case.
    if (!answer->error.empty())
    {
        Logger::Error("OnTXAAuthTokenReceived error: %s", answer->error);
    }
    OpenInBrowser(Helpers::BuildSupportLink(answer));
    ScreensFlow::Instance()->StopFading();
}
