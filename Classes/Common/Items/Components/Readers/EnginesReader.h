#pragma once

#include "Classes/Common/Items/Components/Engine.h"
#include "Classes/Common/Items/Components/Readers/ComponentsReader.h"

class EnginesReader final : public ComponentsReader
{
public:
    /// Also for engines in a vehicle file. Returns whether it knew the element.
    static bool ParseBaseEngineInfo(const ItemsXMLParserDelegate& xml, const std::string& element, Engine& engine);

private:
    Pelma::RefPtr<VehicleComponent> CreateComponent() const override { return Pelma::MakeRef<Engine>(); }
    void OnComponentEnd(const std::string& element) override;
};
