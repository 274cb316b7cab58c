#pragma once

#include "Classes/UICommon/Dialogs/BaseDialog.h"

/// Tells the player why and until when he is banned.
class BanDialog : public BaseDialog
{
public:
    BanDialog(const std::string& layoutName, const Pelma::Rect& rect, bool rectInAbsoluteCoordinates = false);

    /// `expiryTime` is in seconds since 1970; 0 means never.
    void PrepareMessage(const std::string& reason, std::uint32_t expiryTime);

    void OnOkPressed(Pelma::BaseObject* caller, void* userData, void* callerData) override;
};
