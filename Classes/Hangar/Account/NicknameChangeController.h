#pragma once

#include "Classes/Login/Portal/KVXCommonAPI.h"
#include "Engine/UI/UIControl.h"

#include <memory>
#include <string>

class HangarContext;
class NicknameDialog;
class UIScrollableDialogController;

/// The account screen's block with the player's name. A rename is the portal's: it first says whether one can be
/// made now and whether it is free; the player then types a name, which is checked here before it is sent.
class NicknameChangeController final : public Pelma::BaseObject
{
public:
    /// What a paid rename costs, in gold.
    static constexpr int RENAME_PRICE = 2500;

    NicknameChangeController(Pelma::UIControl* content, HangarContext* context);
    ~NicknameChangeController() override;

    /// The name dialog comes back from behind the money dialog.
    void UpdateControls();

    /// The string key of what is wrong with the name, or empty when it may be sent.
    static std::string CheckNickname(const std::wstring& name);

private:
    void OnChangePressed();
    void OnRenameStatusCheckResponse(Pelma::BaseObject* caller, void* userData, void* response);
    void OnNewNicknameConfirmed();
    void OnBackPressed();
    void OnNicknameChangeResponse(Pelma::BaseObject* caller, void* userData, void* response);
    void OnNotEnoughMoneyDialogHidden();

    void CheckRenamingStatus();
    void OpenDialog();
    void CloseDialog();
    void RefreshDialog();
    void ShowMessage(const std::wstring& title, const std::wstring& text);
    void ShowNotEnoughtMoneyDialog();
    void DisplayFormErrors(const KVXCommonAPI::FormErrors& errors);

    Pelma::RefPtr<Pelma::UIControl> content;
    Pelma::RefPtr<Pelma::UIControl> dialogBackground;
    Pelma::UIControl* dialogParent = nullptr; // in dialogBackground
    Pelma::RefPtr<NicknameDialog> dialog;
    Pelma::RefPtr<UIScrollableDialogController> scrollController;
    int32_t renameMode = 0;
    Pelma::RefPtr<HangarContext> context;
};
