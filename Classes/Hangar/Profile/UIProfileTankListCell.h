#pragma once

#include "Engine/UI/UIControl.h"

#include <memory>

class TankCellFormatter;
class VehicleType;

/// One row of the vehicles tab: the vehicle, its battles, the share of them won and the experience each brought.
class UIProfileTankListCell final : public Pelma::UIControl
{
public:
    explicit UIProfileTankListCell(const Pelma::Rect& rect = {});
    ~UIProfileTankListCell() override;

    void SetupForVehicle(const VehicleType* type);
    void SetBattlesCount(int battles);
    void SetWinsPercent(int percent);
    void SetExperience(int averageXp);
    void SetSelectionVisibility(bool visible);
    void SetSeparatorVisibility(bool visible);

    void LoadFromYamlNodeCompleted() override;
    void CopyDataFrom(Pelma::UIControl* source) override;

private:
    void RecreateFormatter();

    std::unique_ptr<TankCellFormatter> formatter;
};
