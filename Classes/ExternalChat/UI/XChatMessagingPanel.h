#pragma once

#include "Classes/ExternalChat/Logic/XChatMessagesList.h"
#include "Classes/ExternalChat/Logic/XChatMessagesStorage.h"
#include "Classes/ExternalChat/UI/MessagingPanelStorageProvider.h"
#include "Classes/ExternalChat/UI/XChatCooldown.h"
#include "Engine/Core/Base/Message.h"

#include <memory>
#include <string>

namespace Pelma
{
class Font;
class UIControl;
class UITextField;
} // namespace Pelma

/// The conversation area: the messages of the chosen conversation and the input bar below them. What is typed goes,
/// cleaned, to the chat view for sending, unless the cooldown holds it back.
class XChatMessagingPanel
{
public:
    /// The most messages that the panel's own store, shown while no conversation is bound, keeps.
    static constexpr int kDefaultCapacity = 200;
    static constexpr int kMaxMessageLength = 512;
    static constexpr float kInputFontSize = 24;

    XChatMessagingPanel(Pelma::UIControl* root, MessagingPanelStorageProvider* provider,
                        XChatMessagesList::Listener* listener);
    ~XChatMessagingPanel();
    XChatMessagingPanel(const XChatMessagingPanel&) = delete;
    XChatMessagingPanel& operator=(const XChatMessagingPanel&) = delete;

    void SetStorage(XChatMessagesStorage* storage, const std::string& jid,
                    MessagingPanelStorageProvider::eMessagingType type);
    /// The conversation's own store is bound later, with the first message or a refresh.
    void SetUninitStorage(const std::string& jid, MessagingPanelStorageProvider::eMessagingType type);
    void SetDefaultStorage();
    void Refresh();
    void PostMessage(const XChatMessagesStorage::CellDataItem& item, bool clearInput);
    void ClearInput();
    void ClearShowLast();
    void ShowInput(bool show);
    void EnableMsgInput();
    void DisableMsgInput() {}
    void ScrollToLast();

    const std::string& GetJid() const { return jid; }
    MessagingPanelStorageProvider::eMessagingType GetMessagingType() const { return type; }
    bool ShowsDefaultStorage() const { return shown == defaultStorage.Get(); }
    /// The store of the conversation shown, or the panel's own.
    XChatMessagesStorage* GetShownStorage() const { return shown; }
    Pelma::UITextField* GetInputField() const { return inputField; }
    XChatMessagesList* GetMessagesList() const { return messages.get(); }
    XChatCooldown& GetCooldown() { return cooldown; }

    // The chat view forwards the input field's callbacks.
    void TextFieldShouldReturn(Pelma::UITextField* field);
    bool TextFieldKeyPressed(Pelma::UITextField* field, int location, int length, const std::wstring& replacement);

    /// Keeps the characters that the font can draw.
    static std::string FilterStringForFont(const std::string& text, const Pelma::Font* font);
    static void TrimWhitespace(std::string& text);

private:
    void Bind(XChatMessagesStorage* storage);

    MessagingPanelStorageProvider* provider;
    std::unique_ptr<XChatMessagesList> messages;
    Pelma::UITextField* inputField;
    Pelma::UIControl* hint;
    Pelma::RefPtr<XChatMessagesStorage> defaultStorage;
    XChatMessagesStorage* shown = nullptr;
    Pelma::RefPtr<Pelma::UIControl> bottomBar;
    Pelma::UIControl* bottomBarParent;
    XChatCooldown cooldown;
    std::string jid;
    MessagingPanelStorageProvider::eMessagingType type = MessagingPanelStorageProvider::MESSAGING_NONE;
    Pelma::Message focusMessage;
};
