/*
 * Declares the player search and the interface through which it reports to the chat view. The view
 * forwards the text field's callbacks into the panel and reads the selection through the getters;
 * the panel answers through the delegate when its status, selection or buttons change. The raw
 * pointers are not owned: the search field and the context must outlive the panel, whose
 * destructor still goes through them.
 */
#pragma once

#include "Classes/ExternalChat/UI/XChatSearchList.h"
#include "Engine/Core/Base/Message.h"
#include "Engine/UI/Controls/UITextFieldDelegate.h"

#include <memory>

class HangarContext;
class LoadingControl;
struct ChatResponse_FindUsers;

namespace Pelma
{
class UIList;
class UIStaticText;
class UITextField;
} // namespace Pelma

/// What the chat view does with the search's results.
class XChatSearchPanelDelegate : public Pelma::UITextFieldDelegate
{
public:
    // Called at the end of each status update, including the one made while the panel is being
    // constructed.
    virtual void UpdateSelectedSearchPerson() = 0;
    virtual void OnSearchSelectionClick() = 0;
    // Called after the field, the list and the state have been reset.
    virtual void OnSearchClearButton() = 0;
    // Called when the state is already STATE_SEARCHING but the spinner has not been brought up
    // yet.
    virtual void OnSearchStart() = 0;
    virtual void OnSearchListCellButtonClick(std::wstring nick, std::string jid, XChatMixedList::eButtons buttons) = 0;
};

/// Looks players up by name, over the game server's chat, and lists them to talk to or to befriend.
class XChatSearchPanel final : public XChatSearchListDelegate
{
public:
    // A search goes from idle to searching and then to one of the four outcomes. ClearSearch leads
    // back to idle from any state.
    enum eState
    {
        STATE_IDLE = 0,
        STATE_SEARCHING = 1,
        STATE_NO_RESULT = 2,
        STATE_RESULTS = 3,
        STATE_ERROR = 4,
        STATE_COOLDOWN = 5,
    };

    /// The longest name that can be looked for.
    static constexpr int kMaxNameLength = 24;

    XChatSearchPanel(Pelma::UIControl* root, XChatSearchPanelDelegate* delegate, XChatSelection* selection,
                     HangarContext* context);
    ~XChatSearchPanel();
    // A copy would not be subscribed to the chat, yet its destructor would unsubscribe and remove
    // events, so copying is ruled out.
    XChatSearchPanel(const XChatSearchPanel&) = delete;
    XChatSearchPanel& operator=(const XChatSearchPanel&) = delete;

    void StartSearch();
    void ClearSearch();
    eState GetState() const { return state; }

    // Asks the list directly, without the check for an empty selection that GetSelectedJID makes.
    std::wstring GetSelectedNickName() const { return results->GetSelectedNickName(); }
    bool IsEmptyOrNoneSelected() const;
    std::string GetSelectedJID() const;
    bool IsSelectedClickedAndMark(bool mark) { return results->IsSelectedClickedAndMark(mark); }
    XChatSearchList& GetResults() { return *results; }

    void Refresh() { results->Refresh(); }
    /// Puts the input focus into the search field.
    void Activate();
    Pelma::Rect GetSearchNameRect() const;
    void ExpandAlignment() { results->ExpandAlignment(); }
    void FixVertScrollbar();
    void SetHideSelection(bool hide) { results->SetHideSelection(hide); }

    void OnSearchListCellSelected(std::wstring nick, std::string jid) override;
    void OnSearchListCellButtonClick(std::wstring nick, std::string jid, XChatMixedList::eButtons buttons) override;

    // The chat view forwards the search field's callbacks.
    void TextFieldShouldReturn(Pelma::UITextField* field);
    void TextFieldLostFocus(Pelma::UITextField* field);
    bool TextFieldKeyPressed(Pelma::UITextField* field, int location, int length, const std::wstring& replacement);

    void OnFriendsFound(Pelma::BaseObject* caller, void* userData, void* response);
    void OnFriendsSearchError(Pelma::BaseObject* caller, void* userData, void* response);

private:
    void OnSearchClearBtn();
    void UpdateSearchStatus();
    void ShowNameHint();

    XChatSearchPanelDelegate* delegate;
    Pelma::UITextField* searchField;
    Pelma::UIList* listControl;
    std::unique_ptr<XChatSearchList> results;
    // Owned by reference, like the clear button, because both are taken out of the control tree
    // and put back later.
    Pelma::RefPtr<Pelma::UIControl> nameHint;
    Pelma::RefPtr<Pelma::UIStaticText> statusLine;
    Pelma::RefPtr<LoadingControl> busyIndicator;
    Pelma::RefPtr<Pelma::UIControl> clearButton;
    // Set once in the constructor and used to reattach the button.
    Pelma::UIControl* clearButtonParent;
    Pelma::RefPtr<Pelma::UIControl> searchTab;
    Pelma::UIControl* emptyHint;
    Pelma::UIControl* verticalBox;
    std::uint32_t selectionSound;
    HangarContext* context;
    eState state = STATE_IDLE;
    // Both messages are stored so that the events added in the constructor can be removed in the
    // destructor.
    Pelma::Message focusMessage;
    Pelma::Message clearMessage;
};
