#pragma once

#include "Classes/Common/Items/Ratings/HangarTankBaseParams.h"
#include "Engine/Core/Base/BaseObject.h"
#include "Engine/Core/Base/RefPtr.h"

class Chassi;
class Engine;
class Gun;
class Turret;
class UIHangarParamsTable;
class UIPageControl;
class VehicleComponent;
class VehicleDescr;

/// Fills the pages of a vehicle's figures: four ratings, the details, and those of a module that is being tried on.
class UIHangarTankParamsController final : public Pelma::BaseObject
{
public:
    UIHangarTankParamsController(UIPageControl* pages, int columnCount, bool detailFirst);

    void UpdateParams(const VehicleDescr* descr);
    /// Shows `otherDescr`, and how it differs from `descr`.
    void UpdateParams(const VehicleDescr* descr, const VehicleDescr* otherDescr);
    /// The page of ratings alone.
    void UpdateBaseParams(const VehicleDescr* descr);
    /// Adds the module's page, which stays until the next `UpdateParams`.
    void UpdateParamsWithChangedModule(const VehicleDescr* descr, const VehicleComponent* module);

private:
    void UpdateBaseParams(const VehicleDescr* descr, const ModulesConfiguration& compared);
    void UpdateDetailParams(const ModulesConfiguration& installed, const ModulesConfiguration& compared);
    void UpdateBaseParamsWithChangedModule(const VehicleDescr* descr, const VehicleComponent* module);
    void UpdateDetailParamsWithChangedModule(const VehicleDescr* descr, const VehicleComponent* module);

    // The best that the vehicle reaches with any of its modules.
    float GetMaxVehicleProtectability(const VehicleDescr* descr) const;
    float GetMaxVehicleFirePower(const VehicleDescr* descr) const;
    float GetMaxVehicleShotEfficiency(const VehicleDescr* descr) const;
    float GetMaxVehicleMobility(const VehicleDescr* descr) const;

    void UpdateChassiInfo(const Chassi& installed, const Chassi& compared);
    void UpdateTurretInfo(const Turret& installed, const Turret& compared);
    void UpdateGunInfo(const Gun& installed, const Gun& compared);
    void UpdateEngineInfo(const Engine& installed, const Engine& compared);

    Pelma::RefPtr<UIPageControl> pages;
    Pelma::RefPtr<UIHangarParamsTable> basePage;
    Pelma::RefPtr<UIHangarParamsTable> detailPage;
    Pelma::RefPtr<UIHangarParamsTable> modulePage;
    HangarTankBaseParams ratings;
};
