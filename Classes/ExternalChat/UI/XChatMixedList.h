#pragma once

#include "Classes/ExternalChat/Logic/XChatInstance.h"
#include "Classes/ExternalChat/UI/XChatSelection.h"
#include "Engine/UI/Controls/UIListDelegate.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Pelma
{
class UIControl;
class UIList;
} // namespace Pelma

/// The base of the chat's sectioned lists: rows that are section headers or items, one cell prototype for each, a
/// row of action buttons on items, and a selection kept in the shared XChatSelection.
class XChatMixedList : public Pelma::UIListDelegate
{
public:
    /// Action buttons of an item row, as flags; also what a button press reports.
    enum eButtons : std::uint8_t
    {
        BUTTON_INFO = 1,
        BUTTON_ADD = 2,
        BUTTON_REMOVE = 4,
    };

    struct BaseEntry
    {
        virtual ~BaseEntry() = default;
        virtual bool IsHeader() const { return header; }

        bool header = false;
        bool bottomDivider = false;
        bool selected = false;
    };

    // Frames of the contact cell's "userIcon" and "iconOnline".
    static constexpr int kIconFriend = 20;
    static constexpr int kIconStranger = 21;
    static constexpr int kIconRoom = 22;
    static constexpr int kOnlineFrame = 0;
    static constexpr int kOfflineFrame = 1;

    static constexpr const char* kHeaderCellId = "HeaderCell";
    static constexpr const char* kContactCellId = "ContactCell";
    /// The item cell of every chat list.
    static constexpr const char* kContactCellLayout = "XChatContactCell.yaml";

    XChatMixedList(Pelma::UIList* list, const std::string& headerLayout, XChatSelection* selection,
                   XChatSelection::eListType type);
    ~XChatMixedList() override;

    int ElementsCount(Pelma::UIList* list) override;
    Pelma::RefPtr<Pelma::UIListCell> CellAtIndex(Pelma::UIList* list, int index) override;
    int CellWidth(Pelma::UIList* list, int index) override;
    int CellHeight(Pelma::UIList* list, int index) override;
    void OnCellSelected(Pelma::UIList* list, Pelma::UIListCell* cell) override;

    /// Has the list ask for its rows again.
    virtual void Refresh();
    /// Stores the index, or none when it is out of range, and refreshes.
    void SetSelectedByIndex(int index);
    int GetSelectedIndex() const;
    void SetHideSelection(bool hide) { hideSelection = hide; }
    /// Puts the scroll bar at the right edge of `reference`.
    void FixVertScrollBar(Pelma::UIControl* reference);
    /// Cells, and their backgrounds, stretch over the list's width.
    void ExpandAlignment();
    /// The online dot of a contact: 1 online, 2 offline; hidden for 0, no mutual friend.
    static void ShowOnlineStatus(Pelma::UIControl* icon, XChatInstance::eOnlineStatus status);
    /// Shows the buttons that `flags` name, right-aligned in that order: remove, add, info.
    static void SetupButtons(std::uint8_t flags, Pelma::UIControl* buttons);

    Pelma::UIList* GetList() const { return list; }
    XChatSelection::eListType GetListType() const { return listType; }

protected:
    virtual void HandleCellSelection(const BaseEntry& entry, int index) = 0;
    virtual void HandleCellButton(std::uint8_t /*buttons*/, const BaseEntry& /*entry*/, int /*index*/) {}
    virtual int EntriesCount() const = 0;
    virtual void SetupCell(Pelma::UIControl* cell, const BaseEntry& entry) = 0;
    virtual const BaseEntry& GetEntryAt(int index) const = 0;
    /// Keeps a selection that is an item; otherwise selects the first item, if any.
    virtual void EnsureCorrectSelection();
    virtual std::string GetCellId(const BaseEntry& entry) const;
    virtual Pelma::UIControl* GetCellProto(const BaseEntry& entry) const;

    void SetListType(XChatSelection::eListType type) { listType = type; }
    bool IsSelectionHidden() const { return hideSelection; }
    XChatSelection* GetSelection() const { return selection; }
    /// The first control of the layout, detached, that cells are cloned from.
    static Pelma::RefPtr<Pelma::UIControl> LoadPrototype(const std::string& layout);

private:
    void BindButtons(Pelma::UIControl* cell, int index);
    void OnButton(Pelma::BaseObject* caller, void* userData, void* callerData);

    XChatSelection* selection;
    XChatSelection::eListType listType;
    bool hideSelection = false;
    Pelma::UIList* list;
    Pelma::RefPtr<Pelma::UIControl> itemProto;
    Pelma::RefPtr<Pelma::UIControl> headerProto;
    std::vector<Pelma::RefPtr<Pelma::UIListCell>> madeCells;
};
