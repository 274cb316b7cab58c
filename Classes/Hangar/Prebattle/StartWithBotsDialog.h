#pragma once

#include "Classes/UICommon/Dialogs/WarningDialog.h"

/// Lets a developer choose how many bots a battle starts with. Read the counts in its OK message.
class StartWithBotsDialog final : public WarningDialog
{
public:
    explicit StartWithBotsDialog(const Pelma::Rect& rect = {});

    // 0 when the layout has no such slider.
    unsigned GetBotsAllies() const { return GetCount("AlliesSlider"); }
    unsigned GetBotsEnemies() const { return GetCount("EnemiesSlider"); }

    void Update(float timeElapsed) override;

private:
    unsigned GetCount(std::string_view sliderName) const;
};
