/*
 * Keeps the client's picture of a prebattle in step with the updates it is sent, and passes each
 * change on to the delegate, the player events, the chat and the hangar's choice of vehicle.
 * Update decodes the payload, Apply picks the handler by kind, and the handler changes the state
 * before it calls the delegate. The rosters own the players' entries, while ownEntry and
 * squadTeamMate are plain pointers into them, so whatever erases an entry must first see to those
 * two. The teammate is announced through SetSquadTeamMate, which compares the new pointer with the
 * old.
 */
#include "Classes/Hangar/Prebattle/ClientPrebattle.h"

#include "Classes/ExternalChat/XChatService.h"
#include "Classes/Utils/Text/UnicodeUtils.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Strings/LocalizationSystem.h"

#include "Classes/Common/Items/Vehicles/VehicleDescr.h"
#include "Classes/Hangar/Prebattle/ClientPrebattleDelegate.h"
#include "Classes/Hangar/Vehicles/HangarVoduvList.h"
#include "Classes/NQ/Account/AccountRepository.h"
#include "Classes/NQ/Account/AccountSingleton.h"
#include "Classes/NQ/EntitiesGameLogic/AccountGameLogic.h"
#include "Classes/Utils/ValUtils.h"
#include "Engine/Core/Base/Logger.h"

using namespace Pelma;

namespace
{

/// A line in the chat's conversation with the teammate, of a change in the squad; a warning shows in red.
void TellChatAbout(const PrbAccountInformation& teammate, const char* key, bool warning)
{
    // Without a chat service the line is dropped.
    if (XChatService* chat = XChatService::Instance())
    {
        const std::wstring name(teammate.name.begin(), teammate.name.end()); // account names are ASCII
        chat->PostSysMessageToChatWithUser(teammate.dbId, teammate.name,
                                           UnicodeUtils::UTF8FromWideString(Format(LocalizedString(key), name)),
                                           warning);
    }
}
enum TeamState : uint32
{
    kTeamNotReady = 1,
    kTeamReady = 2,
    kTeamLocked = 3,
};

/// Any of these role bits lets a player command the squad.
constexpr uint32 kCreatorRoles = 0x4221;

AccountSingleton& Hub()
{
    // The singleton must exist, which GetCurrent checks before it comes here.
    return *AccountSingleton::Instance();
}

int64 GetOwnAccountId()
{
    // To be compared with an entry's dbId; the rosters are searched by the separate id.
    return static_cast<int64>(Hub().GetDatabaseId());
}

void Raise(ePlayerEvent event, PrbAccountInformation* player = nullptr)
{
    Hub().GetPlayerEvents().PerformEventWithData(event, player);
}

void SendNotReady()
{
    // Changes nothing in the local entry, whose state is set by OnPlayerStateChanged.
    if (AccountGameLogic* logic = Hub().GetAccountGameLogic())
    {
        logic->PrebattleNotReady(ClientPrebattle::MEMBER_NOT_READY, {});
    }
}

PrebattleRosterType ToRosterType(const OC::Val& value)
{
    return PrebattleRosterType{value.as<uint8>()};
}

auto FindPlayer(std::list<PrbAccountInformation>& roster, int64 id)
{
    // Gives the end of this same roster when nobody has the id, so callers compare with that
    // before use.
    return std::ranges::find(roster, id, &PrbAccountInformation::id);
}
} // namespace

ClientPrebattle* ClientPrebattle::GetCurrent()
{
    const AccountGameLogic* logic = AccountSingleton::Instance() ? Hub().GetAccountGameLogic() : nullptr;
    return logic ? logic->GetPrebattle() : nullptr;
}

const PrbAccountInformation* ClientPrebattle::GetCurrentTeamMate()
{
    const ClientPrebattle* prebattle = GetCurrent();
    return prebattle ? prebattle->GetSquadTeamMate() : nullptr;
}

ClientPrebattle::ClientPrebattle(uint32 prebattleId, bool joinedNow)
    : prebattleId(prebattleId)
    , joinedNow(joinedNow)
{
}

// Handlers call the delegate through this, so that none of them has to check whether there is one.
template <class Method, class... Arguments>
void ClientPrebattle::Tell(Method method, const Arguments&... arguments)
{
    if (delegate)
    {
        (delegate->*method)(arguments...);
    }
}

void ClientPrebattle::SetDelegate(ClientPrebattleDelegate* newDelegate)
{
    delegate = newDelegate;
    // A delegate that comes late learns of the players already here. Settings, properties and team
    // states are not repeated for it.
    for (const auto& [type, roster] : rosters)
    {
        for (const PrbAccountInformation& player : roster)
        {
            Tell(&ClientPrebattleDelegate::OnPlayerAdded, &player);
        }
    }
}

bool ClientPrebattle::IsPlayerCreator() const
{
    // Until the settings arrive nobody's role is known, and the answer is no.
    if (!settings)
    {
        return false;
    }
    const auto own = settings->roles.find(GetOwnAccountId());
    // One shared bit is enough: roles of 0x0020 pass the mask, roles of 0x0002 do not.
    return own != settings->roles.end() && (own->second & kCreatorRoles) != 0;
}

bool ClientPrebattle::IsFirstTeamReady() const
{
    // A locked team counts as ready too.
    return firstTeamState == kTeamReady || firstTeamState == kTeamLocked;
}

void ClientPrebattle::PrebattleLeft()
{
    // Announces the end of the squad if there was a teammate; otherwise it does nothing.
    SetSquadTeamMate(nullptr, false);
    if (AccountRepository* repository = Hub().GetAccountRepository())
    {
        // Undoes the lock that CheckIfPlayerSelectedTank may have left, which would otherwise
        // outlast the prebattle.
        repository->GetHangarVoduvList()->selectionLocked = false;
    }
}

void ClientPrebattle::Update(uint8 kind, const std::string& payload)
{
    // A delegate or a listener may drop the last reference to this object while a handler is still
    // running.
    const RefPtr<ClientPrebattle> keepAlive(this);
    try
    {
        OC::Val data;
        // Being kicked from the queue needs no data, so its payload is not decoded and cannot
        // fail.
        if (kind == UPDATE_KICKED_FROM_QUEUE || ValUtils::TarvoLoadValFromString(payload, data))
        {
            Apply(kind, data);
            return;
        }
    }
    catch (const std::exception&)
    {
        // The wrong shape is as useless as the wrong bytes. Each handler reads all before it changes anything.
    }
    Logger::Error("[ClientPrebattle::Update] Wrong pickled data was recieved");
}

void ClientPrebattle::Apply(uint8 kind, const OC::Val& data)
{
    // A kind that is not listed is passed over without a message.
    switch (kind)
    {
    case UPDATE_ROSTER:
        return OnRosterReceived(data);
    case UPDATE_PLAYER_ADDED:
        // A player who comes in this way has joined just now, hence false for fromRoster.
        return OnPlayerAdded(PrbAccountInformation::PlayerInfoFromVal(data), false);
    case UPDATE_PLAYER_REMOVED:
        return OnPlayerRemoved(data);
    case UPDATE_PLAYER_STATE:
        return OnPlayerStateChanged(data);
    case UPDATE_PLAYER_ROSTER:
        return OnPlayerRosterChanged(data);
    case UPDATE_TEAM_STATES:
        return OnTeamStatesReceived(data);
    case UPDATE_SETTINGS:
        // FromVal finishes before the assignment, so if it throws the earlier settings remain.
        settings = PrbSettings::FromVal(data);
        return Tell(&ClientPrebattleDelegate::OnSettingsReceived);
    case UPDATE_SETTING:
        return OnSettingUpdated(data);
    case UPDATE_KICKED_FROM_QUEUE:
        return Tell(&ClientPrebattleDelegate::OnKickedFromQueue);
    case UPDATE_PROPERTIES:
        properties = PrbProperties::FromVal(data);
        return Tell(&ClientPrebattleDelegate::OnPropertiesReceived);
    case UPDATE_PROPERTY:
        return OnPropertyUpdated(data);
    }
}

void ClientPrebattle::OnRosterReceived(const OC::Val& items)
{
    std::vector<PrbAccountInformation> players;
    // All entries are converted before the first is added, so one that is malformed leaves the
    // rosters as they were.
    std::ranges::transform(items.values(), std::back_inserter(players), &PrbAccountInformation::PlayerInfoFromVal);
    // The check for a missing teammate has to wait for the end of this loop, since the teammate
    // may be listed after the player's own entry.
    for (PrbAccountInformation& player : players)
    {
        OnPlayerAdded(std::move(player), true);
    }

    // Alone, there is no panel on which the player could take it back.
    if (!squadTeamMate && ownEntry && ownEntry->HasReadyBit())
    {
        SendNotReady();
    }
    Tell(&ClientPrebattleDelegate::OnRosterReceived);
}

void ClientPrebattle::OnPlayerAdded(PrbAccountInformation player, bool fromRoster)
{
    Roster& roster = rosters[player.roster];
    auto place = FindPlayer(roster, player.id);
    if (place != roster.end())
    {
        // Whoever is added again counts as new, and is announced again.
        ownEntry = ownEntry == &*place ? nullptr : ownEntry;
        // Both pointers are cleared before the erase leaves them dangling. The new entry could
        // even get the old one's address, and SetSquadTeamMate would then see no change and
        // announce nobody. Setting the member directly also avoids a false report that the squad
        // has disbanded.
        squadTeamMate = squadTeamMate == &*place ? nullptr : squadTeamMate;
        // erase returns the next position, so the new entry takes the old one's place in the
        // order; a new player goes to the end.
        place = roster.erase(place);
    }
    // List nodes do not move, so this pointer holds until the entry is erased.
    PrbAccountInformation* entry = &*roster.insert(place, std::move(player));

    if (entry->dbId == GetOwnAccountId())
    {
        ownEntry = entry;
    }
    else if (IsSquad())
    {
        // In a squad, whoever is not the player himself becomes the teammate.
        SetSquadTeamMate(entry, fromRoster);
    }
    // Done before the delegate is told, so that it finds the choice of vehicle already up to date.
    CheckIfPlayerSelectedTank(*entry);
    Tell(&ClientPrebattleDelegate::OnPlayerAdded, entry);
}

void ClientPrebattle::OnPlayerRemoved(const OC::Val& data)
{
    const auto id = data[0].as<int64>();
    const PrebattleRosterType type = ToRosterType(data[1]);

    Roster& roster = rosters[type];
    const auto place = FindPlayer(roster, id);
    if (place == roster.end())
    {
        // The delegate hears of the removal even if the player was not known here, with an empty
        // name.
        return Tell(&ClientPrebattleDelegate::OnPlayerRemoved, id, type, std::string());
    }

    // The entry lives on here until all have been told.
    Roster removed;
    // Splicing moves the node itself, so `place` and the two pointers stay valid, while the roster
    // no longer holds the player when the delegate looks.
    removed.splice(removed.end(), roster, place);
    Tell(&ClientPrebattleDelegate::OnPlayerRemoved, id, type, place->name);
    if (&*place == squadTeamMate)
    {
        // The player's readiness was meant for a squad of two, so it is withdrawn once the
        // teammate has gone.
        SendNotReady();
        // Passes the departing entry on to the event and the chat, so it must run before `removed`
        // is destroyed.
        SetSquadTeamMate(nullptr, false);
    }
    else if (&*place == ownEntry)
    {
        // Cleared here because the entry dies at the end of this method.
        ownEntry = nullptr;
    }
}

void ClientPrebattle::OnPlayerStateChanged(const OC::Val& data)
{
    // The values are, in order, the id, the roster, the state bits and the vehicle, which may be
    // None.
    const auto state = data[2].as<uint32>();
    std::string vehicle = data[3].isNone() ? "" : data[3].string();
    Roster& roster = rosters[ToRosterType(data[1])];
    const auto player = FindPlayer(roster, data[0].as<int64>());
    if (player == roster.end())
    {
        // Unlike a removal, a change of state for an unknown player is not passed on.
        return;
    }

    // Compares the stored state with the new one, so it has to come before the assignment below.
    // Other changes of state, such as readiness, write nothing to the chat.
    if (&*player == squadTeamMate && player->IsOffline() != ((state & PrbAccountInformation::STATE_OFFLINE) != 0))
    {
        // The two are known to differ, so the new value is the opposite of the old: someone who
        // was online is now offline, and the line is a warning.
        const bool offline = !player->IsOffline();
        TellChatAbout(*player, offline ? "SQUAD_CHAT_OFFLINE" : "SQUAD_CHAT_ONLINE", offline);
    }
    player->state = state;
    player->vehCompDescr = std::move(vehicle);
    CheckIfPlayerSelectedTank(*player);
    Tell(&ClientPrebattleDelegate::OnPlayerStateChanged, &*player);
}

void ClientPrebattle::OnPlayerRosterChanged(const OC::Val& data)
{
    const auto id = data[0].as<int64>();
    const PrebattleRosterType oldRoster = ToRosterType(data[1]);
    const PrebattleRosterType newRoster = ToRosterType(data[2]);
    const auto value = data[3].as<int64>();

    if (const auto player = FindPlayer(rosters[oldRoster], id); player != rosters[oldRoster].end())
    {
        // The node keeps its address in the new roster, so ownEntry and squadTeamMate need no
        // update.
        rosters[newRoster].splice(rosters[newRoster].end(), rosters[oldRoster], player);
    }
    // Told even if the player was not found in the old roster.
    Tell(&ClientPrebattleDelegate::OnPlayerRosterChanged, id, oldRoster, newRoster, value);
}

void ClientPrebattle::OnTeamStatesReceived(const OC::Val& data)
{
    // Both are read before either is kept, so that a short update changes nothing.
    const auto first = data[0].as<uint8>();
    secondTeamState = data[1].as<uint8>();
    firstTeamState = first;
    if (IsSquad())
    {
        // The first team alone decides, and the event is raised with each update, whether or not
        // the state has changed.
        Raise(IsFirstTeamReady() ? PLAYER_EVENT_SQUAD_ENQUEUED : PLAYER_EVENT_SQUAD_DEQUEUED);
    }
    Tell(&ClientPrebattleDelegate::OnTeamStatesReceived);
}

void ClientPrebattle::OnSettingUpdated(const OC::Val& data)
{
    const auto key = data[0].as<std::string>();
    // A single change that arrives before the whole set is not kept, though the delegate still
    // hears its key.
    if (settings)
    {
        settings->Set(key, data[1]);
    }
    Tell(&ClientPrebattleDelegate::OnSettingUpdated, key);
}

void ClientPrebattle::OnPropertyUpdated(const OC::Val& data)
{
    const auto key = data[0].as<std::string>();
    // As with the settings, there must be a set to change.
    if (properties)
    {
        properties->Set(key, data[1]);
    }
    Tell(&ClientPrebattleDelegate::OnPropertyUpdated, key);
}

void ClientPrebattle::SetSquadTeamMate(PrbAccountInformation* player, bool fromRoster)
{
    // Stored before anything is raised, so listeners who ask for the teammate get the new one.
    PrbAccountInformation* previous = std::exchange(squadTeamMate, player);
    // Repeated calls are silent, among them those with null when there is no teammate.
    if (player == previous)
    {
        return;
    }
    if (!player)
    {
        Raise(PLAYER_EVENT_SQUAD_DISBANDED, previous);
        if (previous)
        {
            TellChatAbout(*previous, "SQUAD_CHAT_DISBANDED", true);
        }
        return;
    }

    // One teammate may replace another directly; then the squad is reported as formed with no
    // report of a disbanding before it.
    Raise(PLAYER_EVENT_SQUAD_FORMED, player);
    // A teammate found in the roster was there already, so no invitation has just been accepted.
    if (!fromRoster)
    {
        Raise(PLAYER_EVENT_SQUAD_INVITE_ACCEPTED);
    }
    // When the player himself has just joined, the chat gets its line for a teammate from the
    // roster as well. If he was in the squad before, the roster brings no new line.
    if (!fromRoster || joinedNow)
    {
        TellChatAbout(*player, "SQUAD_CHAT_INVITE_ACCEPTED", false);
    }
}

void ClientPrebattle::CheckIfPlayerSelectedTank(const PrbAccountInformation& player)
{
    AccountRepository* repository = Hub().GetAccountRepository();
    // Other players' vehicles have no bearing on what is selected in this hangar.
    if (player.dbId != GetOwnAccountId() || !repository)
    {
        return;
    }

    HangarVoduvList& vehicles = *repository->GetHangarVoduvList();
    const ItemCompactDescr vehicle = VehicleDescr::ExtractItemCompDescr(player.vehCompDescr);
    // The server's word overrules an earlier lock.
    vehicles.selectionLocked = false;
    // Without a valid vehicle the selection stays as it is, and the player is free to change it.
    if (vehicle != ItemCompactDescr::INVALID_VALUE)
    {
        vehicles.SelectTankByCompDescr(vehicle);
        // Locked after the selection is made, and held until a later update or PrebattleLeft opens
        // it.
        vehicles.selectionLocked = true;
    }
}
