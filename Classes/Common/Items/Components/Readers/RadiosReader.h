#pragma once

#include "Classes/Common/Items/Components/Radio.h"
#include "Classes/Common/Items/Components/Readers/ComponentsReader.h"

class RadiosReader final : public ComponentsReader
{
public:
    /// Also for radios in a vehicle file. Returns whether it knew the element.
    static bool ParseBaseRadioInfo(const ItemsXMLParserDelegate& xml, const std::string& element, Radio& radio);

private:
    Pelma::RefPtr<VehicleComponent> CreateComponent() const override { return Pelma::MakeRef<Radio>(); }
    void OnComponentEnd(const std::string& element) override;
};
