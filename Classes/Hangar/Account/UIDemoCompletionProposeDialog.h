#pragma once

#include "Classes/UICommon/Dialogs/WarningDialog.h"

/// Reminds a guest that the account can be completed, and leads to the account screen on OK.
class UIDemoCompletionProposeDialog final : public WarningDialog
{
public:
    explicit UIDemoCompletionProposeDialog(const Pelma::Rect& rect);

    void OnOkPressed(Pelma::BaseObject* caller, void* userData, void* callerData) override;
};
