/*
 * Ties the chat's message list, its input field and the bottom bar to one conversation at a time,
 * held as a store, a jid and a messaging type. Binding points both the list and the shown pointer
 * at the same store; with no real store to show, the panel's own default store stands in. The
 * provider swaps in the real store when a refresh or a first message asks for it. Typed text
 * passes the cooldown, the font filter and the trimming before it goes to the provider, and
 * posting a message is a separate call.
 */
#include "Classes/ExternalChat/UI/XChatMessagingPanel.h"

#include "Classes/Framework/Sound/UISounds.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Classes/Utils/Text/UnicodeUtils.h"
#include "Engine/Core/Base/Logger.h"
#include "Engine/Render/Text/Font.h"
#include "Engine/UI/Controls/UITextField.h"

#include <cctype>

using namespace Pelma;

XChatMessagingPanel::XChatMessagingPanel(UIControl* root, MessagingPanelStorageProvider* provider,
                                         XChatMessagesList::Listener* listener)
    : provider(provider)
    , defaultStorage(MakeRef<XChatMessagesStorage>())
{
    // The capacity is set before the store is bound, so the list never sees the default store
    // without its limit. Binding in turn needs the list to exist already.
    defaultStorage->capacity = kDefaultCapacity;
    const ControlBinder ui(root);
    messages = std::make_unique<XChatMessagesList>(ui.Get("chatBg"));
    messages->SetListener(listener);
    Bind(defaultStorage.Get());

    inputField = ui.Get<UITextField>("chatMsg");
    inputField->SetDelegate(provider);
    inputField->SetFontSize(kInputFontSize);
    inputField->SetMaxLength(kMaxMessageLength);
    inputField->SetReturnKeyType(UITextField::RETURN_KEY_SEND);

    hint = ui.Get("enterMsgHint");
    hint->SetInputEnabled(false);
    focusMessage = Message(inputField, [this] {
        hint->SetVisible(false);
        UISounds::Instance()->PlayButtonChoose();
    });
    inputField->AddEvent(UIControl::EVENT_FOCUS_SET, focusMessage);

    bottomBar = ui.Get("bottomBar");
    bottomBarParent = bottomBar->GetParent();
}

// The focus message captures this object, so it must be removed before the panel goes. The
// delegate is cleared only while it is still this panel's provider, which leaves a delegate set by
// someone else in place.
XChatMessagingPanel::~XChatMessagingPanel()
{
    inputField->RemoveEvent(UIControl::EVENT_FOCUS_SET, focusMessage);
    if (inputField->GetDelegate() == provider)
    {
        inputField->SetDelegate(nullptr);
    }
}

void XChatMessagingPanel::Bind(XChatMessagesStorage* storage)
{
    shown = storage;
    messages->SetStorage(storage);
}

// Binding comes first because clearing the input also scrolls to the last message, which has to be
// that of the new store.
void XChatMessagingPanel::SetStorage(XChatMessagesStorage* storage, const std::string& newJid,
                                     MessagingPanelStorageProvider::eMessagingType newType)
{
    Bind(storage);
    jid = newJid;
    type = newType;
    ClearInput();
}

// Remembers the jid and type while the default store is shown; that pair is what later lets a post
// or a refresh fetch the real store. Text already typed stays in the field.
void XChatMessagingPanel::SetUninitStorage(const std::string& newJid,
                                           MessagingPanelStorageProvider::eMessagingType newType)
{
    Bind(defaultStorage.Get());
    jid = newJid;
    type = newType;
}

void XChatMessagingPanel::SetDefaultStorage()
{
    Bind(defaultStorage.Get());
    type = MessagingPanelStorageProvider::MESSAGING_NONE;
    jid.clear();
}

void XChatMessagingPanel::Refresh()
{
    if (type != MessagingPanelStorageProvider::MESSAGING_NONE)
    {
        provider->SetupRealStorageForMsgPanel(this, jid, type);
    }
}

void XChatMessagingPanel::PostMessage(const XChatMessagesStorage::CellDataItem& item, bool clearInput)
{
    // A conversation opened before its store existed gets the store with its first message.
    if (ShowsDefaultStorage() && type != MessagingPanelStorageProvider::MESSAGING_NONE)
    {
        provider->SetupRealStorageForMsgPanel(this, jid, type);
    }
    messages->PostMessage(item);
    if (clearInput)
    {
        ClearInput();
    }
}

void XChatMessagingPanel::ClearInput()
{
    ScrollToLast();
    inputField->SetText({});
    hint->SetVisible(true);
}

// Unlike ClearInput, leaves the hint as it was.
void XChatMessagingPanel::ClearShowLast()
{
    inputField->SetText({});
    ScrollToLast();
}

void XChatMessagingPanel::ScrollToLast()
{
    messages->ShowLastItem();
}

// The bar is hidden by detaching it, and the panel's own reference keeps it alive meanwhile.
// Showing a bar that is still attached does nothing, so repeated calls are harmless.
void XChatMessagingPanel::ShowInput(bool show)
{
    if (!show)
    {
        bottomBar->RemoveFromParent();
        return;
    }
    if (!bottomBar->GetParent() && bottomBarParent)
    {
        bottomBarParent->AddControl(bottomBar.Get());
        bottomBarParent->ApplyAlignSettingsForChildren();
    }
}

void XChatMessagingPanel::EnableMsgInput()
{
    if (inputField && !bottomBar->GetParent())
    {
        ShowInput(true);
    }
}

void XChatMessagingPanel::TextFieldShouldReturn(UITextField* field)
{
    // The cooldown is asked only about this panel's own field, since the field test comes first.
    if (field != inputField || !cooldown.AllowPost())
    {
        return;
    }
    std::string text =
        FilterStringForFont(UnicodeUtils::UTF8FromWideString(inputField->GetText()), messages->GetFont());
    Logger::Debug("XChatMessagingPanel::TextFieldShouldReturn %s", text);
    // Trimming follows the font filter because a dropped character can leave a space at the edge:
    // an undrawable symbol before " hi" leaves " hi", which then becomes "hi".
    TrimWhitespace(text);
    provider->SendText(text, jid, type);
}

bool XChatMessagingPanel::TextFieldKeyPressed(UITextField* field, int /*location*/, int /*length*/,
                                              const std::wstring& /*replacement*/)
{
    if (field == inputField)
    {
        hint->SetVisible(false);
    }
    return true;
}

// Walks the UTF-8 text by byte offset, one code point at a time. With a font that lacks a two-byte
// letter between "a" and "b", the offsets are 0, 1 and 3, and "ab" is kept. Without a font the
// text is returned unchanged.
std::string XChatMessagingPanel::FilterStringForFont(const std::string& text, const Font* font)
{
    if (!font)
    {
        return text;
    }
    std::string kept;
    for (std::int32_t offset = 0; offset < static_cast<std::int32_t>(text.size());)
    {
        const auto [length, codePoint] = UnicodeUtils::CodePointAt(text, offset);
        // A length of zero would loop forever, and one past the end would mean a cut-off
        // character; either ends the walk with what was kept so far.
        if (length <= 0 || offset + length > static_cast<std::int32_t>(text.size()))
        {
            break;
        }
        if (font->IsCharAvaliable(static_cast<wchar_t>(codePoint)))
        {
            kept.append(text, static_cast<std::size_t>(offset), static_cast<std::size_t>(length));
        }
        offset += length;
    }
    return kept;
}

void XChatMessagingPanel::TrimWhitespace(std::string& text)
{
    // The cast is needed because isspace is undefined for negative values, which bytes of
    // non-ASCII UTF-8 are where char is signed.
    const auto isSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    std::size_t begin = 0;
    while (begin < text.size() && isSpace(text[begin]))
    {
        ++begin;
    }
    std::size_t end = text.size();
    // Stopping at begin makes an all-blank text empty. For " hi  " begin is 1 and end is 3, so two
    // characters remain.
    while (end > begin && isSpace(text[end - 1]))
    {
        --end;
    }
    text = text.substr(begin, end - begin);
}
