/*
 * Declares a dialog with two outcomes, each with its own message. The button is looked up again
 * after each copy or YAML load, while the cancel message is kept here until the user cancels.
 */
#pragma once

#include "Classes/UICommon/Dialogs/BaseDialog.h"

/// A question, with a "CancelButton" beside the OK button. The back key cancels.
class WarningDialog : public BaseDialog
{
public:
    explicit WarningDialog(const Pelma::Rect& rect = {}, bool rectInAbsoluteCoordinates = false,
                           const std::string& prototypeName = "WarningDialog",
                           const Pelma::FilePath& packagePath = kDialogsLayout);

    virtual void SetCancelText(const std::wstring& text);
    // Handed to Answer by OnCancelPressed, so set it before the user can cancel.
    virtual void SetCancelMessage(const Pelma::Message& message) { cancelMessage = message; }

    void OnOkPressed(Pelma::BaseObject* caller, void* userData, void* callerData) override;
    virtual void OnCancelPressed(Pelma::BaseObject* caller, void* userData, void* callerData);

    Pelma::RefPtr<Pelma::UIControl> Clone() override;
    void CopyDataFrom(Pelma::UIControl* source) override;
    void LoadFromYamlNodeCompleted() override;

protected:
    bool CustomSystemInput(Pelma::UIControl* control, Pelma::UIEvent* event) override;
    void LoadDialogFromYaml();

    // Null if the layout has no such button; SetCancelText then does nothing.
    Pelma::RefPtr<Pelma::UIButton> cancelButton;
    Pelma::Message cancelMessage;
};
