#pragma once

#include "Classes/ExternalChat/UI/XChatMixedList.h"
#include "Classes/ExternalChat/XChatListener.h"
#include "Classes/NQ/Account/Invites/PrebattleInvites.h"

#include <vector>

class HangarMainController;
class SquadInviteDialog;
class UIHangarMenuController;

/// The squad page of the garage's side menu: the invitations the player has received, to accept or decline; the
/// online friends, to invite; and a last row that opens the chat to look for players.
class SquadInviteList final : public XChatMixedList, public XChatListener
{
public:
    struct FriendOrInviteEntry : BaseEntry
    {
        enum eKind
        {
            KIND_FRIEND = 0,
            KIND_INVITE = 1,
            KIND_SEARCH = 2,
        };
        enum eSection
        {
            SECTION_FRIENDS = 0,
            SECTION_INVITES = 1,
        };

        /// The section of a header, else the kind of row.
        int kind = KIND_FRIEND;
        /// Of a friend row: the contact's place in the chat's contact list.
        int friendIndex = 0;
        /// Of an invitation row.
        PrebattleInvite::Key inviteKey;
    };

    static constexpr const char* kSearchCellId = "SearchCell";

    SquadInviteList(Pelma::UIList* list, XChatSelection* selection, HangarMainController* mainController,
                    UIHangarMenuController* menuController);
    ~SquadInviteList() override;

    void Refresh() override;
    /// For player event 25, the invitations changed.
    void RefreshInvites() { Refresh(); }
    void OnRosterChange() override { Refresh(); }

    const std::vector<FriendOrInviteEntry>& GetEntries() const { return entries; }

protected:
    void HandleCellSelection(const BaseEntry& entry, int index) override;
    int EntriesCount() const override { return static_cast<int>(entries.size()); }
    void SetupCell(Pelma::UIControl* cell, const BaseEntry& entry) override;
    const BaseEntry& GetEntryAt(int index) const override { return entries[index]; }
    std::string GetCellId(const BaseEntry& entry) const override;
    Pelma::UIControl* GetCellProto(const BaseEntry& entry) const override;

private:
    void SetupFriendCell(Pelma::UIControl* cell, const FriendOrInviteEntry& entry) const;
    void SetupInviteCell(Pelma::UIControl* cell, const FriendOrInviteEntry& entry) const;

    std::vector<FriendOrInviteEntry> entries;
    Pelma::RefPtr<SquadInviteDialog> inviteDialog;
    Pelma::RefPtr<Pelma::UIControl> searchCellProto;
    HangarMainController* mainController;
    Pelma::RefPtr<UIHangarMenuController> menuController;
};
