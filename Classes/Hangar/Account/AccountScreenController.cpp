/*
 * Builds the account page from its layout, hands the three blocks to their controllers and passes
 * on what the server says about the ways to sign in. The constructor must load the controls before
 * it makes the blocks, since these look up their parts in them; Activate then refreshes the
 * blocks, attaches the page and signs in to the portal if that is still to be done. A server reply
 * goes through ReadAuthMethods into StatsData, which the blocks share, and is not handed to them
 * directly.
 */
#include "Classes/Hangar/Account/AccountScreenController.h"

#include "Classes/Common/Dossiers/DossierDescr.h"
#include "Classes/Framework/GameCore.h"
#include "Classes/Framework/Screens/ScreensFlow.h"
#include "Classes/Hangar/Account/AccountCompletionController.h"
#include "Classes/Hangar/Account/NicknameChangeController.h"
#include "Classes/Hangar/Account/SocialNetworksController.h"
#include "Classes/Hangar/HangarContext.h"
#include "Classes/Lobby/LobbyBaseScreen.h"
#include "Classes/Login/Portal/KVXService.h"
#include "Classes/Login/Regions/PredefinedHosts.h"
#include "Classes/Login/Regions/Region.h"
#include "Classes/Login/Regions/UIRegionHelper.h"
#include "Classes/NQ/Account/AccountRepository.h"
#include "Classes/NQ/Account/AccountSingleton.h"
#include "Classes/NQ/Account/Commands/CommandResponse.h"
#include "Classes/NQ/Account/Stats/StatsData.h"
#include "Classes/NQ/EntitiesGameLogic/AccountGameLogic.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Classes/Utils/Dates/TimeUtils.h"
#include "Engine/Core/Base/Logger.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/UI/Layout/UIPackage.h"

#include <array>
#include <ctime>
#include <cwchar>

using namespace Pelma;

namespace
{
constexpr char kLayout[] = "~res:/UI/Screens/Hangar/Account/AccountScreen.yaml";
/// Room for the date and its terminator; a longer one is left out rather than cut.

/// By the names that the server gives the bound services.
constexpr std::array<std::pair<const char*, uint32_t>, 4> kExternals = {{
    {"email", StatsData::AUTH_EMAIL},
    {"gamecenter", StatsData::AUTH_GAME_CENTER},
    {"google", StatsData::AUTH_GOOGLE},
    {"facebook", StatsData::AUTH_FACEBOOK},
}};
/// The bit of the reply's state that says that a portal password is set.
constexpr uint32_t kStatePasswordBit = 1u << 5;

std::wstring CreationDate(std::uint64_t creationTime)
{
    return TimeUtils::FormatDateTime(static_cast<int64_t>(creationTime));
}

// Null while there is no account repository, so both the header and the reply handler check the
// result before they use it.
StatsData* Stats()
{
    const AccountRepository* repository = AccountSingleton::Instance()->GetAccountRepository();
    return repository ? repository->GetStatsData() : nullptr;
}
} // namespace

AccountScreenController::AccountScreenController(LobbyBaseScreen* screen)
    : LobbyBaseController(screen)
{
    if (const RefPtr<UIPackage> package = LoadPackage(kLayout))
    {
        content = package->GetControl("Screen");
        header = package->GetControl("AccountHeaderRight");
    }
    // The members are used unchecked from here on, in Activate and Deactivate too, so an empty
    // control takes the place of one that the layout did not give.
    if (!content)
    {
        content = MakeRef<UIControl>();
    }
    if (!header)
    {
        header = MakeRef<UIControl>();
    }
    FillHeader();

    const ControlBinder ui(content.Get());
    HangarContext* context = GetHangarContext();
    nicknameController = MakeRef<NicknameChangeController>(ui.Get("NicknameBlock/Content"), context);
    externalsController = MakeRef<SocialNetworksController>(ui.Get("ExternalsBlock/Content"), context);
    completionController = MakeRef<AccountCompletionController>(ui.Get("KorvexBlock/Content"), context);

    // By now the externals block has subscribed to the auth methods event of the stats, so it is
    // already listening when the reply changes them.
    RequestAuthMethods();
    if (GameCore* core = GameCore::GetCore())
    {
        core->AddEvent(GameCore::EVENT_FOREGROUND, {this, &AccountScreenController::OnForeground});
    }
}

// Takes back the same pair of object and method that the constructor registered; otherwise the
// core would go on calling a destroyed controller at each return to the foreground.
AccountScreenController::~AccountScreenController()
{
    if (GameCore* core = GameCore::GetCore())
    {
        core->RemoveEvent(GameCore::EVENT_FOREGROUND, {this, &AccountScreenController::OnForeground});
    }
}

// Runs once, from the constructor, so the date and the region stay as they were then. Without a
// dossier the date is empty and the label stands alone.
void AccountScreenController::FillHeader()
{
    const ControlBinder ui(header.Get());
    const StatsData* stats = Stats();
    const DossierDescr* record = stats ? stats->GetDossierDescr() : nullptr;
    const std::wstring date = record ? CreationDate(record->GetCreationTime()) : std::wstring();
    ui.SetText("CreationDate", Format(L"%ls %ls", LocalizedString("#account:Screen/Header/CreatedAt"), date));

    // The region is looked up only while the portal service exists. With no region the icon stays
    // as the layout has it.
    const Region* region = KVXService::Instance() ? GetPredefinedHosts().GetCurrentRegion() : nullptr;
    if (region)
    {
        ui.Get("RegionIcon")->SetSpriteFrame(UIRegionHelper::RealmNameToIconFrame(region->realm));
    }
}

// Without the game logic nothing is sent and nothing is queued; the next return to the foreground
// tries again.
void AccountScreenController::RequestAuthMethods()
{
    if (AccountGameLogic* logic = AccountSingleton::Instance()->GetAccountGameLogic())
    {
        logic->RequestTxaAuthMethods({this, &AccountScreenController::OnTxaAuthMethodsReceived});
    }
}

// Turns the reply into the bits of StatsData. A state of 32 with the externals "google" and
// "email" gives AUTH_PASSWORD, AUTH_GOOGLE and AUTH_EMAIL together; a state of 1 with an empty
// list gives 0, which is a valid answer and differs from no answer.
std::optional<uint32_t> AccountScreenController::ReadAuthMethods(const OC::Val& reply)
{
    // Values convert without complaint, so the shape is checked first.
    const OC::Val* state = reply.isDictionary() ? reply.find("state") : nullptr;
    const OC::Val* externals = reply.isDictionary() ? reply.find("externals") : nullptr;
    // Both fields are required. A good state with a missing list is refused as a whole, because
    // half a reply would otherwise wipe the bits of services that are still bound.
    if (!state || !state->isInteger() || !externals || !externals->isSequence())
    {
        Logger::Warning("AccountScreenController::OnTxaAuthMethodsReceived - a reply of another shape");
        return std::nullopt;
    }
    uint32_t methods = (state->as<uint32_t>() & kStatePasswordBit) != 0 ? StatsData::AUTH_PASSWORD : 0;
    for (const OC::Val& name : externals->values())
    {
        for (const auto& [external, bit] : kExternals)
        {
            // A name that is not in the table, or an element that is not a string, adds nothing; a
            // name that comes twice sets the same bit again.
            methods |= name.isString() && name.as<std::string>() == external ? bit : 0;
        }
    }
    return methods;
}

// A well-formed successful reply replaces the whole stored mask, so a service that is no longer
// listed loses its bit. After any other outcome the old mask stays.
void AccountScreenController::OnTxaAuthMethodsReceived(BaseObject*, void*, void* data)
{
    const auto* response = static_cast<const CommandResponse*>(data);
    if (!response)
    {
        return;
    }
    // Told apart from other failures only for the log: the methods known so far stay in use until
    // a later request succeeds.
    if (response->result == AccountResults::RES_COOLDOWN)
    {
        Logger::Debug("CMD_REQ_TXA_AUTH_METHODS returned COOLDOWN");
        return;
    }
    if (response->result != AccountResults::RES_SUCCESS || !response->extraData)
    {
        return;
    }
    // Tests whether there is a value, not whether it is zero, so an account with no methods at all
    // is stored as such.
    if (const std::optional<uint32_t> methods = ReadAuthMethods(*response->extraData))
    {
        if (StatsData* stats = Stats())
        {
            stats->SetAccountAuthMethods(*methods);
        }
    }
}

void AccountScreenController::OnForeground()
{
    RequestAuthMethods();
}

void AccountScreenController::Activate(UIControl* contentControl)
{
    // The blocks take up the current state before the page is attached, so it does not appear with
    // old values.
    nicknameController->UpdateControls();
    externalsController->UpdateControls();
    completionController->UpdateControls();

    SetHeaderTitleLocalizeKey("#account:Screen/Header");
    SwitchHeaderRightContentToCustomControl(header.Get());
    if (contentControl)
    {
        contentControl->AddControl(content.Get());
        contentControl->UpdateChildrenLayout();
    }
    // Comes after the layout update above, since the extent of the scrolled content depends on the
    // sizes that the layout gives.
    externalsController->UpdateLayout();

    // A profile that is already authenticated skips both the request and the overlay. Otherwise
    // the overlay stays up until OnAuthDataCollected.
    if (!KVXService::Instance()->IsProfileAuthenticated())
    {
        ScreensFlow::Instance()->StartFading(LocalizedString("#account:Screen/Loading"));
        KVXService::Instance()->AuthenticateProfile(false, {this, &AccountScreenController::OnAuthDataCollected});
    }
}

// The page is only detached: the member reference keeps it, with its blocks and their state, for
// the next Activate.
void AccountScreenController::Deactivate()
{
    content->RemoveFromParent();
}

// Takes no result, so it cannot tell success from failure; it lifts the overlay and leaves the
// blocks as they are.
void AccountScreenController::OnAuthDataCollected()
{
    ScreensFlow::Instance()->StopFading();
}
