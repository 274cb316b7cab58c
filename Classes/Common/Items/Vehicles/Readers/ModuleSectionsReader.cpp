#include "Classes/Common/Items/Vehicles/Readers/ModuleSectionsReader.h"

#include "Classes/Common/Items/Components/Readers/ArmorParsing.h"
#include "Classes/Common/Items/Components/Readers/ChassisReader.h"
#include "Classes/Common/Items/Components/Readers/EnginesReader.h"
#include "Classes/Common/Items/Components/Readers/GunsReader.h"
#include "Classes/Common/Items/Components/Readers/RadiosReader.h"
#include "Classes/Common/Items/Vehicles/Readers/EmblemSlotParsing.h"
#include "Classes/Common/Items/Vehicles/VehicleType.h"

#include <utility>

namespace
{
// root / section / module / part, and in a turret's part "guns": gun / part
constexpr size_t SECTION_DEPTH = 1;
constexpr size_t MODULE_DEPTH = 2;
constexpr size_t PART_DEPTH = 3;
constexpr size_t GUN_DEPTH = 4;

constexpr std::string_view CHASSIS = "chassis";
constexpr std::string_view TURRETS = "turrets0";
constexpr std::string_view ENGINES = "engines";
constexpr std::string_view FUEL_TANKS = "fuelVoduv";
constexpr std::string_view RADIOS = "radios";

template <typename Module>
void Append(std::vector<Pelma::RefPtr<Module>>& modules, const std::string& name)
{
    modules.emplace_back(Pelma::MakeRef<Module>())->name = name;
}
} // namespace

void ModuleSectionsReader::OnStart(const std::string& element)
{
    const std::string& section = xml.GetAncestor(SECTION_DEPTH);
    if (xml.GetDepth() == MODULE_DEPTH)
    {
        StartModule(element);
    }
    else if (section == CHASSIS)
    {
        ChassisReader::StartChassisElement(xml, element, *type.chassis.back());
    }
    else if (section == TURRETS)
    {
        StartTurretElement(element, *type.turrets.back());
    }
}

void ModuleSectionsReader::StartModule(const std::string& element)
{
    const std::string& section = xml.GetParentName();
    if (section == CHASSIS)
    {
        Append(type.chassis, element);
    }
    else if (section == TURRETS)
    {
        Append(type.turrets, element);
    }
    else if (section == ENGINES)
    {
        Append(type.engines, element);
    }
    else if (section == FUEL_TANKS)
    {
        Append(type.fuelTanks, element);
    }
    else if (section == RADIOS)
    {
        Append(type.radios, element);
    }
}

void ModuleSectionsReader::StartTurretElement(const std::string& element, Turret& turret) const
{
    if (xml.GetAncestor(PART_DEPTH) != "guns")
    {
        StartEmblemSlot(xml, element, turret.emblemSlots);
        if (element == "tiling")
        {
            turret.camouflageTiling = UNSET_TILING;
        }
    }
    else if (xml.GetDepth() == GUN_DEPTH)
    {
        Append(turret.guns, element);
    }
    else
    {
        GunsReader::StartGunElement(xml, element, type.nation, *turret.guns.back());
    }
}

void ModuleSectionsReader::OnEnd(const std::string& element)
{
    const std::string& section = xml.GetAncestor(SECTION_DEPTH);
    const bool isField = xml.GetDepth() == PART_DEPTH;
    if (section == CHASSIS && !ParseCommonElement(element, *type.chassis.back()))
    {
        ParseChassisElement(element, *type.chassis.back());
    }
    else if (section == TURRETS && !ParseCommonElement(element, *type.turrets.back()))
    {
        ParseTurretElement(element, *type.turrets.back());
    }
    else if (section == ENGINES && !ParseCommonElement(element, *type.engines.back()) && isField)
    {
        EnginesReader::ParseBaseEngineInfo(xml, element, *type.engines.back());
    }
    else if (section == RADIOS && !ParseCommonElement(element, *type.radios.back()) && isField)
    {
        RadiosReader::ParseBaseRadioInfo(xml, element, *type.radios.back());
    }
    else if (section == FUEL_TANKS)
    {
        ParseCommonElement(element, *type.fuelTanks.back());
    }
}

bool ModuleSectionsReader::ParseStatusAndUnlocks(const std::string& element, VehicleComponent& module, size_t depth)
{
    if (xml.GetDepth() == depth)
    {
        module.status = xml.GetOwnText();
        return true;
    }
    if (xml.GetAncestor(depth + 1) != "unlocks")
    {
        return false;
    }
    if (!xml.Take(element, "cost", unlockCost) && xml.GetParentName() == "unlocks")
    {
        module.GetUnlocksParsingData()->unlocks.push_back(
            {std::exchange(unlockCost, Unset::INT), element, xml.GetOwnText()});
    }
    return true;
}

bool ModuleSectionsReader::ParseCommonElement(const std::string& element, VehicleModule& module)
{
    // The mark of a price in gold is the one common field that lies a level deeper.
    const bool isField = xml.GetDepth() == PART_DEPTH || xml.GetAncestor(PART_DEPTH) == "price";
    return ParseStatusAndUnlocks(element, module, MODULE_DEPTH) ||
           (isField && (xml.ParseVehicleComponent(&module, element) || xml.ParseDeviceHealthParams(module, element)));
}

void ModuleSectionsReader::ParseChassisElement(const std::string& element, Chassi& chassis) const
{
    const std::string& part = xml.GetAncestor(PART_DEPTH);
    if (part == "models")
    {
        chassis.models[element] = xml.GetString();
    }
    else if (part == "tarvo")
    {
        xml.Take(element, "soundPC", chassis.soundPC) || xml.Take(element, "soundNPC", chassis.soundNPC) ||
            xml.ReadBbox(element, chassis.boundingBox);
    }
    else
    {
        ChassisReader::ParseBaseChassisInfo(xml, element, chassis);
    }
}

void ModuleSectionsReader::ParseTurretElement(const std::string& element, Turret& turret)
{
    const std::string& part = xml.GetAncestor(PART_DEPTH);
    if (part.empty())
    {
        ParseTurretField(element, turret);
    }
    else if (part == "guns")
    {
        ParseGunElement(element, *turret.guns.back());
    }
    else if (part == "models")
    {
        turret.models[element] = xml.GetString();
    }
    else if (part == "armor")
    {
        ParseArmor(xml, element, *turret.GetParsingData());
    }
    else if (part == "turretRotatorHealth")
    {
        xml.ParseDeviceHealthParams(turret.rotatorHealth, element);
    }
    else if (part == "surveyingDeviceHealth")
    {
        xml.ParseDeviceHealthParams(turret.surveyingDeviceHealth, element);
    }
    else if (part == "emblemSlots")
    {
        ParseEmblemSlots(xml, element, turret.emblemSlots);
    }
    else if (part == "tarvo")
    {
        xml.Take(element, "tarvoPartName", turret.partName) || xml.ReadBbox(element, turret.boundingBox);
    }
}

void ModuleSectionsReader::ParseTurretField(const std::string& element, Turret& turret) const
{
    if (float degrees[2]; element == "yawLimits" && xml.ParseFloats(degrees))
    {
        turret.yawLimits = {degrees[0], degrees[1]};
    }
    else if (element == "showEmblemsOnGun")
    {
        turret.showEmblemsOnGun = xml.GetRawText() == "true";
    }
    else if (element == "tiling")
    {
        xml.ParseTiling(*turret.camouflageTiling);
    }
    else
    {
        xml.Take(element, "gunPosition", turret.gunPosition) ||
            xml.Take(element, "primaryArmor", turret.GetParsingData()->primaryArmorNames) ||
            xml.Take(element, "rotationSpeed", turret.rotationSpeed) ||
            xml.Take(element, "circularVisionRadius", turret.circularVisionRadius) ||
            xml.Take(element, "exclusionMask", turret.camouflageExclusionMask);
    }
}

void ModuleSectionsReader::ParseGunElement(const std::string& element, Gun& gun)
{
    ParseStatusAndUnlocks(element, gun, GUN_DEPTH) || GunsReader::ParseBaseGunInfo(xml, element, gun) ||
        xml.ParseVehicleComponent(&gun, element) || ParseArmor(xml, element, *gun.GetParsingData()) ||
        xml.ReadBbox(element, gun.boundingBox) ||
        (xml.GetParentName() == "tarvo" && xml.Take(element, "tarvoPartName", gun.partName));
}
