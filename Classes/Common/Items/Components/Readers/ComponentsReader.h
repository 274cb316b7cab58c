#pragma once

#include "Classes/Common/Items/Components/ComponentMaps.h"
#include "Classes/Common/Items/Vehicles/Vehicles.h"
#include "Classes/Common/Items/Xml/ItemsXMLParserDelegate.h"

#include <memory>

/// Reads one nation's components of one kind. The file's "ids" section numbers them all; its "shared" section, which
/// must come second, defines those that no vehicle's file does.
class ComponentsReader : public ItemsXMLParserDelegate
{
public:
    /// The reader of that kind, after it has read the nation's file if there is one. Null for an unknown kind.
    static std::unique_ptr<ComponentsReader> ReadComponents(Vehicles::eComponentType kind, Nations::eNationId nation);

    bool LoadFromXML(const Pelma::FilePath& file, Nations::eNationId fileNation);

    const ComponentMap& GetComponents() const { return components; }
    const ItemIdMap& GetIds() const { return ids; }

protected:
    void OnStart(const std::string& element) override;
    void OnEnd(const std::string& element) override;

    virtual Pelma::RefPtr<VehicleComponent> CreateComponent() const = 0;
    /// An element inside the current component's definition starts, or ends.
    virtual void OnComponentStart(const std::string& /*element*/) {}
    virtual void OnComponentEnd(const std::string& /*element*/) {}

    /// Gives every listed name a component with its nation, id and descriptor, and finishes those that are defined.
    void OnReadComponents();

    template <typename Kind>
    Kind& Current() const
    {
        return static_cast<Kind&>(*current);
    }

    Nations::eNationId nation = Nations::Unknown;
    Pelma::RefPtr<VehicleComponent> current;
    ComponentMap components;
    ItemIdMap ids;
};
