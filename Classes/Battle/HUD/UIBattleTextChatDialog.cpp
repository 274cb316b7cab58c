/*
 * Runs the battle chat's entry dialog: it takes a line of text, cuts it to what the kill feed can
 * show, and sends it to the team, common or squad channel. The text field reports key presses and
 * changes to the dialog, which switches the send buttons by whether a message is left once
 * trailing spaces are dropped. Sending goes through SendTextFieldContentsToChannel, from a button
 * or from the return key, and empties the field for the next message. The sendDisabled flag is
 * shared by the buttons and the return key, while hidden keeps a close from running twice.
 */
#include "Classes/Battle/HUD/UIBattleTextChatDialog.h"

#include "Classes/Battle/Logic/GameLogicFacade.h"
#include "Classes/Battle/Notifications/UIBattleNotifications.h"
#include "Classes/Chat/ClientChat.h"
#include "Classes/Framework/Sound/UISounds.h"
#include "Classes/Utils/UIHelpers.h"
#include "Engine/Core/Strings/UTF8Utils.h"
#include "Engine/UI/Controls/UITextField.h"
#include "Engine/UI/Layout/UIYamlLoader.h"
#include "Engine/UI/UIControlSystem.h"

namespace
{
constexpr char LAYOUT[] = "ChatDialog.yaml";
// The position in this list is the button's index, so the order has to match the BUTTON_SEND
// constants used with GetButton.
constexpr const char* BUTTON_NAMES[UIBattleTextChatDialog::BUTTON_COUNT] = {"sendTeam", "sendAll", "sendSquad"};

/// Trailing spaces count neither toward the fit nor toward a message.
std::wstring WithoutTrailingSpaces(std::wstring text)
{
    const std::size_t end = text.find_last_not_of(L' ');
    // Text of nothing but spaces has no last letter to find and is erased from 0, which leaves it
    // empty; "hi  " is erased from 2 and gives "hi".
    text.erase(end == std::wstring::npos ? 0 : end + 1);
    return text;
}

void PlaySound(void (UISounds::*play)(Pelma::BaseObject*, void*, void*))
{
    if (UISounds* sounds = UISounds::Instance())
    {
        (sounds->*play)(nullptr, nullptr, nullptr);
    }
}
} // namespace

UIBattleTextChatDialog::UIBattleTextChatDialog(UIBattleNotifications* killFeed)
    : DraggableModalDialog(Pelma::UIControlSystem::GetVirtualScreenRect())
    , killFeed(killFeed)
{
    SetName("UIBattleTextChatDialog");
    // The layout has to be loaded before the panel, the buttons and the text field are looked up
    // by name. The panel and the field may be missing, so later uses check them for null.
    Pelma::UIYamlLoader::Load(this, GetPathToUIYaml(LAYOUT));
    AddEvent(EVENT_TOUCH_UP_INSIDE, {this, &UIBattleTextChatDialog::OnClose});
    SetFocusEnabled(false);
    panel = FindByName("chatDialog");
    if (panel != nullptr)
    {
        panel->SetFocusEnabled(false);
    }
    SetButtonsCount(BUTTON_COUNT);
    for (int i = 0; i < BUTTON_COUNT; ++i)
    {
        InitButton(i, BUTTON_NAMES[i]);
        if (UIControl* button = GetButton(i))
        {
            button->SetExclusiveInput(false);
            // If a press took the focus from the text field and the keyboard went with it,
            // OnKeyboardHidden would close the dialog.
            button->SetFocusEnabled(false);
        }
    }
    textField = FindByName<Pelma::UITextField>("chatMessage");
    if (textField != nullptr)
    {
        textField->SetDelegate(this);
        textField->SetMaxLength(kMaxLength);
    }
    EnableButtons(true);
}

UIBattleTextChatDialog::~UIBattleTextChatDialog()
{
    if (textField != nullptr)
    {
        // The field holds a pointer to this dialog as its delegate, which must not outlast the
        // dialog.
        textField->SetDelegate(nullptr);
    }
}

void UIBattleTextChatDialog::HookButton(int index)
{
    SetButtonMessage(index, {this, &UIBattleTextChatDialog::OnButtonPressed});
}

void UIBattleTextChatDialog::EnableButtons(bool messageEmpty)
{
    sendDisabled = messageEmpty;
    for (const int index : {BUTTON_SEND_TEAM, BUTTON_SEND_ALL})
    {
        if (UIControl* button = GetButton(index))
        {
            button->SetDisabled(messageEmpty);
        }
    }
    if (UIControl* squad = GetButton(BUTTON_SEND_SQUAD))
    {
        // The squad button needs both a message and a squad channel, so it can stay disabled while
        // the other two are enabled.
        squad->SetDisabled(messageEmpty || !squadChannelAvailable);
    }
}

void UIBattleTextChatDialog::Show(UIControl* parent)
{
    if (panel != nullptr)
    {
        // Puts the panel's lower edge on the bottom of the dialog. A position refers to the pivot,
        // so the pivot's offset is added: with a height of 768, a panel of 100 and a pivot at 50,
        // y is 718.
        panel->SetPosition({panel->GetPosition().x, GetSize().y - panel->GetSize().y + panel->GetPivotPoint().y});
    }
    DraggableModalDialog::Show(parent);
    RefreshSquadChannel();
    if (textField != nullptr)
    {
        Pelma::UIControlSystem::Instance()->SetFocusedControl(textField);
    }
    hidden = false;
}

void UIBattleTextChatDialog::Hide()
{
    // Set before the base class hides the dialog, so that a keyboard report arriving during that
    // call finds it already hidden and CloseWithSound returns without a second close or sound.
    hidden = true;
    DraggableModalDialog::Hide();
}

void UIBattleTextChatDialog::OnKeyboardShown(const Pelma::Rect& keyboardRect)
{
    if (panel != nullptr)
    {
        // Same sum as in Show, with the keyboard's top edge in place of the bottom of the dialog.
        panel->SetPosition({panel->GetPosition().x, keyboardRect.y - panel->GetSize().y + panel->GetPivotPoint().y});
    }
}

void UIBattleTextChatDialog::OnKeyboardHidden()
{
    CloseWithSound();
}

void UIBattleTextChatDialog::OnClose(Pelma::BaseObject* /*caller*/, void* /*userData*/, void* /*callerData*/)
{
    CloseWithSound();
}

void UIBattleTextChatDialog::CloseWithSound()
{
    if (hidden)
    {
        return;
    }
    Hide();
    PlaySound(&UISounds::PlayButtonClose);
}

void UIBattleTextChatDialog::OnGameLogicComes()
{
    RefreshSquadChannel();
}

void UIBattleTextChatDialog::RefreshSquadChannel()
{
    // The channels come once the battle is loaded, which may be after the game logic.
    ClientChat* chat = gameLogic != nullptr ? gameLogic->GetChat() : nullptr;
    squadChannelAvailable = chat != nullptr && chat->channels.GetChannelByID(chat->channels.GetSquadChannelId());
    // Passes the present flag back in, so the squad button follows the channel while the state of
    // the message stays as it was.
    EnableButtons(sendDisabled);
}

// Shortens the insertion from its end until the resulting line fits the kill feed. If the field
// holds "hell", "o dear" is typed and "hello d" is the longest fit, the replacement becomes "o d".
// An empty insertion passes without a fit test, so deleting works even in a line that is too long.
// Without a kill feed no insertion fits.
bool UIBattleTextChatDialog::TextFieldKeyPressed(Pelma::UITextField* field, int location, int length,
                                                 std::wstring& replacement)
{
    std::wstring tried = replacement;
    std::wstring message;
    while (true)
    {
        message = WithoutTrailingSpaces(field->GetAppliedChanges(location, length, tried));
        if (tried.empty() || (killFeed && killFeed->DoesTextFitAsAction(message)))
        {
            break;
        }
        tried.pop_back();
    }
    EnableButtons(message.empty());
    // This test comes before the one for empty text: a deletion arrives with an empty replacement
    // and must be accepted, whereas an insertion cut down to nothing is refused.
    if (tried == replacement)
    {
        return true;
    }
    if (tried.empty())
    {
        return false;
    }
    replacement = tried;
    return true;
}

void UIBattleTextChatDialog::TextFieldOnTextChanged(Pelma::UITextField* /*field*/, const std::wstring& newText,
                                                    const std::wstring& /*oldText*/)
{
    // Spaces alone are no message here either, whichever of the two reports comes last.
    EnableButtons(WithoutTrailingSpaces(newText).empty());
}

void UIBattleTextChatDialog::TextFieldShouldReturn(Pelma::UITextField* /*field*/)
{
    const ClientChat* chat = gameLogic != nullptr ? gameLogic->GetChat() : nullptr;
    // The return key does not go through the buttons, so their disabled state has to be checked
    // here; with nothing to send there is no sound either.
    if (sendDisabled || chat == nullptr)
    {
        return;
    }
    SendTextFieldContentsToChannel(chat->channels.GetTeamChannelId());
    PlaySound(&UISounds::PlayButtonOk);
}

void UIBattleTextChatDialog::OnButtonPressed(Pelma::BaseObject* caller, void* /*userData*/, void* /*callerData*/)
{
    if (const ClientChat* chat = gameLogic != nullptr ? gameLogic->GetChat() : nullptr)
    {
        const ChatChannels& channels = chat->channels;
        if (caller == GetButton(BUTTON_SEND_TEAM))
        {
            SendTextFieldContentsToChannel(channels.GetTeamChannelId());
        }
        else if (caller == GetButton(BUTTON_SEND_ALL))
        {
            SendTextFieldContentsToChannel(channels.GetCommonChannelId());
        }
        else if (caller == GetButton(BUTTON_SEND_SQUAD))
        {
            SendTextFieldContentsToChannel(channels.GetSquadChannelId());
        }
    }
    PlaySound(&UISounds::PlayButtonOk);
}

void UIBattleTextChatDialog::SendTextFieldContentsToChannel(int channelId)
{
    if (textField == nullptr)
    {
        return;
    }
    // The text is copied out before the field is cleared, as the broadcast comes after.
    const std::string text = Pelma::UTF8Utils::EncodeToUTF8(textField->GetText());
    textField->SetText(L"");
    if (ClientChat* chat = gameLogic != nullptr ? gameLogic->GetChat() : nullptr)
    {
        chat->Broadcast(channelId, text);
    }
    // The field is empty now, so the buttons are disabled here without relying on a report from
    // the field about the change made in code.
    EnableButtons(true);
}
