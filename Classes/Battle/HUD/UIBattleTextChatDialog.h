#pragma once

#include "Classes/Battle/Logic/GameLogicAware.h"
#include "Classes/UICommon/Dialogs/DraggableModalDialog.h"
#include "Engine/UI/Controls/UITextFieldDelegate.h"

#include <string>

class UIBattleNotifications;

namespace Pelma
{
class UITextField;
}

/// A short typed message for the team, the whole battle or the squad: a panel at the bottom of the screen, above
/// the on-screen keyboard, with a text field and three send buttons. A message is at most 30 characters and no
/// longer than one line of the kill feed, where chat messages are shown.
class UIBattleTextChatDialog final : public DraggableModalDialog,
                                     public GameLogicAware,
                                     public Pelma::UITextFieldDelegate
{
public:
    enum eButton
    {
        BUTTON_SEND_TEAM = 0,
        BUTTON_SEND_ALL = 1,
        BUTTON_SEND_SQUAD = 2,
        BUTTON_COUNT = 3,
    };

    static constexpr int kMaxLength = 30;

    /// The kill feed, borrowed, measures the messages.
    explicit UIBattleTextChatDialog(UIBattleNotifications* killFeed);

    void Show(Pelma::UIControl* parent) override;
    void Hide() override;

    void TextFieldShouldReturn(Pelma::UITextField* field) override;
    bool TextFieldKeyPressed(Pelma::UITextField* field, int location, int length, std::wstring& replacement) override;
    void TextFieldOnTextChanged(Pelma::UITextField* field, const std::wstring& newText,
                                const std::wstring& oldText) override;
    void OnKeyboardShown(const Pelma::Rect& keyboardRect) override;
    void OnKeyboardHidden() override;

    bool IsHidden() const { return hidden; }
    bool IsSendDisabled() const { return sendDisabled; }
    Pelma::UIControl* GetPanel() const { return panel; }
    Pelma::UITextField* GetTextField() const { return textField; }

protected:
    ~UIBattleTextChatDialog() override;

    void HookButton(int index) override;
    void OnGameLogicComes() override;

private:
    void SendTextFieldContentsToChannel(int channelId);
    /// The buttons follow whether there is a message, the squad's also whether there is a squad channel.
    void EnableButtons(bool messageEmpty);
    void RefreshSquadChannel();
    void OnClose(Pelma::BaseObject* caller, void* userData, void* callerData);
    void OnButtonPressed(Pelma::BaseObject* caller, void* userData, void* callerData);
    void CloseWithSound();

    Pelma::RefPtr<UIBattleNotifications> killFeed;
    Pelma::UIControl* panel = nullptr;       // owned by the control tree
    Pelma::UITextField* textField = nullptr; // owned by the control tree
    bool sendDisabled = true;
    bool squadChannelAvailable = false;
    bool hidden = true;
};
