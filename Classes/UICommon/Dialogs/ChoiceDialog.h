#pragma once

#include "Classes/UICommon/Dialogs/DraggableModalDialog.h"

/// Offers two actions and a way out, which the back key takes too. Any answer closes it.
class ChoiceDialog : public DraggableModalDialog
{
public:
    enum eButton
    {
        BUTTON_NEGATIVE = 0,
        BUTTON_POSITIVE = 1,
        BUTTON_CANCEL = 2,
        BUTTON_COUNT,
    };

    explicit ChoiceDialog(const Pelma::Rect& rect = {}, bool rectInAbsoluteCoordinates = false);

    void SetText(const std::wstring& text);
    void SetPositiveButtonText(const std::string& key);
    void SetNegativeButtonText(const std::string& key);

    // Their caller is the dialog.
    Pelma::Message positiveMessage;
    Pelma::Message negativeMessage;
    Pelma::Message cancelMessage;

protected:
    bool CustomSystemInput(Pelma::UIControl* control, Pelma::UIEvent* event) override;
    void HookButton(int index) override;
    void OnButtonPressed(Pelma::BaseObject* sender, void* userData, void* callerData);

private:
    void SetButtonText(eButton button, const std::string& key);
};
