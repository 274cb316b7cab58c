#pragma once

#include "Classes/Common/Items/Components/ParsingData.h"

class Chassi;
class Gun;
class ItemsXMLParserDelegate;
class Turret;
class VehicleComponent;
class VehicleModule;
class VehicleType;

/// Reads the sections of a vehicle's file that list its modules, and ignores all others. The module being read is
/// always the last of its list.
class ModuleSectionsReader
{
public:
    ModuleSectionsReader(const ItemsXMLParserDelegate& xml, VehicleType& type)
        : xml(xml)
        , type(type)
    {
    }

    void OnStart(const std::string& element);
    void OnEnd(const std::string& element);

private:
    void StartModule(const std::string& element);
    void StartTurretElement(const std::string& element, Turret& turret) const;

    /// Takes the module's own end and its unlocks; `depth` is that of the module's element.
    bool ParseStatusAndUnlocks(const std::string& element, VehicleComponent& module, size_t depth);
    /// Those, and the fields that all modules have.
    bool ParseCommonElement(const std::string& element, VehicleModule& module);
    void ParseChassisElement(const std::string& element, Chassi& chassis) const;
    void ParseTurretElement(const std::string& element, Turret& turret);
    void ParseTurretField(const std::string& element, Turret& turret) const;
    void ParseGunElement(const std::string& element, Gun& gun);

    const ItemsXMLParserDelegate& xml;
    VehicleType& type;
    int32_t unlockCost = Unset::INT; ///< of the unlock entry that is open
};
