#pragma once

#include "Engine/Core/Base/BaseObject.h"

#include <cstdint>
#include <deque>
#include <string>

/// One conversation's messages, oldest first, at most `capacity` of them. Kept in memory only.
class XChatMessagesStorage final : public Pelma::BaseObject
{
public:
    /// One message as the chat shows it.
    struct CellDataItem
    {
        enum eType : int
        {
            TYPE_CHAT = 0,
            TYPE_SYSTEM = 1,
            TYPE_WARNING = 2,
        };

        /// Stores the text with links to other sites censored.
        void SetMsg(const std::string& text);
        /// The text to show: with obscene words censored for the current realm while the player's filter is on.
        /// The censored text is made once per realm and kept.
        const std::string& Msg() const;
        /// Also fills `timeText`, as local "%H:%M".
        void SetTimeStamp(std::int64_t unixSeconds);

        std::string from; ///< the sender's nickname; empty for system lines
        std::string msg;
        mutable std::string filteredMsg;
        mutable std::string filterRealm;
        mutable bool filterFilled = false; ///< `filteredMsg` has been made, for `filterRealm`
        std::int64_t timeStamp = 0;
        std::wstring timeText;
        float height = 0.0f;
        bool needsMeasure = true;
        int type = TYPE_CHAT;
        bool fromModerator = false;
    };

    static constexpr int kCapacity = 200;

    /// In time order; equal stamps keep the order of arrival. The oldest goes when more than `capacity` are held.
    void AddItem(const CellDataItem& item);
    void CalcTotalHeight();

    std::deque<CellDataItem> items;
    bool needsMeasure = false;
    float totalHeight = 0.0f;
    int capacity = kCapacity;
};

/// One conversation, with a room or a contact, and its count of unread messages. Copies share the store.
class XChatSessionStorage
{
public:
    enum eChatVariant : int
    {
        VARIANT_ROOM = 0,
        VARIANT_CONTACT = 1,
    };

    class Listener
    {
    public:
        virtual void OnUnreadCountClear(const std::string& id, int count) = 0;
        virtual void OnNewUnreadMessage(const std::string& id) = 0;

    protected:
        ~Listener() = default;
    };

    XChatSessionStorage(eChatVariant variant, const std::string& id, Listener* listener);

    void AddItem(const XChatMessagesStorage::CellDataItem& item, bool unread);
    void ClearUnreadCount();

    eChatVariant GetVariant() const { return variant; }
    const std::string& GetId() const { return id; }
    int GetUnreadCount() const { return unreadCount; }
    XChatMessagesStorage* GetStorage() const { return storage.Get(); }

private:
    eChatVariant variant;
    int unreadCount = 0;
    std::string id;
    Pelma::RefPtr<XChatMessagesStorage> storage;
    Listener* listener;
};
