#pragma once

#include "Classes/Common/Items/ItemCompactDescr.h"
#include "Engine/UI/UIControl.h"

#include <string>

class UIVehicleTechTreeNode;

class UICrewVehiclesControlDelegate
{
public:
    virtual ~UICrewVehiclesControlDelegate() = default;

    virtual void VehicleSelected(ItemCompactDescr vehicle) = 0;
};

/// The vehicles of one class as research tree nodes, a row for each nation.
class UICrewVehiclesControl final : public Pelma::UIControl
{
public:
    using UIControl::UIControl;

    void SetDelegate(UICrewVehiclesControlDelegate* newDelegate) { delegate = newDelegate; }
    void SetTitle(const std::string& key);
    /// Into its nation's row; a nation without one in the layout shows nothing.
    void AddVehicle(ItemCompactDescr vehicle, uint32_t state, int32_t experience, int32_t researchCost);
    void RefreshScroll();

    void LoadFromYamlNodeCompleted() override;
    void UpdateLayout() override;

private:
    void OnVehiclePressed(Pelma::BaseObject* caller, void* userData, void* callerData);

    UICrewVehiclesControlDelegate* delegate = nullptr;
    Pelma::RefPtr<UIVehicleTechTreeNode> nodePrototype;
};
