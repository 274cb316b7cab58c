/*
 * Shows a squad invitation and passes on the player's answer. Setup stores the prebattle and
 * periphery ids, and the later steps work from that pair instead of a pointer into the invite
 * list, whose entry may be gone after a change. A change event closes the panel once its
 * invitation is no longer active. Accepting goes through the invite list and declining through the
 * account's game logic; both then close the panel.
 */
#include "Classes/Hangar/Notifications/UISquadInviteNotification.h"

#include "Classes/Framework/Screens/Screens.h"
#include "Classes/Framework/Screens/ScreensFlow.h"
#include "Classes/Hangar/Format/UITarvoFormat.h"
#include "Classes/Hangar/Notifications/HangarNotification.h"
#include "Classes/NQ/Account/AccountRepository.h"
#include "Classes/NQ/Account/AccountSingleton.h"
#include "Classes/NQ/Account/Invites/PrebattleInvites.h"
#include "Classes/NQ/Account/PlayerEvents.h"
#include "Classes/NQ/ConnectionManager.h"
#include "Classes/NQ/EntitiesGameLogic/AccountGameLogic.h"
#include "Classes/ScreenId.h"
#include "Engine/Core/Base/ObjectRegistrator.h"
#include "Engine/Core/Strings/LocalizationSystem.h"

using namespace Pelma;

PELMA_REGISTER_CLASS(UISquadInviteNotification);

namespace
{
constexpr int kNameFontSize = 21;

// Null while the account has no repository, so callers have to check.
PrebattleInvites* Invites()
{
    AccountRepository* repository = AccountSingleton::Instance()->GetAccountRepository();
    return repository ? repository->GetPrebattleInvites() : nullptr;
}

// Null means either no invite list or no such invitation; callers treat both as an invitation that
// is not active.
const PrebattleInvite::Value* FindInvite(std::uint32_t prebattleId, std::int32_t peripheryId)
{
    const PrebattleInvites* invites = Invites();
    return invites ? invites->Find({prebattleId, peripheryId}) : nullptr;
}

/// The inviter's name before the invitation, apart from it by the line's own gap; on a line of its own when the two
/// do not fit side by side.
RefPtr<UIControl> BuildText(const std::wstring& name, float width)
{
    const std::wstring text = LocalizedString("SQUAD_NOTIFICATION_INVITE");
    RefPtr<UIControl> line = UITarvoFormat(L"%(userName)" + text, "userName:Label", name, kNameFontSize, true);
    if (line && line->GetSize().x > width)
    {
        // With a width of 300, a line that comes out 340 wide is built again with a break after
        // the name. The second result is taken as it is, without another measurement.
        line = UITarvoFormat(L"%(userName)\n" + text, "userName:Label", name, kNameFontSize, true);
    }
    return line;
}
} // namespace

UISquadInviteNotification::UISquadInviteNotification(const Rect& rect)
    : UIHangarTextNotification(rect)
{
    AccountSingleton::Instance()->GetPlayerEvents().AddEvent(PLAYER_EVENT_PREBATTLE_INVITES_CHANGED,
                                                             {this, &UISquadInviteNotification::OnInvitesChange});
}

UISquadInviteNotification::~UISquadInviteNotification()
{
    // Undoes the constructor's subscription, which names this object. The account may be gone by
    // now, so it is checked for first.
    if (AccountSingleton* account = AccountSingleton::Instance())
    {
        account->GetPlayerEvents().RemoveEvent(PLAYER_EVENT_PREBATTLE_INVITES_CHANGED,
                                               {this, &UISquadInviteNotification::OnInvitesChange});
    }
}

void UISquadInviteNotification::LoadFromYamlNodeCompleted()
{
    OnButton("AcceptButton", {this, &UISquadInviteNotification::AcceptInvite});
    OnButton("DeclineButton", {this, &UISquadInviteNotification::DeclineInvite});
    // Just above its parent's top edge, from where the popup slides it in.
    SetPosition({GetPosition().x, -GetSize().y});
}

void UISquadInviteNotification::CopyDataFrom(UIControl* source)
{
    UIHangarTextNotification::CopyDataFrom(source);
    // Binds the buttons to this copy but leaves out the SetPosition of loading, so the position is
    // whatever the base's copying left.
    OnButton("AcceptButton", {this, &UISquadInviteNotification::AcceptInvite});
    OnButton("DeclineButton", {this, &UISquadInviteNotification::DeclineInvite});
}

int UISquadInviteNotification::Setup(HangarNotification* notification)
{
    const auto* invite = static_cast<SquadInviteNotification*>(notification);
    prebattleId = static_cast<std::uint32_t>(invite->GetPrebattleId());
    peripheryId = invite->GetPeripheryId();
    const PrebattleInvite::Value* value = FindInvite(prebattleId, peripheryId);
    // An invitation answered or withdrawn while its notification waited is consumed without being
    // shown. The ids are already stored by then, but the text from an earlier use is left alone.
    if (!value || value->state != PrebattleInvite::STATE_ACTIVE)
    {
        return SETUP_CONSUMED;
    }

    ClearContent();
    UIControl* content = Content();
    // Without "Content" the panel still shows, so its buttons can be used even though the text is
    // missing.
    if (!content)
    {
        return SETUP_SHOW;
    }
    // Account names are plain ASCII.
    const std::wstring name(value->creator.begin(), value->creator.end());
    if (RefPtr<UIControl> line = BuildText(name, content->GetSize().x))
    {
        line->SetPosition({0.0f, (content->GetSize().y - line->GetSize().y) * 0.5f});
        content->AddControl(line.Get());
    }
    return SETUP_SHOW;
}

bool UISquadInviteNotification::IsInviteActive() const
{
    const PrebattleInvite::Value* value = FindInvite(prebattleId, peripheryId);
    return value && value->state == PrebattleInvite::STATE_ACTIVE;
}

// Asks for the garage where needed, then accepts, then closes. The ids come from the last Setup.
void UISquadInviteNotification::AcceptInvite()
{
    // On the same periphery the squad is formed in the garage; another periphery takes the player there anyway.
    if (Screens::GetCurrentId() != SCREEN_GARAGE && peripheryId == ConnectionManager::Instance()->GetPeripheryId())
    {
        if (UIScreen* current = Screens::Get(Screens::GetCurrentId()))
        {
            current->RemoveFromGroup();
        }
        ScreensFlow::Instance()->RequestToShowScreen(SCREEN_GARAGE);
    }
    if (PrebattleInvites* invites = Invites())
    {
        invites->AcceptInvite(prebattleId, peripheryId);
    }
    Close();
}

void UISquadInviteNotification::DeclineInvite()
{
    if (AccountGameLogic* logic = AccountSingleton::Instance()->GetAccountGameLogic())
    {
        logic->PrebattleDeclineInvite(prebattleId, peripheryId);
    }
    Close();
}

void UISquadInviteNotification::OnInvitesChange()
{
    // The event covers the invitations as a whole, so the panel checks its own. A prebattleId of 0
    // means that Setup has not run yet. The ids are not reset on closing, so without the parent
    // check a panel already closed would be closed again over its old invitation.
    if (GetParent() && prebattleId != 0 && !IsInviteActive())
    {
        Close();
    }
}
