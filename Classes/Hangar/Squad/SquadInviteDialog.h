#pragma once

#include "Classes/NQ/Account/Invites/PrebattleInvites.h"
#include "Classes/UICommon/Dialogs/ChoiceDialog.h"

#include <string>

/// Asks whether to join the squad of the player who sent an invitation.
class SquadInviteDialog final : public ChoiceDialog
{
public:
    explicit SquadInviteDialog(const Pelma::Rect& rect = {}, bool rectInAbsoluteCoordinates = false);

    void SetInvite(const PrebattleInvite::Key& key, const std::string& inviterName);
    const PrebattleInvite::Key& GetInvite() const { return invite; }

    void AcceptInvite();
    void DeclineInvite();

private:
    ~SquadInviteDialog() override = default;

    PrebattleInvite::Key invite;
};
