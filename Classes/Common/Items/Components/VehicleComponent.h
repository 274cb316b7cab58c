#pragma once

#include "Classes/Common/Items/ItemCompactDescr.h"
#include "Classes/Common/Items/Price.h"
#include "Classes/Common/Items/Unset.h"
#include "Engine/Core/Base/BaseObject.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Pelma
{
class KeyedArchive;
}
struct UnlocksParsingData;

/// What vehicles, their modules and shells have in common.
class VehicleComponent : public Pelma::BaseObject
{
public:
    static constexpr const char* STATUS_EMPTY = "empty";   ///< only its name and id are known
    static constexpr const char* STATUS_SHARED = "shared"; ///< defined in the nation's component file
    static constexpr const char* STATUS_LOCAL = "local";   ///< defined in a vehicle's file

    /// Takes the definition of a component of the same type. Nation, id and descriptor stay if the source has none.
    virtual void CopyDataFrom(const VehicleComponent* source);

    /// What the reader has collected for `Vehicles` to resolve; null for shells and vehicles, and once resolved.
    UnlocksParsingData* GetUnlocksParsingData() const { return parsingData.get(); }
    void DeleteParsingData();

    /// Writes the common fields as items of the `index`th entry of a keyed archive, for inspection; each tag is an
    /// item of its own, numbered by its place in the set. Nothing reads this form back, so it answers false.
    bool Save(Pelma::KeyedArchive* archive, int32_t index) const;

    const ItemType::eType itemType;
    std::string name;
    Nations::eNationId nation = Nations::Unknown;
    int32_t id = Unset::INT;
    ItemCompactDescr compactDescr;
    std::string status = STATUS_EMPTY;
    std::string userString; ///< localisation keys, like the next two
    std::string shortUserString;
    std::string description;
    std::set<std::string> tags;
    int32_t level = Unset::INT;
    Price price;
    std::vector<int32_t> unlocks; ///< positions in the vehicle type's `unlocks` of what this one leads to
    float weight = Unset::FLOAT;  ///< kilograms
    bool inShop = true;

protected:
    VehicleComponent(ItemType::eType itemType, std::unique_ptr<UnlocksParsingData> parsingData);
    ~VehicleComponent() override;

private:
    std::unique_ptr<UnlocksParsingData> parsingData;
};
