#pragma once

#include "Engine/UI/Controls/UIButton.h"

/// The file with the prototypes of the common dialogs.
inline constexpr char kDialogsLayout[] = "~res:/UI/Screens/Dialogs.yaml";

/// A modal message with the parts "TitleText", "DialogText" and "OkButton", any of which may be missing.
/// Once shown it belongs to its parent, so `Hide` destroys a dialog that nobody else holds.
///
///     const auto dialog = MakeRef<WarningDialog>(GetRect());
///     dialog->SetDialogText(LocalizedString("crew/dismiss"));
///     dialog->SetOkMessage({this, &CrewScreen::OnDismiss});
///     dialog->Show(this);
class BaseDialog : public Pelma::UIControl
{
public:
    explicit BaseDialog(const Pelma::Rect& rect = {}, bool rectInAbsoluteCoordinates = false);

    virtual void Show(Pelma::UIControl* parent);
    virtual void Hide();

    virtual void SetTitleText(const std::wstring& text);
    virtual void SetDialogText(const std::wstring& text);
    virtual void SetOkText(const std::wstring& text);
    /// Its caller is the dialog.
    virtual void SetOkMessage(const Pelma::Message& message) { okMessage = message; }

    virtual void OnOkPressed(Pelma::BaseObject* caller, void* userData, void* callerData) = 0;

    void CopyDataFrom(Pelma::UIControl* source) override;

protected:
    /// Swallows the back key.
    virtual bool CustomSystemInput(Pelma::UIControl* control, Pelma::UIEvent* event);

    /// Finds the parts and wires the button, once the layout is there.
    void BaseLoadDialogFromYaml();
    /// Becomes a copy of a top-level control of a layout file.
    void CopyPrototype(const std::string& prototypeName, const Pelma::FilePath& packagePath);
    /// Sends the message and then hides. The dialog may be gone when this returns.
    void Answer(const Pelma::Message& message);

    Pelma::RefPtr<Pelma::UIButton> okButton;
    Pelma::Message okMessage;
    Pelma::RefPtr<Pelma::UIStaticText> titleText;
    Pelma::RefPtr<Pelma::UIStaticText> dialogText;

private:
    bool mirrored = false; ///< for Arabic, when first shown
};
