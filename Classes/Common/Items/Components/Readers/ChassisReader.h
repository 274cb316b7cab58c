#pragma once

#include "Classes/Common/Items/Components/Chassi.h"
#include "Classes/Common/Items/Components/Readers/ComponentsReader.h"

class ChassisReader final : public ComponentsReader
{
public:
    /// These two also serve the chassis in a vehicle file. The second returns whether it knew the element.
    static void StartChassisElement(const ItemsXMLParserDelegate& xml, const std::string& element, Chassi& chassis);
    static bool ParseBaseChassisInfo(const ItemsXMLParserDelegate& xml, const std::string& element, Chassi& chassis);

private:
    Pelma::RefPtr<VehicleComponent> CreateComponent() const override { return Pelma::MakeRef<Chassi>(); }
    void OnComponentStart(const std::string& element) override;
    void OnComponentEnd(const std::string& element) override;
};
