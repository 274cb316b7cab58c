#pragma once

#include "Classes/Lobby/LobbyBaseController.h"

class AvatarDescr;
class CrewScreen;

/// A page of the crew screen. Every page reads the screen's copy of the account's crews, so that they all see one
/// state at a time.
class CrewController : public LobbyBaseController
{
public:
    explicit CrewController(CrewScreen* screen);

    /// The screen has copied the crews again.
    virtual void OnAvatarDescrUpdated() {}

    CrewScreen* GetCrewScreen() const { return crewScreen; }
    const AvatarDescr& GetAvatarDescr() const;
    int32_t GetCurrentVehicleMastery() const;
    bool IsMasteryFull() const;
    void RemoveCrewScreenFromScreenGroup();
    /// Whether some class holds crew experience that can go nowhere until it is handed to its skills.
    static bool HasCrewUndistributedXp(const AvatarDescr& avatar);

    /// Reports a step to the garage's tutorial.
    void ReportTutorialAction(int action) const;

private:
    CrewScreen* crewScreen; // outlives its pages
};
