/*
 * Finds values in the bytes of a format 1 record by name. Static records lie at offsets worked out
 * in advance by `DossiersV1`, while a dynamic record is reached through a table of positions
 * inside the record itself. Static values are cached by name once decoded.
 */
#include "Classes/Common/Dossiers/v1/DossierDescrV1.h"

#include <algorithm>

DossierDescrV1::DossierDescrV1(const Pelma::RefPtr<DossierDescrV1Params>& params)
    : DossierDescr(params)
    , record(*params)
{
}

uint32_t DossierDescrV1::GetPrimitiveValue(const std::string& name) const
{
    if (const auto cached = valueCache.find(name); cached != valueCache.end())
    {
        return cached->second;
    }

    const DossierRecordPacking* packing = record.tables.GetRecordPacking(name);
    const auto offset = record.layout.offsets.find(name);
    // Bits need an offset too, though its value is not used for them: a bit that the layout does
    // not list reads as 0.
    if (packing == nullptr || offset == record.layout.offsets.end())
    {
        return 0;
    }

    uint32_t value = 0;
    if (const auto* bit = std::get_if<DossierBitPacking>(packing))
    {
        // The shift binds tighter than `&`, so bit 3 of a holder with value 10 gives 8.
        value = GetPrimitiveValue(bit->holder) & 1u << bit->bit;
    }
    else if (const auto* number = std::get_if<DossierPrimitivePacking>(packing))
    {
        value = ReadRecordNumber(record.blob, offset->second, number->format.c_str());
    }
    return valueCache[name] = value;
}

std::optional<size_t> DossierDescrV1::GetOffsetForRecord(const std::string& name) const
{
    const DossiersV1::Names& names = record.layout.dynamicRecords;
    const auto found = std::find(names.begin(), names.end(), name);
    if (found == names.end())
    {
        return std::nullopt;
    }

    const size_t field = record.layout.offsets.at(record.dynRecPosName) + (found - names.begin()) * sizeof(uint16_t);
    const auto position = static_cast<int16_t>(ReadRecordNumber(record.blob, field, "<H"));
    // Rejects positions inside the static part, and with them negative ones and the 0 that a
    // truncated table yields. The upper end is not checked here, since reads beyond the bytes come
    // back as 0 or empty.
    if (position < record.layout.offsets.at("_staticRecordsSize"))
    {
        return std::nullopt;
    }
    return position;
}

// A count, then all the vehicles, then all their frags.
DossierDescr::FragsByVehicle DossierDescrV1::ReadVehicleTypeFrags() const
{
    const std::optional<size_t> start = GetOffsetForRecord("vehTypeFrags");
    const auto count = static_cast<int16_t>(start ? ReadRecordNumber(record.blob, *start, "<H") : 0);
    if (count <= 0)
    {
        return {};
    }

    const std::string_view vehicles = record.Slice(*start + sizeof(uint16_t), count * sizeof(uint32_t));
    // With two vehicles the count takes bytes 0-1, the vehicles 2-9 and the frags 10-13. If the
    // vehicles are cut short, this slice starts at the end of the record and is empty, so nothing
    // is paired wrongly.
    const std::string_view counts = record.Slice(*start + sizeof(uint16_t) + vehicles.size(), count * sizeof(uint16_t));
    FragsByVehicle frags;
    for (size_t i = 0; i < counts.size() / sizeof(uint16_t); ++i)
    {
        const ItemCompactDescr vehicle(ReadRecordNumber(vehicles, i * sizeof(uint32_t), "<I"));
        frags[vehicle] = ReadRecordNumber(counts, i * sizeof(uint16_t), "<H");
    }
    return frags;
}
