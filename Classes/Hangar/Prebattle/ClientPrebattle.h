#pragma once

#include "Classes/Hangar/Prebattle/PrebattleRecords.h"
#include "Engine/Core/Base/BaseObject.h"

#include <list>
#include <optional>

class ClientPrebattleDelegate;

/// The client's copy of the prebattle that the account is in, which for the hangar means the squad. It follows the
/// server's updates and raises the player events about the teammate. `AccountGameLogic` owns it.
class ClientPrebattle final : public Pelma::BaseObject
{
public:
    enum eUpdate : std::uint8_t
    {
        UPDATE_ROSTER = 1,
        UPDATE_PLAYER_ADDED,
        UPDATE_PLAYER_REMOVED,
        UPDATE_PLAYER_STATE,
        UPDATE_PLAYER_ROSTER,
        UPDATE_TEAM_STATES,
        UPDATE_SETTINGS,
        UPDATE_SETTING,
        UPDATE_KICKED_FROM_QUEUE,
        UPDATE_PROPERTIES,
        UPDATE_PROPERTY,
    };

    /// The team that a squad is, in the commands that name one.
    static constexpr int SQUAD_TEAM = 1;
    /// The state that the player asks for when no longer ready.
    static constexpr int MEMBER_NOT_READY = 1;

    /// The prebattle of the present account; null when there is none.
    static ClientPrebattle* GetCurrent();
    /// The other member of the present account's squad; null when there is none.
    static const PrbAccountInformation* GetCurrentTeamMate();

    /// `joinedNow` is false for a prebattle that the account was in already when the hangar came up.
    ClientPrebattle(std::uint32_t prebattleId, bool joinedNow);

    /// The payload is a pickle. One that makes no sense is logged and skipped.
    void Update(std::uint8_t kind, const std::string& payload);
    /// Call it before letting go of a prebattle that the player has left.
    void PrebattleLeft();

    /// Borrowed; null is allowed. A new delegate is told of every player who is there already.
    void SetDelegate(ClientPrebattleDelegate* newDelegate);
    ClientPrebattleDelegate* GetDelegate() const { return delegate; }

    std::uint32_t GetId() const { return prebattleId; }
    const PrbAccountInformation* GetSquadTeamMate() const { return squadTeamMate; }
    /// Both are empty until the server has sent them.
    const std::optional<PrbSettings>& GetSettings() const { return settings; }
    const std::optional<PrbProperties>& GetProperties() const { return properties; }
    /// Whether the player may send the squad into battle.
    bool IsPlayerCreator() const;
    /// Whether the squad is in the queue, or further.
    bool IsFirstTeamReady() const;

private:
    /// A list, so that an entry stays where it is while others come and go.
    using Roster = std::list<PrbAccountInformation>;

    void Apply(std::uint8_t kind, const OC::Val& data);
    void OnRosterReceived(const OC::Val& items);
    void OnPlayerAdded(PrbAccountInformation player, bool fromRoster);
    void OnPlayerRemoved(const OC::Val& data);
    void OnPlayerStateChanged(const OC::Val& data);
    void OnPlayerRosterChanged(const OC::Val& data);
    void OnTeamStatesReceived(const OC::Val& data);
    void OnSettingUpdated(const OC::Val& data);
    void OnPropertyUpdated(const OC::Val& data);

    bool IsSquad() const { return settings && settings->type == PrbSettings::TYPE_SQUAD; }
    void SetSquadTeamMate(PrbAccountInformation* player, bool fromRoster);
    void CheckIfPlayerSelectedTank(const PrbAccountInformation& player);

    template <class Method, class... Arguments>
    void Tell(Method method, const Arguments&... arguments);

    const std::uint32_t prebattleId;
    [[maybe_unused]] const bool joinedNow;
    std::optional<PrbSettings> settings;
    std::optional<PrbProperties> properties;
    std::map<PrebattleRosterType, Roster> rosters;
    // Both teams start out not ready.
    std::uint32_t firstTeamState = 1;
    std::uint32_t secondTeamState = 1;

    ClientPrebattleDelegate* delegate = nullptr;
    // Null, or in one of the rosters.
    PrbAccountInformation* ownEntry = nullptr;
    PrbAccountInformation* squadTeamMate = nullptr;
};
