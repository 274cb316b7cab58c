#pragma once

#include "Classes/UICommon/Dialogs/WarningDialog.h"

/// Asks whether to leave the game, and leaves it.
class ExitConfirmDlg final : public WarningDialog
{
public:
    explicit ExitConfirmDlg(const Pelma::Rect& rect = {});

private:
    void OnExitConfirmed();
};
