#pragma once

#include "Classes/UICommon/Dialogs/BaseDialog.h"

/// A message with one button. The back key does not close it.
class ErrorDialog : public BaseDialog
{
public:
    explicit ErrorDialog(const Pelma::Rect& rect = {}, bool rectInAbsoluteCoordinates = false,
                         const std::string& prototypeName = "ErrorDialog",
                         const Pelma::FilePath& packagePath = kDialogsLayout);

    void OnOkPressed(Pelma::BaseObject* caller, void* userData, void* callerData) override;

    Pelma::RefPtr<Pelma::UIControl> Clone() override;
    void CopyDataFrom(Pelma::UIControl* source) override;
    void LoadFromYamlNodeCompleted() override;
};
