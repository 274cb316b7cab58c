#pragma once

#include "Classes/ExternalChat/UI/XChatMixedList.h"

#include <string>
#include <vector>

struct ChatResponse_FindUsers;

class XChatSearchListDelegate
{
public:
    virtual void OnSearchListCellSelected(std::wstring nick, std::string jid) = 0;
    virtual void OnSearchListCellButtonClick(std::wstring nick, std::string jid, XChatMixedList::eButtons buttons) = 0;

protected:
    ~XChatSearchListDelegate() = default;
};

/// The players that a search found, in the order of the server's answer, without the player himself.
class XChatSearchList final : public XChatMixedList
{
public:
    struct XChatSearchEntry : BaseEntry
    {
        bool clicked = false;
        std::int64_t accountId = 0;
        std::wstring nickname;
    };

    XChatSearchList(Pelma::UIList* list, XChatSelection* selection);

    void SetDelegate(XChatSearchListDelegate* newDelegate) { panel = newDelegate; }
    void ParseResponse(const ChatResponse_FindUsers* response);
    void Clear();
    void Refresh() override;

    bool IsEmpty() const { return entries.empty(); }
    std::int64_t GetSelectedUserId() const;
    /// Empty when there is no result, or none is selected.
    std::wstring GetSelectedNickName() const;
    /// Whether the selected result had been opened before; `mark` marks it opened now.
    bool IsSelectedClickedAndMark(bool mark);
    const std::vector<XChatSearchEntry>& GetEntries() const { return entries; }

protected:
    void HandleCellSelection(const BaseEntry& entry, int index) override;
    void HandleCellButton(std::uint8_t buttons, const BaseEntry& entry, int index) override;
    int EntriesCount() const override { return static_cast<int>(entries.size()); }
    void SetupCell(Pelma::UIControl* cell, const BaseEntry& entry) override;
    const BaseEntry& GetEntryAt(int index) const override { return entries[index]; }

private:
    const XChatSearchEntry* GetSelected() const;

    std::vector<XChatSearchEntry> entries;
    XChatSearchListDelegate* panel = nullptr;
};
