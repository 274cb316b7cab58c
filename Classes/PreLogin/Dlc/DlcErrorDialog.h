#pragma once

#include "Classes/UICommon/Dialogs/ErrorDialog.h"

/// An error dialog with room for a longer text. It is gone before its message is sent, which may bring up the next.
class DlcErrorDialog final : public ErrorDialog
{
public:
    DlcErrorDialog(const Pelma::Rect& rect, bool rectInAbsoluteCoordinates, const std::string& prototypeName);

    void OnOkPressed(Pelma::BaseObject* caller, void* userData, void* callerData) override;
};
