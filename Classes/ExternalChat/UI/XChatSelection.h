#pragma once

#include <array>

/// What is selected in each of the chat's lists, and which contacts the contact list shows. The chat screen owns it,
/// so a selection outlives the views and the switches between phone pages and between list kinds.
struct XChatSelection
{
    enum eListType
    {
        LIST_CONTACTS_ROOMS = 0,
        LIST_BLOCKED = 1,
        LIST_SEARCH_RESULTS = 3,
        LIST_SQUAD_INVITES = 4,
        LIST_TYPE_COUNT = 5,
    };

    static constexpr int kNone = -1;

    int GetSelectedIndex(eListType type) const { return selectedIndices[type]; }
    void SetSelectedIndex(eListType type, int index) { selectedIndices[type] = index; }
    eListType GetContactListType() const { return contactListType; }
    void SetContactListType(eListType type) { contactListType = type; }

private:
    std::array<int, LIST_TYPE_COUNT> selectedIndices{kNone, kNone, kNone, kNone, kNone};
    eListType contactListType = LIST_CONTACTS_ROOMS;
};
