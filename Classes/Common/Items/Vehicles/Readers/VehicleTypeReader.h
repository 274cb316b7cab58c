#pragma once

#include "Classes/Common/Items/Vehicles/Readers/HullSectionReader.h"
#include "Classes/Common/Items/Vehicles/Readers/ModuleSectionsReader.h"
#include "Classes/Common/Items/Xml/ItemsXMLParserDelegate.h"

#include <optional>

/// Fills a `VehicleType` from its file, and finishes it when the root ends.
class VehicleTypeReader final : public ItemsXMLParserDelegate
{
public:
    explicit VehicleTypeReader(VehicleType& type)
        : type(type)
        , modules(*this, type)
    {
    }

private:
    void OnStart(const std::string& element) override;
    void OnEnd(const std::string& element) override;
    void ParseSimpleSection(const std::string& section, const std::string& element);
    void ParseAssets(const std::string& element) const;

    void OnReadVehicleType();
    void ResolveNames() const;
    void FinishModules() const;

    VehicleType& type;
    std::optional<HullSectionReader> hull;
    ModuleSectionsReader modules;
    std::vector<UnlockDict> ownUnlocks;
    std::string emblemLodName;
    std::string defaultEmblemName;
};
