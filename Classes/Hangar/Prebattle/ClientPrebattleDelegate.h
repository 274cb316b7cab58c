#pragma once

#include "Classes/Hangar/Prebattle/PrebattleRecords.h"

/// Is told of each change of a `ClientPrebattle`, after it has been made.
class ClientPrebattleDelegate
{
public:
    virtual void OnRosterReceived() {}
    virtual void OnPlayerAdded(const PrbAccountInformation* /*player*/) {}
    /// The name is empty when the roster had no such player.
    virtual void OnPlayerRemoved(std::int64_t /*playerId*/, PrebattleRosterType, const std::string& /*name*/) {}
    virtual void OnPlayerStateChanged(const PrbAccountInformation* /*player*/) {}
    virtual void OnPlayerRosterChanged(std::int64_t /*playerId*/, PrebattleRosterType /*oldRoster*/,
                                       PrebattleRosterType /*newRoster*/, std::int64_t /*value*/)
    {
    }
    virtual void OnTeamStatesReceived() {}
    virtual void OnSettingsReceived() {}
    virtual void OnSettingUpdated(const std::string& /*key*/) {}
    virtual void OnKickedFromQueue() {}
    virtual void OnPropertiesReceived() {}
    virtual void OnPropertyUpdated(const std::string& /*key*/) {}

protected:
    ~ClientPrebattleDelegate() = default;
};
