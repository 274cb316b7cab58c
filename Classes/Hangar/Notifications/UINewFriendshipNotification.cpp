/*
 * Shows a friend request under the asker's name and turns the taps into an answer through the chat
 * session. Setup takes the key from the notification and keeps it for the tap handlers, which do
 * nothing while it is empty; OnClosed empties it again. The name is itself a tappable label inside
 * the formatted line and leads to the chat screen.
 */
#include "Classes/Hangar/Notifications/UINewFriendshipNotification.h"

#include "Classes/ExternalChat/ExternalChatScreen.h"
#include "Classes/ExternalChat/Logic/XChatInstance.h"
#include "Classes/ExternalChat/XChatService.h"
#include "Classes/Framework/Screens/Screens.h"
#include "Classes/Hangar/Format/UITarvoFormat.h"
#include "Classes/Hangar/Notifications/HangarNotification.h"
#include "Classes/ScreenId.h"
#include "Classes/Utils/Text/StringFormat.h"
#include "Engine/Core/Base/ObjectRegistrator.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/Core/Strings/UTF8Utils.h"

using namespace Pelma;

PELMA_REGISTER_CLASS(UINewFriendshipNotification);

namespace
{
constexpr int kNameFontSize = 21;
}

void UINewFriendshipNotification::LoadFromYamlNodeCompleted()
{
    OnButton("AcceptButton", {this, &UINewFriendshipNotification::OnAcceptButton});
    OnButton("DeclineButton", {this, &UINewFriendshipNotification::OnDeclineButton});
}

void UINewFriendshipNotification::CopyDataFrom(UIControl* source)
{
    UIHangarTextNotification::CopyDataFrom(source);
    // The handlers are bound to this object, so a copy has to bind its own buttons once the base
    // has done its copying.
    LoadFromYamlNodeCompleted();
}

int UINewFriendshipNotification::Setup(HangarNotification* notification)
{
    ClearContent();
    // With the chat screen already open the request is consumed without a panel, before the key is
    // taken.
    if (Screens::GetCurrentId() == SCREEN_EXTERNAL_CHAT)
    {
        return SETUP_CONSUMED;
    }
    key = static_cast<NewFriendshipNotification*>(notification)->GetKey();
    // The raw key stands in for the name when there is no session, no roster entry or an empty
    // name in it.
    std::string shown = key;
    if (XChatInstance* chat = XChatService::Session())
    {
        if (const XChatInstance::LocalRosterItem* entry = chat->FindRosterItem(key); entry && !entry->name.empty())
        {
            shown = entry->name;
        }
    }
    const std::wstring name = UTF8Utils::EncodeToWideString(shown);
    UIControl* content = Content();
    std::wstring text = LocalizedString("HANGAR_NOTIFICATION_FRIENDSHIP");
    RefPtr<UIControl> line = UITarvoFormat(text, "userName:Label", name, kNameFontSize, true);
    if (line && content && line->GetSize().x > content->GetSize().x)
    {
        // The name on a line of its own.
        const std::wstring placeholder = L"%(userName)";
        // "%(userName) text" becomes "%(userName)\n text" before the line is built again. A
        // translation without the placeholder stays as it was.
        if (const std::size_t at = text.find(placeholder); at != std::wstring::npos)
        {
            text.insert(at + placeholder.size(), L"\n");
        }
        line = UITarvoFormat(text, "userName:Label", name, kNameFontSize, true);
    }
    // The panel still shows without its text, so the request can be answered.
    if (!line || !content)
    {
        return SETUP_SHOW;
    }
    if (UIControl* userName = line->FindByName("userName"))
    {
        userName->SetInputEnabled(true);
        userName->AddEvent(EVENT_TOUCH_UP_INSIDE, {this, &UINewFriendshipNotification::OnUserName});
    }
    line->SetPosition({0.0f, (content->GetSize().y - line->GetSize().y) / 2});
    content->AddControl(line.Get());
    return SETUP_SHOW;
}

void UINewFriendshipNotification::OnClosed()
{
    key.clear();
    ClearContent();
}

void UINewFriendshipNotification::OnAcceptButton()
{
    if (key.empty())
    {
        return;
    }
    if (XChatInstance* chat = XChatService::Session())
    {
        chat->AcceptFriendship(key, true);
    }
    Close();
}

void UINewFriendshipNotification::OnDeclineButton()
{
    if (key.empty())
    {
        return;
    }
    if (XChatInstance* chat = XChatService::Session())
    {
        chat->DenyFriendship(key);
    }
    Close();
}

void UINewFriendshipNotification::OnUserName()
{
    if (key.empty() || Screens::GetCurrentId() == SCREEN_EXTERNAL_CHAT)
    {
        return;
    }
    // The key has to be used before Close, because OnClosed empties it.
    ExternalChatScreen::OpenOn(key);
    Close();
}
