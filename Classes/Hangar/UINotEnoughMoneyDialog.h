#pragma once

#include "Classes/Common/Items/Price.h"
#include "Classes/UICommon/Dialogs/DraggableModalDialog.h"
#include "Classes/UICommon/Dialogs/WarningDialog.h"

/// Says which currency a price lacks. For credits it offers the shop's exchange, preset to what is missing; for gold
/// it only informs. Either way it belongs to the control that it is shown in.
class UINotEnoughMoneyDialog final : public WarningDialog
{
public:
    explicit UINotEnoughMoneyDialog(const Pelma::Rect& rect = {}, bool rectInAbsoluteCoordinates = false);

    void SetItemPrice(const Price& price);
    void Refresh();

    void OnOkPressed(Pelma::BaseObject* caller, void* userData, void* callerData) override;

private:
    enum class Mode
    {
        GoldShort = 0,
        CreditsShort = 1,
    };

    Price price = Price::None;
    Mode mode = Mode::GoldShort;
};

/// Asks to confirm a purchase that the caller describes. Only the purchase button calls the message.
class PurchaseConfirmationDialog final : public DraggableModalDialog
{
public:
    enum eButton
    {
        BUTTON_PURCHASE = 0,
        BUTTON_CANCEL = 1,
        BUTTON_COUNT,
    };

    explicit PurchaseConfirmationDialog(const Pelma::Rect& rect = {}, bool rectInAbsoluteCoordinates = false);

    void SetConfirmationText(const std::wstring& text);

    /// Its caller is the dialog.
    Pelma::Message confirmationMessage;

protected:
    bool CustomSystemInput(Pelma::UIControl* control, Pelma::UIEvent* event) override;
    void HookButton(int index) override;

private:
    void OnButtonPressed(Pelma::BaseObject* sender, void* userData, void* callerData);
};
