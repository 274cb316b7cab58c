/*
 * Builds the tables that describe format 1 and hands them to the readers. One map of packings,
 * keyed by record name, serves both the account and the vehicle layout; each layout then turns its
 * ordered list of static records into byte offsets. Readers refer to these tables instead of
 * copying them, so this object must outlive them.
 */
#include "Classes/Common/Dossiers/v1/DossiersV1.h"

#include "Classes/Common/Dossiers/v1/VehicleDossierDescrV1.h"

using namespace Pelma;

DossiersV1::DossiersV1()
{
    InitRecordNames();
    InitRecordPacking();
    InitAccountRecordsLayout();
    InitVehicleRecordsLayout();
    // Comes after the packings are filled, because a static record without one makes `packings.at`
    // throw.
    BuildStaticRecords(accountLayout);
    BuildStaticRecords(vehicleLayout);
}

const DossierRecordPacking* DossiersV1::GetRecordPacking(const std::string& name) const
{
    const auto found = packings.find(name);
    return found != packings.end() ? &found->second : nullptr;
}

RefPtr<DossierDescr> DossiersV1::CreateVehicleDossierDescr(const std::string& blob) const
{
    return MakeRef<VehicleDossierDescrV1>(MakeRef<DossierDescrV1Params>(blob, *this, vehicleLayout));
}

void DossiersV1::AddPrimitives(RecordType type, const Names& names)
{
    for (const std::string& name : names)
    {
        packings[name] = DossierPrimitivePacking{type.code, PythonStruct::CalculateBufferSize(type.code), type.limit};
    }
}

/// The title itself is bit 0 of its holder; the titles of the nations follow.
void DossiersV1::AddBits(const std::string& family)
{
    // With bit 0 these make 16, as many as a `kBits` number holds: nation 0 is bit 1 and nation 14
    // is bit 15. The holder needs a packing of its own, or all its bits read as 0.
    constexpr int32_t kNationBits = 15;
    const std::string holder = family + "Strg";
    packings[family] = DossierBitPacking{holder, 0};
    for (int32_t nation = 0; nation < kNationBits; ++nation)
    {
        packings[family + std::to_string(nation)] = DossierBitPacking{holder, nation + 1};
    }
}

void DossiersV1::AddDynamicPositions(const Layout& layout)
{
    const auto count = static_cast<int32_t>(layout.dynamicRecords.size());
    // The last static record is the position table, so the list must not be empty. Three dynamic
    // records give "3H" and 6 bytes.
    packings[layout.staticRecords.back()] = DossierStaticPacking{std::to_string(count) + 'H', 2 * count, count};
}

void DossiersV1::BuildStaticRecords(Layout& layout) const
{
    int32_t offset = 0;
    const auto append = [&](const auto* packing) {
        if (packing != nullptr)
        {
            layout.staticFormat += packing->format;
            offset += packing->size;
        }
    };

    layout.staticFormat = "<";
    for (const std::string& name : layout.staticRecords)
    {
        // Stored before the size is added, so it is where the record starts. An "I", an "H", a bit
        // and a "2H" get 0, 4, 6 and 6, with a total of 10: the bit adds nothing.
        layout.offsets[name] = offset;
        append(std::get_if<DossierPrimitivePacking>(&packings.at(name)));
        append(std::get_if<DossierStaticPacking>(&packings.at(name)));
    }
    layout.offsets["_staticRecordsSize"] = offset;
}
