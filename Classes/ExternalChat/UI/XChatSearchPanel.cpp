/*
 * Runs a player search from the typed name to the listed results. StartSearch sends the name
 * through the client chat and enters the searching state; the answer arrives later in
 * OnFriendsFound or OnFriendsSearchError, which fill or empty the list and choose the next state.
 * Each change of state is followed by UpdateSearchStatus, which sets the spinner, the status line
 * and the empty hint from it and then tells the delegate. Subscriptions and control events made in
 * the constructor point at this panel, so the destructor has to take them all back.
 */
#include "Classes/ExternalChat/UI/XChatSearchPanel.h"

#include "Classes/Chat/ChatResponses.h"
#include "Classes/Chat/ClientChat.h"
#include "Classes/ExternalChat/XChatService.h"
#include "Classes/Framework/DeviceKind.h"
#include "Classes/Framework/Sound/UISounds.h"
#include "Classes/Hangar/HangarContext.h"
#include "Classes/SessionContext.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Classes/UICommon/Layout/UIBox.h"
#include "Classes/UICommon/Wait/LoadingControl.h"
#include "Classes/Utils/Text/UnicodeUtils.h"
#include "Engine/Core/Base/Logger.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/UI/Controls/UIList.h"
#include "Engine/UI/Controls/UIStaticText.h"
#include "Engine/UI/Controls/UITextField.h"
#include "Engine/UI/UIControlSystem.h"

using namespace Pelma;

namespace
{
/// The server's answer to a command that was sent again too soon.
constexpr int kCommandInCooldown = 24;

// Idle gets the general hint through the default branch. Searching and results would land there
// too, but UpdateSearchStatus asks for no text in those two states.
const char* StatusKey(XChatSearchPanel::eState state)
{
    switch (state)
    {
    case XChatSearchPanel::STATE_NO_RESULT:
        return "XChatSearchNoResult";
    case XChatSearchPanel::STATE_ERROR:
        return "XChatSearchError";
    case XChatSearchPanel::STATE_COOLDOWN:
        return "XChatSearchCooldown";
    default:
        return "XChatSearchHint";
    }
}
} // namespace

XChatSearchPanel::XChatSearchPanel(UIControl* root, XChatSearchPanelDelegate* delegate, XChatSelection* selection,
                                   HangarContext* context)
    : delegate(delegate)
    , busyIndicator(MakeRef<LoadingControl>())
    , context(context)
{
    const ControlBinder ui(root);
    searchTab = ui.Get("searchTab");
    clearButton = ui.Get("btnClearSearch");
    // Remembered while the button is still in the tree: a detached button has no parent to ask,
    // and TextFieldKeyPressed needs one to put it back.
    clearButtonParent = clearButton->GetParent();
    searchField = ui.Get<UITextField>("searchName");
    nameHint = ControlBinder(searchField).Get("searchNameHint");
    listControl = ui.Get<UIList>("searchList");
    statusLine = ui.Get<UIStaticText>("searchStatusText");
    // This control and the box below are optional, so every use of them copes with null.
    emptyHint = ui.Find("searchEmptyHint");
    verticalBox = ui.Find("searchVertBox");
    if (emptyHint)
    {
        emptyHint->SetVisible(false);
    }

    // Kept in a member because the destructor must hand the same message to RemoveEvent.
    clearMessage = Message(clearButton.Get(), [this] {
        UISounds::Instance()->PlayButtonCancel();
        OnSearchClearBtn();
    });
    clearButton->AddEvent(UIControl::EVENT_TOUCH_UP_INSIDE, clearMessage);
    focusMessage = Message(searchField, [this] {
        nameHint->RemoveFromParent();
        UISounds::Instance()->PlayButtonChoose();
    });
    searchField->AddEvent(UIControl::EVENT_FOCUS_SET, focusMessage);
    searchField->SetDelegate(delegate);
    searchField->SetReturnKeyType(UITextField::RETURN_KEY_SEARCH);
    searchField->SetMaxLength(kMaxNameLength);

    results = std::make_unique<XChatSearchList>(listControl, selection);
    results->SetDelegate(this);
    statusLine->SetMultiline(true);
    clearButton->RemoveFromParent();
    // Needs the results list and the delegate in place. It reaches
    // delegate->UpdateSelectedSearchPerson before this constructor returns, so the delegate must
    // cope with being called while it has no pointer to the panel yet.
    ClearSearch();

    if (ClientChat* chat = context ? context->GetSessionContext()->GetClientChat() : nullptr)
    {
        chat->callbacks.SubscribeChatAction(ChatAction::FIND_USERS, {this, &XChatSearchPanel::OnFriendsFound});
        chat->errorCallbacks.SubscribeChatActionError(ChatAction::FIND_USERS,
                                                      {this, &XChatSearchPanel::OnFriendsSearchError});
        // Errors of a chat command share the handler of search errors, so either kind empties the
        // result list.
        chat->errorCallbacks.SubscribeChatActionError(ChatAction::USER_CHAT_COMMAND,
                                                      {this, &XChatSearchPanel::OnFriendsSearchError});
    }
    selectionSound = GetDeviceKind() == eTarvoDevice::Phone ? SOUND_BUTTON_OPEN : SOUND_BUTTON_CHOOSE;
    if (auto* box = dynamic_cast<UIBox*>(verticalBox))
    {
        box->SetLayoutVisibleOnly(true);
    }
}

XChatSearchPanel::~XChatSearchPanel()
{
    // The same condition as in the constructor: without a context nothing was subscribed. Each
    // action and method pair must match one subscribed there.
    if (ClientChat* chat = context ? context->GetSessionContext()->GetClientChat() : nullptr)
    {
        chat->callbacks.UnsubscribeChatAction(ChatAction::FIND_USERS, {this, &XChatSearchPanel::OnFriendsFound});
        chat->errorCallbacks.UnsubscribeChatActionError(ChatAction::FIND_USERS,
                                                        {this, &XChatSearchPanel::OnFriendsSearchError});
        chat->errorCallbacks.UnsubscribeChatActionError(ChatAction::USER_CHAT_COMMAND,
                                                        {this, &XChatSearchPanel::OnFriendsSearchError});
    }
    // The panel may go while a search is running, with the spinner still shown on the search tab.
    busyIndicator->Hide();
    clearButton->RemoveEvent(UIControl::EVENT_TOUCH_UP_INSIDE, clearMessage);
    searchField->RemoveEvent(UIControl::EVENT_FOCUS_SET, focusMessage);
    // Only the delegate set by this panel is taken off; one that somebody else has put on the
    // field since then stays.
    if (searchField->GetDelegate() == delegate)
    {
        searchField->SetDelegate(nullptr);
    }
}

// An empty name changes nothing, neither the state nor the list. Otherwise the old results stay
// listed under the spinner until an answer replaces or clears them.
void XChatSearchPanel::StartSearch()
{
    const std::wstring& name = searchField->GetText();
    if (name.empty())
    {
        return;
    }
    if (ClientChat* chat = context ? context->GetSessionContext()->GetClientChat() : nullptr)
    {
        chat->FindUsers(UnicodeUtils::UTF8FromWideString(name), UserSearchMode::DEFAULT);
    }
    state = STATE_SEARCHING;
    delegate->OnSearchStart();
    UpdateSearchStatus();
}

void XChatSearchPanel::ClearSearch()
{
    searchField->SetText({});
    // Put back by hand, because otherwise the hint returns only when the field loses focus while
    // empty.
    ShowNameHint();
    results->Clear();
    state = STATE_IDLE;
    UpdateSearchStatus();
    clearButton->RemoveFromParent();
}

void XChatSearchPanel::ShowNameHint()
{
    // The parent tells whether the hint is already in the field, so repeated calls do not add it
    // twice. The panel's own reference keeps the hint alive while it is detached.
    if (!nameHint->GetParent())
    {
        searchField->AddControl(nameHint.Get());
    }
}

void XChatSearchPanel::OnSearchClearBtn()
{
    ClearSearch();
    delegate->OnSearchClearButton();
}

void XChatSearchPanel::OnFriendsFound(BaseObject* /*caller*/, void* /*userData*/, void* response)
{
    // The cast relies on this method being subscribed to FIND_USERS alone. Parsing comes first,
    // since the next state depends on whether the list ends up empty.
    results->ParseResponse(static_cast<const ChatResponse_FindUsers*>(response));
    state = results->IsEmpty() ? STATE_NO_RESULT : STATE_RESULTS;
    UpdateSearchStatus();
    if (!results->IsEmpty())
    {
        listControl->ResetScrollPosition();
    }
}

void XChatSearchPanel::OnFriendsSearchError(BaseObject* /*caller*/, void* /*userData*/, void* response)
{
    Logger::Debug("OnFriendsSearchError");
    results->Clear();
    const auto* error = static_cast<const BaseChatResponse*>(response);
    // An answer of 24 gives STATE_COOLDOWN and its own text; any other code, or no response at
    // all, gives STATE_ERROR.
    state = error && error->actionResponse == kCommandInCooldown ? STATE_COOLDOWN : STATE_ERROR;
    UpdateSearchStatus();
}

void XChatSearchPanel::UpdateSearchStatus()
{
    if (state == STATE_SEARCHING)
    {
        // A second search while one runs keeps the one spinner.
        if (!busyIndicator->IsShown())
        {
            busyIndicator->Show(searchTab.Get());
        }
    }
    else
    {
        busyIndicator->Hide();
    }

    // Idle, no result, error and cooldown show a text. Searching matches neither branch, so the
    // line and the hint stay as they were until the answer comes.
    if (state != STATE_SEARCHING && state != STATE_RESULTS)
    {
        statusLine->SetVisible(true);
        statusLine->SetText(LocalizedString(std::string_view(StatusKey(state))));
        if (emptyHint)
        {
            emptyHint->SetVisible(true);
        }
    }
    else if (state == STATE_RESULTS)
    {
        statusLine->SetVisible(false);
        if (emptyHint)
        {
            emptyHint->SetVisible(false);
        }
        // Closed only when there are players to show; after the other outcomes the keyboard stays,
        // and the name can be changed at once.
        searchField->CloseKeyboard();
    }
    if (auto* box = dynamic_cast<UIBox*>(verticalBox))
    {
        box->Invalidate();
    }
    delegate->UpdateSelectedSearchPerson();
}

bool XChatSearchPanel::IsEmptyOrNoneSelected() const
{
    return results->IsEmpty() || results->GetSelectedIndex() == XChatSelection::kNone;
}

std::string XChatSearchPanel::GetSelectedJID() const
{
    // An empty string means that nobody is selected. The chat view's ConfigureSquadControls hides
    // the squad button on it.
    return IsEmptyOrNoneSelected() ? std::string() : XChatService::DbId2JId(results->GetSelectedUserId(), false);
}

void XChatSearchPanel::Activate()
{
    UIControlSystem::Instance()->SetFocusedControl(searchField);
}

Rect XChatSearchPanel::GetSearchNameRect() const
{
    // The position is that of the pivot, so subtracting the pivot point gives the corner: position
    // (110, 40) with pivot (100, 20) starts the rectangle at (10, 20). The chat view tests taps
    // against it.
    return Rect(searchField->GetPosition() - searchField->GetPivotPoint(), searchField->GetSize());
}

void XChatSearchPanel::FixVertScrollbar()
{
    results->FixVertScrollBar(searchTab.Get());
}

void XChatSearchPanel::OnSearchListCellSelected(std::wstring /*nick*/, std::string /*jid*/)
{
    delegate->OnSearchSelectionClick();
    UISounds::TriggerSound(selectionSound);
}

void XChatSearchPanel::OnSearchListCellButtonClick(std::wstring nick, std::string jid, XChatMixedList::eButtons buttons)
{
    delegate->OnSearchListCellButtonClick(std::move(nick), std::move(jid), buttons);
}

void XChatSearchPanel::TextFieldShouldReturn(UITextField* field)
{
    if (field == searchField)
    {
        StartSearch();
    }
}

void XChatSearchPanel::TextFieldLostFocus(UITextField* field)
{
    if (field == searchField && searchField->GetText().empty())
    {
        ShowNameHint();
    }
}

bool XChatSearchPanel::TextFieldKeyPressed(UITextField* field, int location, int /*length*/,
                                           const std::wstring& replacement)
{
    // The chat view offers each key to several panels and stops at the first false, so a field
    // that is not ours must be answered with true.
    if (field != searchField)
    {
        return true;
    }
    nameHint->RemoveFromParent();
    // Deleting a lone letter arrives as location 0 with an empty replacement. That removes the
    // clear button only if the list is also empty and the search tab is off screen; any other key
    // brings the button back.
    const bool erasingToNothing =
        results->IsEmpty() && replacement.empty() && location <= 0 && !searchTab->IsOnScreen();
    if (erasingToNothing)
    {
        clearButton->RemoveFromParent();
    }
    else if (!clearButton->GetParent() && clearButtonParent)
    {
        clearButtonParent->AddControl(clearButton.Get());
    }
    return true;
}
