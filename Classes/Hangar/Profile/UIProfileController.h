#pragma once

#include "Engine/UI/UIControl.h"

class DossierDescr;
class ProfileScreen;

/// One tab of the profile: its part of the layout, and the statistics record that it shows.
class UIProfileController : public Pelma::BaseObject
{
public:
    explicit UIProfileController(Pelma::UIControl* content);

    virtual Pelma::UIControl* GetContent() const { return content.Get(); }
    /// Tabs keep the record first and then rebuild from it.
    virtual void SetPlayerDossierDescr(DossierDescr* record);
    virtual DossierDescr* GetPlayerDossierDescr() const { return playerDossier.Get(); }
    /// Another tab has come to the front.
    virtual void OnDisappear() {}

    /// Whether the record is the very object that the account's statistics now hold, and so the player's own.
    static bool IsOwnRecord(const DossierDescr* record);
    /// The screen that the tabs live in, for its prototypes and its medal dialog.
    static ProfileScreen* GetProfileScreen();

protected:
    bool ShowsOwnRecord() const { return IsOwnRecord(playerDossier.Get()); }

private:
    Pelma::RefPtr<Pelma::UIControl> content;
    Pelma::RefPtr<DossierDescr> playerDossier;
};
