#pragma once

#include "Engine/UI/UIControl.h"

class AchievementDescr;

/// Tells all about one medal, over the whole screen. Closing only takes it from its parent, so it can be shown again.
class UIMedalInfoDialog final : public Pelma::UIControl
{
public:
    explicit UIMedalInfoDialog(const Pelma::Rect& rect);

    /// Both are borrowed until `SetMedal` has run, and may be null.
    void SetAchievementDescr(const AchievementDescr* current, const AchievementDescr* compared);
    void SetMedal(const std::string& medal);
    void SetExitMessage(const Pelma::Message& message) { exitMessage = message; }

private:
    void CentreColumns();
    void OnBackPressed();

    const AchievementDescr* values = nullptr;
    const AchievementDescr* compareValues = nullptr;
    Pelma::Message exitMessage;
};
