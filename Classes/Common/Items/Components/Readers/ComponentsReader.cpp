/*
 * Loads one nation's components of one kind from XML. The "ids" section fills the table of
 * numbers, each element directly below "shared" becomes the current component, and deeper elements
 * go to the hooks of the derived reader. When the root element ends, the listed components get
 * their identity, and the defined ones are finished.
 */
#include "Classes/Common/Items/Components/Readers/ComponentsReader.h"

#include "Classes/Common/Items/Components/Readers/ChassisReader.h"
#include "Classes/Common/Items/Components/Readers/EnginesReader.h"
#include "Classes/Common/Items/Components/Readers/FuelVoduvReader.h"
#include "Classes/Common/Items/Components/Readers/GunsReader.h"
#include "Classes/Common/Items/Components/Readers/ModuleFinisher.h"
#include "Classes/Common/Items/Components/Readers/RadiosReader.h"
#include "Classes/Common/Items/Components/Readers/ShellsReader.h"
#include "Classes/Common/Items/Components/Readers/TurretsReader.h"
#include "Classes/Common/Items/Lookup.h"
#include "Engine/Core/Files/FileSystem.h"

namespace
{
constexpr size_t COMPONENT_DEPTH = 2;

std::unique_ptr<ComponentsReader> CreateReader(Vehicles::eComponentType kind)
{
    switch (kind)
    {
    case Vehicles::ChassisComponent:
        return std::make_unique<ChassisReader>();
    case Vehicles::EngineComponent:
        return std::make_unique<EnginesReader>();
    case Vehicles::FuelTankComponent:
        return std::make_unique<FuelVoduvReader>();
    case Vehicles::RadioComponent:
        return std::make_unique<RadiosReader>();
    case Vehicles::ShellComponent:
        return std::make_unique<ShellsReader>();
    case Vehicles::GunComponent:
        return std::make_unique<GunsReader>();
    case Vehicles::TurretComponent:
        return std::make_unique<TurretsReader>();
    default:
        return nullptr;
    }
}
} // namespace

std::unique_ptr<ComponentsReader> ComponentsReader::ReadComponents(Vehicles::eComponentType kind,
                                                                   Nations::eNationId nation)
{
    std::unique_ptr<ComponentsReader> reader = CreateReader(kind);
    if (reader)
    {
        const Pelma::FilePath file = Vehicles::DEFINITIONS_ROOT + Nations::IdToName(nation) + "/components/" +
                                     Vehicles::componentFileNames[kind] + ".xml";
        // A nation without such a file is no error: the reader is returned with both maps empty.
        if (Pelma::FileSystem::IsFile(file))
        {
            reader->LoadFromXML(file, nation);
        }
    }
    return reader;
}

bool ComponentsReader::LoadFromXML(const Pelma::FilePath& file, Nations::eNationId fileNation)
{
    // Has to be set before parsing, because OnReadComponents already uses it when the root element
    // ends.
    nation = fileNation;
    return ParseFile(file);
}

void ComponentsReader::OnStart(const std::string& element)
{
    if (GetAncestor(1) != "shared")
    {
        return;
    }
    // The root has depth 0, "shared" 1 and a component 2, so anything deeper belongs to the
    // current component.
    if (GetDepth() > COMPONENT_DEPTH)
    {
        OnComponentStart(element);
        return;
    }
    current = CreateComponent();
    current->name = element;
    // A name without a number is still parsed into `current` but never enters the map. This is why
    // "ids" has to come before "shared".
    if (const int32_t* id = FindValue(ids, element))
    {
        components[*id] = current;
    }
}

void ComponentsReader::OnEnd(const std::string& element)
{
    if (GetDepth() == 0)
    {
        OnReadComponents();
    }
    else if (GetParentName() == "ids")
    {
        // If a name is listed twice, emplace keeps its first number.
        ids.emplace(element, GetInt());
    }
    else if (GetAncestor(1) == "shared" && GetDepth() > COMPONENT_DEPTH)
    {
        OnComponentEnd(element);
    }
}

void ComponentsReader::OnReadComponents()
{
    // Must run before the next loop adds placeholders: now the map holds only components with a
    // definition, and later the status alone tells them apart.
    for (const auto& [id, component] : components)
    {
        component->status = VehicleComponent::STATUS_SHARED;
    }
    for (const auto& [name, id] : ids)
    {
        // The subscript inserts a null entry for an id without a definition, and the reference
        // lets the new component fill it. With A = 1 and B = 2 listed but only A defined, B
        // becomes an empty component that is not finished below.
        Pelma::RefPtr<VehicleComponent>& component = components[id];
        if (!component)
        {
            component = CreateComponent();
        }
        component->name = name;
        component->nation = nation;
        component->id = id;
        component->compactDescr = ItemCompactDescr(component->itemType, nation, id);
    }
    for (const auto& [id, component] : components)
    {
        if (component->status == VehicleComponent::STATUS_SHARED)
        {
            // Research belongs to vehicles, so whatever a shared definition would unlock is dropped with the finisher.
            ModuleFinisher(nation).Finish(*component);
        }
    }
}
