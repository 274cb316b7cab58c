/*
 * Answers queries on the blocks cut by DossierDescrV2Params. Single values go through the block's
 * description and are cached; list blocks are unpacked whole by ReadEntries.
 */
#include "Classes/Common/Dossiers/v2/DossierDescrV2.h"

DossierDescrV2::DossierDescrV2(const Pelma::RefPtr<DossierDescrV2Params>& params)
    : DossierDescr(params)
    , blocks(params->blocks)
{
}

uint32_t DossierDescrV2::GetAchievementValue(const std::string& name) const
{
    for (const char* block : DossiersV2::kAchievementBlocks)
    {
        // The first block that knows the name decides, even if its value is 0.
        if (blocks.at(block).descr->HasRecord(name))
        {
            return GetValue(block, name);
        }
    }
    return 0;
}

uint32_t DossierDescrV2::GetValue(const std::string& block, const std::string& record) const
{
    // The key joins block and record, as in "total/xp". An unknown block is cached as 0 too.
    const auto [cached, isNew] = valueCache.try_emplace(block + '/' + record, 0);
    if (const auto found = blocks.find(block); isNew && found != blocks.end())
    {
        cached->second = found->second.descr->GetValue(found->second.bytes, record);
    }
    return cached->second;
}

std::vector<DossierDescrV2::Entry> DossierDescrV2::ReadEntries(const std::string& block) const
{
    const auto& [descr, bytes] = blocks.at(block);
    const auto& list = dynamic_cast<const ListDossierBlockDescr&>(*descr);
    const auto* next = reinterpret_cast<const unsigned char*>(bytes.data());

    // Division drops an incomplete last entry: 13 bytes at 6 each give 2. The entries start
    // zeroed, so numbers that a shorter format does not fill stay 0.
    std::vector<Entry> entries(bytes.size() / list.itemSize);
    for (Entry& entry : entries)
    {
        next += PythonStruct::Unpack(next, list.itemSize, list.format.c_str(), &entry[0], &entry[1], &entry[2],
                                     &entry[3], &entry[4]);
    }
    return entries;
}

DossierDescr::FragsByVehicle DossierDescrV2::ReadVehicleTypeFrags() const
{
    FragsByVehicle frags;
    for (const Entry& entry : ReadEntries("vehTypeFrags"))
    {
        frags[ItemCompactDescr(entry[0])] = entry[1];
    }
    return frags;
}
