#pragma once

#include "Classes/Common/Items/ItemCompactDescr.h"
#include "Engine/Core/Base/EventDispatcher.h"

namespace OC
{
class Val;
}
namespace Pelma
{
class FilePath;
}

enum eDossierEvent
{
    DOSSIER_EVENT_SYNC_STARTED = 0,
    DOSSIER_EVENT_UPDATED = 1,
};

/// The player's statistics record of each vehicle, unread, and the file that keeps them between sessions.
class DossierData final : public Pelma::EventDispatcher
{
public:
    struct VehicleRecord
    {
        std::string blob; ///< for `Dossiers::CreateVehicleDossierDescr`
        int32_t mark = 0; ///< grows with each change on the server
    };

    /// Merges (revision, records). Throws, and changes nothing, when that has the wrong shape.
    void SynchronizeData(const OC::Val& data);

    /// Keeps the whole records of a file that is cut short.
    void LoadFromFile(const Pelma::FilePath& path);
    void DumpToFile(const Pelma::FilePath& path) const;

    const std::map<ItemCompactDescr, VehicleRecord>& GetRecords() const { return records; }
    /// The largest seen so far.
    int32_t GetMaxMark() const { return maxMark; }
    uint32_t GetRevision() const { return revision; }

private:
    void Store(ItemCompactDescr vehicleType, VehicleRecord record);

    std::map<ItemCompactDescr, VehicleRecord> records;
    int32_t maxMark = 0;
    uint32_t revision = 0;
};
