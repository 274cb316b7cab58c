#pragma once

#include "Classes/Common/Items/Components/Gun.h"
#include "Classes/Common/Items/Components/Readers/ComponentsReader.h"

/// Reads guns. Their shots refer to the shells of the nation, which must have been read before.
class GunsReader final : public ComponentsReader
{
public:
    /// These two also serve the guns in a vehicle file. The second returns whether it knew the element.
    static void StartGunElement(const ItemsXMLParserDelegate& xml, const std::string& element,
                                Nations::eNationId nation, Gun& gun);
    static bool ParseBaseGunInfo(const ItemsXMLParserDelegate& xml, const std::string& element, Gun& gun);

private:
    Pelma::RefPtr<VehicleComponent> CreateComponent() const override { return Pelma::MakeRef<Gun>(); }
    void OnComponentStart(const std::string& element) override;
    void OnComponentEnd(const std::string& element) override;
};
