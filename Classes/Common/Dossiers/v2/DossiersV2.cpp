/*
 * Builds the block layouts of format 2 from the record catalogue, creates the readers that use
 * them, and looks up records by name or database index. Each layout is an ordered list of block
 * descriptions, and DossierDescrV2Params matches it to the sizes in a record's header purely by
 * position. The descriptions point into blockRecords, so the catalogue must stay unchanged once
 * the layouts exist.
 */
#include "Classes/Common/Dossiers/v2/DossiersV2.h"

#include "Classes/Common/Dossiers/Dossiers.h"
#include "Classes/Common/Dossiers/v2/AccountDossierDescrV2.h"
#include "Classes/Common/Dossiers/v2/VehicleDossierDescrV2.h"

#include <algorithm>

using namespace Pelma;

DossiersV2::DossiersV2()
{
    // The catalogue comes first, since GetLayout reads it and keeps pointers to its records.
    InitRecords();
    InitLayouts();
}

void DossiersV2::InitLayouts()
{
    const auto numbers = [this](const char* block, DossierRecord::Scope scope) {
        return std::make_unique<StaticDossierBlockDescr>(block, GetLayout(block, scope));
    };
    const auto bits = [this](const char* block, DossierRecord::Scope scope) {
        return std::make_unique<BinarySetDossierBlockDescr>(block, GetLayout(block, scope));
    };

    // Both layouts begin with the same three blocks, but each gets its own descriptions, as the
    // layouts own them.
    for (Layout* layout : {&accountLayout, &vehicleLayout})
    {
        layout->push_back(numbers("clan", DossierRecord::SCOPE_ANY));
        layout->push_back(numbers("company", DossierRecord::SCOPE_ANY));
        layout->push_back(numbers("a7x7", DossierRecord::SCOPE_ANY));
    }

    accountLayout.push_back(numbers("achievements", DossierRecord::SCOPE_ACCOUNT));
    accountLayout.push_back(bits("singleAchievements", DossierRecord::SCOPE_ACCOUNT));
    // A key and a count per entry, 4 + 2 = 6 bytes.
    accountLayout.push_back(std::make_unique<DictDossierBlockDescr>("vehTypeFrags", "I", "H"));
    accountLayout.push_back(numbers("max7x7", DossierRecord::SCOPE_ACCOUNT));
    accountLayout.push_back(std::make_unique<ListDossierBlockDescr>("rareAchievements", "I"));
    accountLayout.push_back(numbers("total", DossierRecord::SCOPE_ANY));
    // Five numbers, which is as many as an Entry of DossierDescrV2 can hold.
    accountLayout.push_back(std::make_unique<DictDossierBlockDescr>("a7x7Cut", "I", "IIII"));

    // From here the order differs from that of accounts; swapping two blocks would pair each with
    // the other's size and bytes.
    vehicleLayout.push_back(numbers("achievements", DossierRecord::SCOPE_VEHICLE));
    vehicleLayout.push_back(std::make_unique<DictDossierBlockDescr>("vehTypeFrags", "I", "H"));
    vehicleLayout.push_back(numbers("total", DossierRecord::SCOPE_VEHICLE));
    vehicleLayout.push_back(numbers("max7x7", DossierRecord::SCOPE_VEHICLE));
    for (const char* list : {"inscriptions", "emblems", "camouflages"})
    {
        vehicleLayout.push_back(std::make_unique<ListDossierBlockDescr>(list, "H"));
    }
    vehicleLayout.push_back(bits("singleAchievements", DossierRecord::SCOPE_VEHICLE));
}

// Selects the records of a block for one scope and puts them in storage order. A record of scope 3
// passes for accounts and vehicles alike, one of scope 2 only for vehicles. SCOPE_ANY turns the
// filter off.
DossierBlockDescr::Records DossiersV2::GetLayout(const std::string& block, DossierRecord::Scope scope) const
{
    DossierBlockDescr::Records records;
    for (const DossierRecord& record : blockRecords.at(block))
    {
        if (scope == DossierRecord::SCOPE_ANY || (record.scope & scope) != 0)
        {
            records.push_back(&record);
        }
    }
    // Database indexes, not catalogue order, decide where a record is stored. Equal indexes in one
    // block would leave their order open, as std::sort is not stable.
    std::sort(records.begin(), records.end(), [](auto* left, auto* right) { return left->dbIndex < right->dbIndex; });
    return records;
}

RefPtr<DossierDescr> DossiersV2::CreateAccountDossierDescr(const std::string& blob) const
{
    return MakeRef<AccountDossierDescrV2>(MakeRef<DossierDescrV2Params>(blob, accountLayout));
}

RefPtr<DossierDescr> DossiersV2::CreateVehicleDossierDescr(const std::string& blob) const
{
    return MakeRef<VehicleDossierDescrV2>(MakeRef<DossierDescrV2Params>(blob, vehicleLayout));
}

// Returns null for an unknown record, but an unknown block makes at() throw.
const DossierRecord* DossiersV2::FindRecord(const std::string& block, const std::string& name) const
{
    for (const DossierRecord& record : blockRecords.at(block))
    {
        if (record.name == name)
        {
            return &record;
        }
    }
    return nullptr;
}

const DossierRecord* DossiersV2::GetAchievementRecord(const std::string& name) const
{
    const DossierRecord* record = FindRecord("achievements", name);
    return record != nullptr ? record : FindRecord("singleAchievements", name);
}

int32_t DossiersV2::GetRecordDbIndexByName(const std::string& block, const std::string& record) const
{
    const DossierRecord* found = FindRecord(block, record);
    return found != nullptr ? found->dbIndex : Dossiers::INVALID_RECORD_INDEX;
}

// The blocks are searched in the order of kAchievementBlocks, so a name found in two of them gets
// the index from the earlier one.
int32_t DossiersV2::GetAchievementDbIndexByName(const std::string& name) const
{
    for (const char* block : kAchievementBlocks)
    {
        if (const DossierRecord* record = FindRecord(block, name))
        {
            return record->dbIndex;
        }
    }
    return Dossiers::INVALID_RECORD_INDEX;
}

const std::string& DossiersV2::GetAchievementNameByDbIndex(int32_t dbIndex) const
{
    for (const char* block : kAchievementBlocks)
    {
        for (const DossierRecord& record : blockRecords.at(block))
        {
            if (record.dbIndex == dbIndex)
            {
                return record.name;
            }
        }
    }
    // The result is a reference, so the answer for an unknown index needs a string that outlives
    // the call.
    static const std::string none;
    return none;
}
