/*
 * Shows a player's profile in four tabs, either the account's own or that of another player, for
 * whom the header also offers adding or removing a friend. `LoadResources` builds one controller
 * for each tab; `TabSwitcherSelectTab` then puts the chosen one's content into the shared content
 * control and hands it the dossier. A record given through `SetPlayerDossierDescr` before loading
 * is shown as it is, and without one the account's own is used and followed. `UnloadResources`
 * forgets the player as well, so the details have to be set again before the next showing.
 */
#include "Classes/Hangar/Profile/ProfileScreen.h"

#include "Classes/ExternalChat/Logic/XChatInstance.h"
#include "Classes/ExternalChat/XChatService.h"
#include "Classes/Utils/Text/UnicodeUtils.h"

#include "Classes/Common/Dossiers/DossierDescr.h"
#include "Classes/Framework/Sound/UISounds.h"
#include "Classes/Hangar/HangarContext.h"
#include "Classes/Hangar/Profile/UIAchievementItem.h"
#include "Classes/Hangar/Profile/UIBriefTabController.h"
#include "Classes/Hangar/Profile/UIMedalInfoDialog.h"
#include "Classes/Hangar/Profile/UIMedalsTabController.h"
#include "Classes/Hangar/Profile/UIStatisticsTabController.h"
#include "Classes/Hangar/Profile/UIVoduvTabController.h"
#include "Classes/NQ/Account/AccountRepository.h"
#include "Classes/NQ/Account/AccountSingleton.h"
#include "Classes/NQ/Account/Stats/StatsData.h"
#include "Classes/UICommon/Buttons/UITabSwitcher.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/Render/2D/Sprite.h"
#include "Engine/Render/2D/SpriteDrawState.h"
#include "Engine/UI/Controls/UIStaticText.h"

using namespace Pelma;

namespace
{
constexpr char kDividerSprite[] = "~res:/Gfx/UI/LobbyCommon/Divider";
constexpr float kItemPrototypeSide = 120;

StatsData* GetStats()
{
    // There may be no repository, so callers must be ready for null.
    const AccountRepository* repository = AccountSingleton::Instance()->GetAccountRepository();
    return repository ? repository->GetStatsData() : nullptr;
}
} // namespace

ProfileScreen::ProfileScreen() = default;

ProfileScreen::~ProfileScreen() = default;

UIControl* ProfileScreen::LoadUIAndFindHeader()
{
    return ControlBinder::Load(this, "Profile.yaml").Get("header");
}

void ProfileScreen::SetPlayerDossierDescr(DossierDescr* record)
{
    // The record is held until `UnloadResources`. Null makes `LoadResources` fall back on the
    // account's own dossier.
    playerDossier = record;
}

void ProfileScreen::LoadResources()
{
    // This has to come first: nothing below loads the layout, yet all of it looks up controls
    // there.
    LobbyBaseScreen::LoadResources();
    const ControlBinder ui(this);

    UIControl* playerInfo = ui.Get("PlayerInfo");
    if (!IsOwnProfile())
    {
        SwitchHeaderLeftContentToCustomControl(playerInfo);
        ui.OnTap("PlayerInfo/btnAdd", {this, &ProfileScreen::OnAddFriend});
        ui.OnTap("PlayerInfo/btnRemove", {this, &ProfileScreen::OnRemoveFriend});
        ui.SetText("PlayerInfo/Nickname", playerNickname);
        if (XChatInstance* session = XChatService::Session())
        {
            session->AddListener(this);
            // Remembers that the listener was really added, so that unloading takes it off only in
            // that case.
            followsChat = true;
        }
    }
    else
    {
        SetHeaderTitleLocalizeKey("PROFILE_CAPTION");
        playerInfo->SetVisible(false);
    }

    UIControl* header = ui.Get("header");
    tabSwitcher = ui.Get<UITabSwitcher>("tabs");
    SwitchHeaderRightContentToCustomControl(tabSwitcher);
    // Done after the header has received its custom contents, so that these are aligned too.
    header->ApplyAlignSettingsForChildren();

    achievementItemPrototype = UIAchievementItem::CreateFromYaml({kItemPrototypeSide, kItemPrototypeSide});
    CreateDividerPrototype();

    tabSwitcher->SetDelegate(this);
    contentControl = ui.Get("content");

    const ControlBinder content(contentControl.Get());
    tabControllers[TAB_BRIEF] = MakeRef<UIBriefTabController>(content.Get("tabBrief"));
    tabControllers[TAB_MEDALS] = MakeRef<UIMedalsTabController>(content.Get("tabMedals"));
    tabControllers[TAB_STATISTICS] = MakeRef<UIStatisticsTabController>(content.Get("tabStats"));
    const AccountRepository* repository = GetHangarContext()->GetAccountRepository();
    tabControllers[TAB_VEHICLES] =
        MakeRef<UIVoduvTabController>(content.Get("tabVoduv"), repository->GetHangarVoduvList(), playerAccountId);

    // Only the account's own dossier is subscribed to, so a record that was handed in is not
    // replaced by an update.
    if (!playerDossier)
    {
        StatsData* stats = repository->GetStatsData();
        subscriptions.Add(stats, STATS_EVENT_DOSSIER, {this, &ProfileScreen::OnPlayerDossierUpdated});
        playerDossier = stats->GetDossierDescr();
    }

    // The position is that of the pivot, so subtracting the pivot gives the top left corner:
    // position (512, 384) with pivot (512, 384) starts at (0, 0).
    medalInfoDialog = MakeRef<UIMedalInfoDialog>(Rect(GetPosition() - GetPivotPoint(), GetSize()));
    UpdateHeaderStatus();
    // This comes last because `TabSwitcherSelectTab` needs the controllers, the content control
    // and the dossier set up above.
    tabSwitcher->SelectTabByTag(TAB_BRIEF, true);
}

void ProfileScreen::CreateDividerPrototype()
{
    // Two halves, the right one mirrored, so that a line fades out towards both ends.
    dividerPrototype = MakeRef<UIControl>();
    // Loaded here only for its size; if the sprite is missing, a size of 1 by 1 stands in.
    const RefPtr<Sprite> sprite = Sprite::Create(FilePath(kDividerSprite));
    const Vector2 size = sprite ? sprite->GetSize() : Vector2(1, 1);
    for (const bool right : {false, true})
    {
        const auto half = MakeRef<UIControl>(Rect({0, 0}, size));
        half->SetSprite(FilePath(kDividerSprite), 0);
        half->GetBackground()->SetDrawType(UIControlBackground::DRAW_SCALE_TO_RECT);
        half->SetInputEnabled(false);
        // Tied to its own edge and to the centre, each half fills half of the parent and follows
        // the width that a clone is given.
        half->SetAnchor(right ? UIControl::Anchor::Right : UIControl::Anchor::Left, 0, false);
        half->SetAnchor(UIControl::Anchor::HCenter, 0, false);
        if (right)
        {
            half->GetBackground()->SetModification(ESM_HFLIP);
        }
        dividerPrototype->AddControl(half.Get());
    }
}

void ProfileScreen::UnloadResources()
{
    subscriptions.Clear();
    if (tabSwitcher)
    {
        // The switcher must not keep a pointer to a screen that has dropped its controllers.
        tabSwitcher->SetDelegate(nullptr);
    }
    tabSwitcher = nullptr;
    // Borrowed from `tabControllers`, so it is cleared before they are released.
    activeController = nullptr;
    for (RefPtr<UIProfileController>& controller : tabControllers)
    {
        controller.Reset();
    }
    contentControl.Reset();
    medalInfoDialog.Reset();
    achievementItemPrototype.Reset();
    dividerPrototype.Reset();
    playerDossier.Reset();
    playerJid.clear();
    playerNickname.clear();
    playerAccountId = 0;
    // The chat may have ended since; its session took its listeners with it.
    XChatInstance* session = std::exchange(followsChat, false) ? XChatService::Session() : nullptr;
    // `followsChat` was cleared as it was read, so another unload does not remove the listener
    // twice.
    if (session)
    {
        session->RemoveListener(this);
    }
    // The base goes last, the reverse of loading, once the pointers into the layout have been
    // dropped.
    LobbyBaseScreen::UnloadResources();
}

void ProfileScreen::TabSwitcherSelectTab(UIControl* tab)
{
    // The tags in the layout must match the `TAB_` values, as they index `tabControllers`. A null
    // tab becomes -1 and is turned away below, as is a tap on the tab that is already open.
    const int tag = tab ? tab->GetTag() : -1;
    if (tag < 0 || tag >= TAB_COUNT || tabControllers[tag].Get() == activeController)
    {
        return;
    }
    if (activeController)
    {
        activeController->OnDisappear();
    }
    activeController = tabControllers[tag].Get();

    // By object, not by content: a byte-identical copy that came later is the account's own record, the old one no
    // longer is, and the tabs show different controls for the two.
    if (activeController->GetPlayerDossierDescr() != playerDossier.Get())
    {
        activeController->SetPlayerDossierDescr(playerDossier.Get());
    }
    contentControl->RemoveAllControls();
    contentControl->AddControl(activeController->GetContent());
}

void ProfileScreen::OnPlayerDossierUpdated()
{
    const StatsData* stats = GetStats();
    playerDossier = stats ? stats->GetDossierDescr() : nullptr;
    // Only the open tab gets the new record now. The others still hold the old pointer and are
    // given the new one when they are next selected.
    if (activeController)
    {
        activeController->SetPlayerDossierDescr(playerDossier.Get());
    }
}

void ProfileScreen::UpdateHeaderStatus()
{
    const ControlBinder ui(this);
    // Starts with the status and the remove button hidden, so that an early return leaves neither
    // behind from an earlier state.
    ShowStatus(false);
    ui.SetVisible("PlayerInfo/btnRemove", false);
    XChatInstance* session = XChatService::Session();
    // Without the chat, or its address of the player, friendship can be neither shown nor asked for.
    if (!session || playerJid.empty() || session->IsBlocked(playerJid))
    {
        ui.SetVisible("PlayerInfo/btnAdd", false);
        return;
    }
    const XChatInstance::LocalRosterItem* contact = session->FindRosterItem(playerJid);
    // A subscription in our direction alone already swaps the add button for the remove button.
    // The online status needs both directions: with `subscriptionTo` subscribed and
    // `subscriptionFrom` not, removal is offered but no status appears.
    const bool friendOrAsked =
        contact && (contact->isFriend || contact->subscriptionTo == KVXmppRosterItem::SUBSCRIPTION_SUBSCRIBED);
    ui.SetVisible("PlayerInfo/btnAdd", !friendOrAsked);
    ui.SetVisible("PlayerInfo/btnRemove", friendOrAsked);
    if (contact && contact->subscriptionTo == KVXmppRosterItem::SUBSCRIPTION_SUBSCRIBED &&
        contact->subscriptionFrom == KVXmppRosterItem::SUBSCRIPTION_SUBSCRIBED)
    {
        ui.SetText("PlayerInfo/Status",
                   LocalizedString(contact->isOnline ? "PROFILE_USER_STATUS_ONLINE" : "PROFILE_USER_STATUS_OFFLINE"));
        ShowStatus(true);
    }
}

void ProfileScreen::ShowStatus(bool shown)
{
    const ControlBinder ui(this);
    UIControl* status = ui.Get("PlayerInfo/Status");
    UIControl* nickname = ui.Get("PlayerInfo/Nickname");
    status->SetVisible(shown);
    // Above the status the nickname makes room for it; alone, it stands in the middle of the two lines' room.
    if (!nicknameTop)
    {
        // Measured only once, before the nickname is first moved. Measured again later, it could
        // return the centred place, and the nickname would drift.
        nicknameTop = nickname->GetAnchorDistance(UIControl::Anchor::Top);
    }
    const float bottom = status->GetAnchorDistance(UIControl::Anchor::Top) + status->GetSize().y;
    // With the nickname's top at 10 and height 24, and the status from 40 to 60, this gives (10 +
    // 60 - 24) / 2 = 23. The nickname then covers 23 to 47, centred on 35 like the room from 10 to
    // 60.
    const float alone = (*nicknameTop + bottom - nickname->GetSize().y) / 2;
    nickname->SetAnchorDistance(UIControl::Anchor::Top, shown ? *nicknameTop : alone);
    // The new distance moves the nickname only when its parent aligns its children.
    nickname->GetParent()->ApplyAlignSettingsForChildren();
}

void ProfileScreen::OnAddFriend()
{
    if (XChatService* chat = XChatService::Instance())
    {
        chat->RequestFriendship(playerJid, UnicodeUtils::UTF8FromWideString(playerNickname));
    }
    // The buttons are redrawn from the chat's roster as it stands after the request, not from an
    // assumption that it succeeded.
    UpdateHeaderStatus();
}

void ProfileScreen::OnRemoveFriend()
{
    if (XChatInstance* session = XChatService::Session())
    {
        session->RemoveFriend(playerJid, true);
    }
    UpdateHeaderStatus();
}

void ProfileScreen::ShowAchievement(const std::string& name, const AchievementDescr* values)
{
    // The dialog exists only between loading and unloading; outside that time the call does
    // nothing.
    if (!medalInfoDialog)
    {
        return;
    }
    AddControl(medalInfoDialog.Get());
    // Null `values` mean the player's own dossier. The one dialog serves every medal, so its
    // record, medal and exit message are set afresh at each showing.
    medalInfoDialog->SetAchievementDescr(values ? values : playerDossier.Get(), nullptr);
    medalInfoDialog->SetMedal(name);
    medalInfoDialog->SetExitMessage({this, &ProfileScreen::OnFullMedalInfoHidden});
    UISounds::Instance()->PlayButtonOpen();
}

// Reached through the exit message that `ShowAchievement` gives the dialog.
void ProfileScreen::OnFullMedalInfoHidden()
{
    ControlBinder(this).SetVisible("background", true);
}
