#pragma once

#include "Classes/Common/Items/Vehicles/Tank.h"
#include "Classes/Hangar/TechTree/UIItemTreeNode.h"

/// The node of one vehicle: its picture, name and marks, and what it costs in experience or money, each in the look
/// of its state. The layout's children are named after what they show ("Price/Value", "CheckMark", ...).
class UIVehicleTechTreeNode final : public UIItemTreeNode
{
public:
    explicit UIVehicleTechTreeNode(const Pelma::Rect& rect = {});

    /// Binds the node to a vehicle for good: its name, picture and level.
    void InitNode(ItemCompactDescr vehicle);

    int32_t GetVehicleXP() const { return vehicleXP; }
    void SetVehicleXP(int32_t experience) { vehicleXP = experience; }
    int32_t GetResearchCost() const { return researchCost; }
    void SetResearchCost(int32_t experience) { researchCost = experience; }

    /// The texts: experience earned, and the research cost or the price with its discount.
    void RefreshData() override;
    /// The marks, frames, visibility and fading that follow the state bits.
    void RefreshState() override;
    void ClearData() override;

    void CopyDataFrom(Pelma::UIControl* source) override;

protected:
    ~UIVehicleTechTreeNode() override;

    Pelma::RefPtr<Pelma::UIControl> CreateBlank() const override;

private:
    bool IsPremium() const;

    int32_t vehicleXP = 0;
    int32_t researchCost = 0;
    Tank::eTankClass vehicleClass = Tank::LightTank;
};
