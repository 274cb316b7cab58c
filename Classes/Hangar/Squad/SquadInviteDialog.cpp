/*
 * Turns the two answers of a choice dialog into accepting or declining one stored invitation.
 * SetInvite has to run before the dialog is shown, because both handlers read the key it stores.
 * Accepting goes through the repository's invitations, declining through the game logic.
 */
#include "Classes/Hangar/Squad/SquadInviteDialog.h"

#include "Classes/NQ/Account/AccountRepository.h"
#include "Classes/NQ/Account/AccountSingleton.h"
#include "Classes/NQ/EntitiesGameLogic/AccountGameLogic.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Strings/LocalizationSystem.h"

using namespace Pelma;

SquadInviteDialog::SquadInviteDialog(const Rect& rect, bool rectInAbsoluteCoordinates)
    : ChoiceDialog(rect, rectInAbsoluteCoordinates)
{
    SetPositiveButtonText("SQUAD_INVITE_LIST_ACCEPT");
    SetNegativeButtonText("SQUAD_INVITE_LIST_DECLINE");
    positiveMessage = {this, &SquadInviteDialog::AcceptInvite};
    negativeMessage = {this, &SquadInviteDialog::DeclineInvite};
}

void SquadInviteDialog::SetInvite(const PrebattleInvite::Key& key, const std::string& inviterName)
{
    // The dialog keeps its own copy of the key, so the answer does not depend on a list row that
    // may be rebuilt meanwhile.
    invite = key;
    // Account names are plain ASCII.
    const std::wstring name(inviterName.begin(), inviterName.end());
    SetText(Format(LocalizedString("SQUAD_INVITE_LIST_CONFIRMATION"), name));
}

void SquadInviteDialog::AcceptInvite()
{
    // Without a repository the answer is dropped and nothing is sent.
    if (AccountRepository* repository = AccountSingleton::Instance()->GetAccountRepository())
    {
        repository->GetPrebattleInvites()->AcceptInvite(invite.prebattleId, invite.peripheryId);
    }
}

void SquadInviteDialog::DeclineInvite()
{
    if (AccountGameLogic* logic = AccountSingleton::Instance()->GetAccountGameLogic())
    {
        logic->PrebattleDeclineInvite(invite.prebattleId, invite.peripheryId);
    }
}
