/*
 * Fills a dialog laid over the battle results with one vehicle's outcome, medals and figures, and
 * leads on to its player's profile. InitContent stores the result, the screen and the vehicle id;
 * the handlers look the vehicle up again from these, so they follow whatever the dialog was last
 * filled with. A tap on the profile button goes through RequestAccountDossierDescr, which takes
 * the account's record from what is at hand or asks the server, and ends in
 * OnShowPlayerProfileScreen. Fetched records are handed to the results screen, which is consulted
 * before the server is asked again.
 */
#include "Classes/Hangar/BattleResults/UIBattleResultsVehicleInfoDialog.h"

#include "Classes/Common/Dossiers/DossierDescr.h"
#include "Classes/Common/Dossiers/Dossiers.h"
#include "Classes/ExternalChat/XChatService.h"
#include "Classes/Framework/Screens/Screens.h"
#include "Classes/Framework/Screens/ScreensFlow.h"
#include "Classes/Framework/Sound/UISounds.h"
#include "Classes/Hangar/BattleResults/BattleResultAchievementDescr.h"
#include "Classes/Hangar/BattleResults/BattleResultsScreen.h"
#include "Classes/Hangar/BattleResults/StatisticsTable.h"
#include "Classes/Hangar/BattleResults/UIBattleResultsHelpers.h"
#include "Classes/Hangar/BattleResults/UIScrollableMedalContainer.h"
#include "Classes/Hangar/Carousel/UIBigVehicleCell.h"
#include "Classes/Hangar/HangarContext.h"
#include "Classes/Hangar/Profile/ProfileScreen.h"
#include "Classes/Hangar/Profile/UIMedalInfoDialog.h"
#include "Classes/Hangar/Tutorial/HangarTutorial.h"
#include "Classes/NQ/Account/AccountRepository.h"
#include "Classes/NQ/Account/AccountSingleton.h"
#include "Classes/NQ/Account/BattleResults/BattleResultsStructs.h"
#include "Classes/NQ/Account/Commands/CommandResponse.h"
#include "Classes/NQ/Account/Stats/StatsData.h"
#include "Classes/NQ/EntitiesGameLogic/AccountGameLogic.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Classes/Utils/UIHelpers.h"
#include "Engine/UI/Layout/UIYamlLoader.h"

using namespace Pelma;
using BattleResultsStructs::VehicleInfo;

namespace
{
/// Bonus types whose players have no profile to open: training battles and the tutorial's.
constexpr uint32_t kNoProfileBonusTypes[] = {6, 20};

// Takes the sound as a pointer to a UISounds member with the signature of an event handler; the
// three arguments carry nothing here and are null. Stays silent when there is no UISounds
// instance.
void PlaySound(void (UISounds::*play)(BaseObject*, void*, void*))
{
    if (UISounds* sounds = UISounds::Instance())
    {
        (sounds->*play)(nullptr, nullptr, nullptr);
    }
}

// Both side panels hold a child called "Table", so the panel is found first and the search goes on
// inside it; the name alone would not tell the two apart. Null when the panel or its table is
// missing.
UIControl* Table(UIControl* root, const char* panel)
{
    UIControl* found = root->FindByName(panel);
    return found ? found->FindByName("Table", false) : nullptr;
}

/// A nickname is bytes, each one character.
std::wstring Widened(const std::string& name)
{
    std::wstring wide;
    for (const char byte : name)
    {
        wide.push_back(static_cast<wchar_t>(static_cast<signed char>(byte)));
    }
    return wide;
}
} // namespace

UIBattleResultsVehicleInfoDialog::UIBattleResultsVehicleInfoDialog(const Rect& rect, HangarContext* context)
    : UIControl(rect)
    , hangarContext(context)
{
    // The layout has to be loaded first, because the buttons looked up below come from it. A
    // button that is not found is passed over.
    UIYamlLoader::Load(this, GetPathToUIYaml("BattleResultsVehicleInfoDialog.yaml"));
    SetCustomSystemInput([this](UIControl* control, UIEvent* event) { return CustomSystemInput(control, event); });
    const ControlBinder ui(this);
    if (UIControl* exit = ui.Find("ExitButton"))
    {
        exit->AddEvent(EVENT_TOUCH_UP_INSIDE, Message(this, &UIBattleResultsVehicleInfoDialog::OnBackPressed));
    }
    if (UIControl* profile = ui.Find("ProfileButton"))
    {
        // Two handlers on one event: the first starts the request for the profile, the second
        // plays the opening sound.
        profile->AddEvent(EVENT_TOUCH_UP_INSIDE, Message(this, &UIBattleResultsVehicleInfoDialog::OnPlayerProfile));
        profile->AddEvent(EVENT_TOUCH_UP_INSIDE, SoundMessage(SOUND_BUTTON_OPEN));
    }
}

UIBattleResultsVehicleInfoDialog::~UIBattleResultsVehicleInfoDialog()
{
    // Released by hand with the result first. Left to the members' own destruction, the order
    // would be the reverse of their declaration, with hangarContext first.
    result.Reset();
    screen.Reset();
    hangarContext.Reset();
}

void UIBattleResultsVehicleInfoDialog::Close()
{
    PlaySound(&UISounds::PlayButtonClose);
    // Removal from the parent may drop the last other reference to the dialog, so this one keeps
    // it alive until the function returns.
    const RefPtr<UIControl> keep(this);
    if (UIControl* parent = GetParent())
    {
        parent->RemoveControl(this);
    }
}

void UIBattleResultsVehicleInfoDialog::OnBackPressed(BaseObject*, void*, void*)
{
    Close();
}

bool UIBattleResultsVehicleInfoDialog::CustomSystemInput(UIControl*, UIEvent* event)
{
    if (!IsBackKeyEvent(event))
    {
        return false;
    }
    // The dialog may be gone once Close returns, so nothing after it may touch a member.
    Close();
    return true;
}

// Looks the vehicle up by id on every call instead of keeping a pointer, so a refill cannot leave
// a stale one behind. The pointer leads into the map held by `result` and must not outlive it.
// Null before the first InitContent and when the id is not in the result.
const VehicleInfo* UIBattleResultsVehicleInfoDialog::Vehicle() const
{
    if (!result)
    {
        return nullptr;
    }
    const auto found = result->vehicles.find(vehicleId);
    return found != result->vehicles.end() ? &found->second : nullptr;
}

// Compares accounts, not vehicle ids: a vehicle is the player's own when its account is the one in
// the personal part of the result.
bool UIBattleResultsVehicleInfoDialog::IsOwnVehicle(const VehicleInfo& vehicle) const
{
    return result && vehicle.accountDBID == result->personal.accountDBID;
}

// Can be called again to show another vehicle. A null result returns before anything is changed,
// so the earlier content stays. An id that is not in the result is noticed only after the new
// result and id are stored: the profile button is then up to date, but the header, medals and
// tables are not refilled.
void UIBattleResultsVehicleInfoDialog::InitContent(BattleResultsScreen* resultsScreen,
                                                   BattleResultsStructs::FullResultData* shown, const int& vehicle)
{
    if (!shown)
    {
        return;
    }
    // Made over the whole screen, it covers the part of it that it has been put in.
    if (UIControl* parent = GetParent())
    {
        SetRect(Rect(Vector2(), parent->GetSize()));
    }
    const ControlBinder ui(this);
    const HangarTutorial* tutorial = hangarContext ? hangarContext->GetHangarTutorial() : nullptr;
    // The button stays only if every condition agrees: no active tutorial, and a bonus type that
    // is not in the list. With type 20, the first pass keeps the value and the second turns it
    // false.
    bool profiles = !(tutorial && tutorial->IsTutorialActive());
    for (const uint32_t type : kNoProfileBonusTypes)
    {
        profiles = profiles && shown->common.bonusType != type;
    }
    ui.SetVisible("ProfileButton", profiles);

    // These three must be set before Vehicle() and InitMedals() are called, since both read the
    // members and not the arguments.
    result = shown;
    screen = resultsScreen;
    vehicleId = vehicle;
    const VehicleInfo* info = Vehicle();
    if (!info)
    {
        return;
    }
    UIControl* header = ui.Get("Header");
    if (auto* cell = ControlBinder(header).Find<UIBigVehicleCell>("BigVehicleCell/Content"))
    {
        cell->ApplyVehicle(info->typeCompDescr, 0.0f);
    }
    // Players are keyed by account and vehicles by vehicle id, so the name takes a second lookup.
    // GetPlayerName is given null when the account has no entry.
    const auto player = result->players.find(info->accountDBID);
    ControlBinder(header).SetText("PlayerName", UIBattleResultsHelpers::GetPlayerName(
                                                    player != result->players.end() ? &player->second : nullptr));
    ControlBinder(header).SetText("StatusText", UIBattleResultsHelpers::GetVehicleDeathReasonText(result.Get(), info));
    InitMedals();

    UIControl* left = Table(this, "LeftPanel");
    SetStatInfoIntValue(left, "Shots", info->shots);
    SetStatInfoIntValue(left, "HitsAndPierced", info->directHits, info->piercings);
    SetStatInfoIntValue(left, "HeHits", info->explosionHits);
    SetStatInfoIntValue(left, "DamagedAndKills", info->damaged, info->kills);
    SetStatInfoIntValue(left, "DamageDealt", info->damageDealt);
    SetStatInfoIntValue(left, "Spotted", info->spotted);
    // Both kinds of assistance share one row as a sum: 300 by radio and 150 by track show as 450.
    SetStatInfoIntValue(left, "DamageAssisted", info->damageAssistedRadio + info->damageAssistedTrack);
    SetStatInfoIntValue(left, "TeamDamageDealt", info->tkills, info->tdamageDealt);
    UIControl* right = Table(this, "RightPanel");
    SetStatInfoIntValue(right, "ShotsReceived", info->directHitsReceived);
    SetStatInfoIntValue(right, "PiercedReceived", info->piercingsReceived);
    SetStatInfoIntValue(right, "NoDamageShotsReceived", info->noDamageDirectHitsReceived);
    SetStatInfoIntValue(right, "CapturePoints", info->capturePoints);
    SetStatInfoIntValue(right, "DroppedCapturePoints", info->droppedCapturePoints);
}

// Needs `result` and `vehicleId` to be set already. If the strip's content or the vehicle is not
// found, the strip is left as it was.
void UIBattleResultsVehicleInfoDialog::InitMedals()
{
    UIControl* strip = ControlBinder(this).Find("Header/ScrollableMedalContainer");
    auto* medals = strip ? strip->FindByName<UIScrollableMedalContainer>("Content") : nullptr;
    const VehicleInfo* info = Vehicle();
    if (!medals || !info)
    {
        return;
    }
    const BattleResult::Enum outcome = UIBattleResultsHelpers::GetBattleResult(*result, info->team);
    // The results screen already holds the earned medals and the later achievement values for the
    // player's own vehicle. For other vehicles the medals are extracted from the vehicle's own
    // data, and there are no values to go with them.
    if (IsOwnVehicle(*info) && screen)
    {
        medals->InitContent(outcome, screen->earnedVehicleAchievements, screen->vehicleAchievementsAfter.Get());
    }
    else
    {
        std::vector<BattleResultsStructs::AchievementData> earned;
        UIBattleResultsHelpers::ExtractEarnedAchievements(*info, earned);
        medals->InitContent(outcome, earned, nullptr);
    }
    medals->onMedalPressed = Message(this, &UIBattleResultsVehicleInfoDialog::OnMedalInfo);
    // Read only after InitContent above, which sets noMedals. The whole strip is hidden, not just
    // its content.
    strip->SetVisible(!medals->noMedals);
}

// The medal arrives as the index that the container attached to the item, and is turned back into
// a name here. The new dialog becomes a sibling of this one, so without a parent there is nowhere
// to put it.
void UIBattleResultsVehicleInfoDialog::OnMedalInfo(BaseObject*, void*, void* dbIndex)
{
    const VehicleInfo* info = Vehicle();
    UIControl* parent = GetParent();
    if (!info || !parent)
    {
        return;
    }
    const std::string& name = Dossiers::Instance()->GetAchievementNameByDbIndex(FromMessageData<int32_t>(dbIndex));
    // Values are passed on only for the player's own vehicle; the screen's achievements say
    // nothing about anyone else's.
    const AchievementDescr* values = IsOwnVehicle(*info) && screen ? screen->vehicleAchievementsAfter.Get() : nullptr;
    const auto dialog =
        MakeRef<UIMedalInfoDialog>(Rect(parent->GetPosition() - parent->GetPivotPoint(), parent->GetSize()));
    dialog->SetAchievementDescr(values, nullptr);
    dialog->SetMedal(name);
    parent->AddControl(dialog.Get());
    PlaySound(&UISounds::PlayButtonOpen);
}

void UIBattleResultsVehicleInfoDialog::OnPlayerProfile(BaseObject*, void*, void*)
{
    if (const VehicleInfo* info = Vehicle())
    {
        RequestAccountDossierDescr(info->accountDBID,
                                   Message(this, &UIBattleResultsVehicleInfoDialog::OnShowPlayerProfileScreen));
    }
}

// Tries three sources in turn: the player's own statistics, the records held by the results
// screen, and then the server. The first two call onReady before this function returns, the third
// calls it later from OnAccountDossierDescrReceived, so a caller must cope with both.
void UIBattleResultsVehicleInfoDialog::RequestAccountDossierDescr(int64_t accountId, const Message& onReady)
{
    if (!result)
    {
        return;
    }
    if (accountId == result->personal.accountDBID)
    {
        AccountRepository* repository = hangarContext ? hangarContext->GetAccountRepository() : nullptr;
        StatsData* stats = repository ? repository->GetStatsData() : nullptr;
        // The record is null when the repository or its statistics are missing, and onReady is
        // still called.
        onReady(this, stats ? stats->GetDossierDescr() : nullptr);
        return;
    }
    if (DossierDescr* known = screen ? screen->GetAccountDossierDescr(accountId) : nullptr)
    {
        onReady(this, known);
        return;
    }
    // The server is asked by nickname and not by id, hence the need for an entry among the
    // players.
    const auto player = result->players.find(accountId);
    AccountGameLogic* logic =
        AccountSingleton::Instance() ? AccountSingleton::Instance()->GetAccountGameLogic() : nullptr;
    if (player == result->players.end() || !logic)
    {
        return;
    }
    // Comes after all the early returns, so the fading starts only when a request is really sent.
    ScreensFlow::Instance()->StartFading(L"");
    // Tied to this dialog: an answer that comes after the screen has gone reaches nothing.
    logic->RequestPlayerInfo(player->second.name, Message(this, [this, onReady](BaseObject*, void*, void* response) {
                                 OnAccountDossierDescrReceived(onReady, response);
                             }));
}

// Checks each layer before reading the next: the response, its result code, the extra data being a
// dictionary, then the type of both entries. A successful reply with an integer "databaseID" but
// no "dossier" gives nullopt.
std::optional<UIBattleResultsVehicleInfoDialog::PlayerInfo> UIBattleResultsVehicleInfoDialog::ReadPlayerInfo(
    const CommandResponse* response)
{
    if (!response || response->result != AccountResults::RES_SUCCESS || !response->extraData ||
        !response->extraData->isDictionary())
    {
        return std::nullopt;
    }
    const OC::Val* record = response->extraData->find("dossier");
    const OC::Val* id = response->extraData->find("databaseID");
    // Without either the reply tells nothing that could be shown: a failure, though the command succeeded.
    if (!record || !record->isString() || !id || !id->isInteger())
    {
        return std::nullopt;
    }
    return PlayerInfo{id->as<int64_t>(), record->string()};
}

void UIBattleResultsVehicleInfoDialog::OnAccountDossierDescrReceived(const Message& onReady, const void* answer)
{
    // Comes before the reply is looked at, so that a failed answer lifts the fading too.
    ScreensFlow::Instance()->StopFading();
    const std::optional<PlayerInfo> info = ReadPlayerInfo(static_cast<const CommandResponse*>(answer));
    if (!info)
    {
        return;
    }
    const RefPtr<DossierDescr> record = Dossiers::Instance()->CreateAccountDossierDescr(info->record);
    // Filed under the id from the reply and before onReady runs, even if there is no vehicle left
    // to show.
    if (screen)
    {
        screen->SetAccountDossierDescr(info->accountId, record.Get());
    }
    if (Vehicle())
    {
        onReady(this, record.Get());
    }
}

// The record counts only for another player's vehicle. For the player's own, the profile screen
// gets just the account id.
void UIBattleResultsVehicleInfoDialog::OnShowPlayerProfileScreen(BaseObject*, void*, void* record)
{
    const VehicleInfo* info = Vehicle();
    const auto player = info ? result->players.find(info->accountDBID) : result->players.end();
    auto* profile = Screens::Get<ProfileScreen>(ProfileScreen::SCREEN_ID);
    if (!info || player == result->players.end() || !profile)
    {
        return;
    }
    if (!IsOwnVehicle(*info))
    {
        profile->playerNickname = Widened(player->second.name);
        profile->playerJid = XChatService::DbId2JId(info->accountDBID, false);
        profile->SetPlayerDossierDescr(static_cast<DossierDescr*>(record));
    }
    // Everything the profile screen needs is set before it is opened. The results screen's id goes
    // along as the second argument of Open.
    profile->playerAccountId = info->accountDBID;
    LobbyBaseScreen::Open(ProfileScreen::SCREEN_ID, BattleResultsScreen::SCREEN_ID);
}

void UIBattleResultsVehicleInfoDialog::SetStatInfoIntValue(UIControl* table, const std::string& row, int value)
{
    StatisticsTable::SetRowValue(table, row, value);
}

// For rows that show a pair, in the order given: HitsAndPierced with 5 hits and 3 piercings passes
// 5, then 3.
void UIBattleResultsVehicleInfoDialog::SetStatInfoIntValue(UIControl* table, const std::string& row, int value1,
                                                           int value2)
{
    StatisticsTable::SetRowValue(table, row, value1, value2);
}
