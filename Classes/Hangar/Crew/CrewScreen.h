#pragma once

#include "Classes/Common/Items/Crew/AvatarDescr.h"
#include "Classes/Lobby/LobbyBaseNewUIScreen.h"
#include "Classes/Utils/ScopedSubscriptions.h"

/// Where the player trains the crew of the vehicle selected in the garage: its mastery, the skills of each class and
/// the crew experience they collect. Its pages are `CrewController`s on the screen's stack; the first is chosen by
/// what the crews need most.
class CrewScreen final : public LobbyBaseNewUIScreen
{
public:
    static constexpr ScreenId SCREEN_ID = SCREEN_CREW;

    CrewScreen();
    ~CrewScreen() override;

    /// The copy that the pages read, taken when the screen loads and whenever the account's crews change.
    const AvatarDescr& GetAvatarDescr() const { return avatar; }
    /// The selected vehicle's crew mastery from the account's live data; 0 without a vehicle.
    int32_t GetCurrentVehicleMastery() const;
    bool IsMasteryFull() const;
    void RemoveCrewScreenFromScreenGroup();

    void LoadResources() override;
    void UnloadResources() override;
    void WillAppear() override;
    void DidAppear() override;
    void WillDisappear() override;
    void DidDisappear() override;

private:
    void CopyAvatarDescr();
    void OnAvatarDescrUpdated();

    AvatarDescr avatar;
    ScopedSubscriptions subscriptions;
};
