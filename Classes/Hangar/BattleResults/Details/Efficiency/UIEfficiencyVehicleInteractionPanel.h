#pragma once

#include "Engine/UI/UIControl.h"

namespace BattleResultsStructs
{
struct VehInteractionDetails;
}

/// One kind of dealing the player had with an enemy vehicle, shown on the efficiency tab when the player had it.
class UIEfficiencyVehicleInteractionPanel : public Pelma::UIControl
{
public:
    explicit UIEfficiencyVehicleInteractionPanel(const Pelma::Rect& rect = {});

    virtual bool NeedShowPanel(const BattleResultsStructs::VehInteractionDetails& details) const;
    /// Takes the width, keeps its height.
    virtual void InitSize(const Pelma::Vector2& size);
    virtual void InitContent(const BattleResultsStructs::VehInteractionDetails& details);

protected:
    /// "value" in digit groups, into the "Value" of the named control.
    void SetFigure(const char* name, int value);
};
