/*
 * Adapts ComponentsReader to fuel tanks by supplying a new FuelTank and handling its closing
 * elements.
 */
#pragma once

#include "Classes/Common/Items/Components/FuelTank.h"
#include "Classes/Common/Items/Components/Readers/ComponentsReader.h"

/// Reads fuel tanks.
class FuelVoduvReader final : public ComponentsReader
{
private:
    Pelma::RefPtr<VehicleComponent> CreateComponent() const override { return Pelma::MakeRef<FuelTank>(); }
    void OnComponentEnd(const std::string& element) override;
};
