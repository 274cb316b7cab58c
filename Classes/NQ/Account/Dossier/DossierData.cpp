/*
 * Holds the vehicles' records and moves them between the server's flat list, memory and a binary
 * file. The file is the revision followed by the records, each a header of vehicle type, mark and
 * blob length and then the blob itself. Server data and file data both enter through `Store`,
 * which keeps the largest mark up to date.
 */
#include "Classes/NQ/Account/Dossier/DossierData.h"

#include "Classes/NQ/Account/ServerValues.h"
#include "Engine/Core/Files/FileSystem.h"
#include "Libs/cstdzr/Streams/MemoryIStream.h"
#include "Libs/cstdzr/Streams/MemoryOStream.h"

using namespace Pelma;

namespace
{
/// The server's list is flat, with this many elements for each record.
enum Field
{
    kUnused,
    kVehicleType,
    kMark,
    kBlob,
    kFieldCount
};

constexpr int kRecordHeaderBytes = 3 * sizeof(int32_t);
} // namespace

void DossierData::SynchronizeData(const OC::Val& data)
{
    const auto newRevision = data.at(0).as<uint32_t>();
    const OC::Sequence& fields = data.at(1).sequence();
    // Everything is read into this list first, because any of the conversions may throw and the
    // members must then stay as they were.
    std::vector<std::pair<ItemCompactDescr, VehicleRecord>> received;
    // An incomplete record at the end is ignored: ten elements give the records at 0 and 4, and
    // the last two are dropped.
    for (std::size_t first = 0; first + kFieldCount <= fields.entries(); first += kFieldCount)
    {
        received.push_back({ServerValues::ToItem(fields[first + kVehicleType]),
                            {fields[first + kBlob].string(), fields[first + kMark].as<int32_t>()}});
    }

    revision = newRevision;
    for (auto& [vehicleType, record] : received)
    {
        Store(vehicleType, std::move(record));
    }
    PerformEvent(DOSSIER_EVENT_UPDATED);
}

void DossierData::Store(ItemCompactDescr vehicleType, VehicleRecord record)
{
    maxMark = std::max(maxMark, record.mark);
    records[vehicleType] = std::move(record);
}

void DossierData::LoadFromFile(const FilePath& path)
{
    records.clear();
    const std::string bytes = FileSystem::ReadFile(path).value_or("");
    MemoryIStream in(bytes);
    if (bytes.size() >= sizeof(revision))
    {
        in >> revision;
    }
    while (in.remainingLength() >= kRecordHeaderBytes)
    {
        int32_t vehicleType = 0;
        int32_t mark = 0;
        int32_t length = 0;
        in >> vehicleType >> mark >> length;
        // Checked before the blob is taken, since a cut or damaged file can announce more bytes
        // than remain. The records stored so far stay.
        if (length < 0 || length > in.remainingLength())
        {
            break;
        }
        Store(ItemCompactDescr(vehicleType),
              {std::string(static_cast<const char*>(in.retrieve(length)), length), mark});
    }
    in.finish();
}

void DossierData::DumpToFile(const FilePath& path) const
{
    MemoryOStream out;
    out << revision;
    for (const auto& [vehicleType, record] : records)
    {
        if (vehicleType != ItemCompactDescr::INVALID_VALUE)
        {
            // The order and widths must match what `LoadFromFile` reads; a blob of 5 bytes takes
            // 17 in the file.
            out << vehicleType.GetValue() << record.mark << static_cast<uint32_t>(record.blob.size());
            out.addBlob(record.blob.data(), static_cast<int>(record.blob.size()));
        }
    }
    FileSystem::WriteFile(path, out.view());
}
