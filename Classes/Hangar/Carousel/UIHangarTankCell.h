#pragma once

#include "Classes/Common/Items/ItemCompactDescr.h"
#include "Classes/Hangar/Carousel/TankCellFormatter.h"
#include "Engine/UI/Controls/UIListCell.h"

#include <optional>

class HangarContext;
class HangarTank;

/// One owned vehicle in the carousel.
class UIHangarTankCell final : public Pelma::UIListCell
{
public:
    static constexpr char CELL_ID[] = "Tank cell";

    UIHangarTankCell();

    void LoadContentFromYaml();
    void SetHangarContext(HangarContext* newContext);

    /// `squadLevel` is 0 and `squadVehicle` invalid outside a squad. Set the lock state first: the hint depends on it.
    void ApplyTank(const HangarTank* tank, int squadLevel, ItemCompactDescr squadVehicle);

    bool IsTankEnabled() const;
    void SetTankEnabled();
    void SetTankDisabledWithText(const std::wstring& key, bool broken);

    /// In the carousel's filtered list.
    int GetTankIndex() const { return tankIndex; }
    void SetTankIndex(int index) { tankIndex = index; }

    void CopyDataFrom(Pelma::UIControl* source) override;
    void LoadFromYamlNodeCompleted() override;

private:
    void RecreateFormatter();
    float GetXpFactor(ItemCompactDescr vehicle) const;
    void ShowSquadMatch(int level, int squadLevel);

    int tankIndex = -1;
    std::optional<TankCellFormatter> formatter;
    Pelma::RefPtr<HangarContext> context;
};
