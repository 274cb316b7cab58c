#pragma once

#include "Classes/UICommon/Dialogs/ResizableDialog.h"

class UIBox;
class UILoginTextField;
class UIScrollableDialogController;

/// Asks for a nickname, and can offer some. Checking it is the owner's work.
class NicknameDialog final : public ResizableDialog
{
public:
    enum eEvent
    {
        EVENT_CONFIRMED = 11,
        EVENT_CANCELLED = 12, ///< also by the back key
    };

    /// The last one that was set, chosen from the suggestions or confirmed.
    const std::wstring& GetNickname() const { return nickname; }
    void SetNickname(const std::wstring& text);
    void SetErrorText(const std::wstring& text);
    /// The first three are shown.
    void SetSuggestions(std::vector<std::string> list);
    void SetShowCancel(bool show);
    /// Not retained; null is allowed.
    void SetScrollableDialogController(UIScrollableDialogController* controller);

    void CopyDataFrom(Pelma::UIControl* source) override;
    void LoadFromYamlNodeCompleted() override;

private:
    bool CustomSystemInput(Pelma::UIControl* control, Pelma::UIEvent* event) override;

    void InitParts();
    void Refresh();
    void OnSuggestion(Pelma::BaseObject* caller, void* index, void* callerData);
    void OnEdited();
    void OnConfirm();
    void OnCancel() { PerformEvent(EVENT_CANCELLED); }

    std::wstring nickname;
    std::vector<std::string> suggestions;
    UIScrollableDialogController* scrollController = nullptr;

    // Owned by the control tree.
    UILoginTextField* field = nullptr;
    UIBox* suggestionBox = nullptr;
};
