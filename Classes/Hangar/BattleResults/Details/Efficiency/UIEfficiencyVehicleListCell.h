#pragma once

#include "Engine/UI/Controls/UIListCell.h"

#include <memory>

class TankCellFormatter;

namespace BattleResultsStructs
{
struct FullResultData;
struct VehInteractionDetails;
} // namespace BattleResultsStructs

/// One enemy in the list of the efficiency tab: its player, its vehicle and a mark for each way the player dealt with
/// it.
class UIEfficiencyVehicleListCell final : public Pelma::UIListCell
{
public:
    explicit UIEfficiencyVehicleListCell(const Pelma::Rect& rect = {});
    ~UIEfficiencyVehicleListCell() override;

    void ApplyInteractionDetails(const BattleResultsStructs::FullResultData* result,
                                 const BattleResultsStructs::VehInteractionDetails& details);

    void CopyDataFrom(Pelma::UIControl* source) override;
    void LoadFromYamlNodeCompleted() override;

private:
    void RecreateFormatter();

    std::unique_ptr<TankCellFormatter> formatter;
};
