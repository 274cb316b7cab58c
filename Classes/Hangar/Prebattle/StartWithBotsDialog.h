#pragma once

#include "Engine/UI/UIControl.h"

/// Lets a developer choose, with an "AlliesSlider" and an "EnemiesSlider", how many bots a battle starts with.
class StartWithBotsDialog final : public Pelma::UIControl
{
public:
    // 0 when the layout has no such slider.
    unsigned GetBotsAllies() const { return GetCount("AlliesSlider"); }
    unsigned GetBotsEnemies() const { return GetCount("EnemiesSlider"); }

private:
    unsigned GetCount(std::string_view sliderName) const;
};
