#pragma once

#include "Classes/Common/Dossiers/RecordTypes.h"

#include <string>
#include <string_view>
#include <variant>

/// A number stored in a block.
struct DossierPrimitiveRecord
{
    std::string format; ///< Such as "<H".
    int32_t size;
    uint32_t limit;
};

/// One bit of a number of the same block.
struct DossierBitRecord
{
    std::string holder;
    uint32_t bit;
};

/// One entry of the format-2 catalogue. An undefined one only reserves its database index.
struct DossierRecord
{
    enum Scope : uint32_t
    {
        SCOPE_ANY = 0,
        SCOPE_ACCOUNT = 1,
        SCOPE_VEHICLE = 2,
    };

    /// The scope letters are "a" for accounts and "v" for vehicles.
    static DossierRecord MakePrimitive(const char* name, RecordType type, int32_t dbIndex, std::string_view scope);
    static DossierRecord MakeBit(const char* name, const char* holder, uint32_t bit, int32_t dbIndex,
                                 std::string_view scope);
    static DossierRecord MakeUndefined(const char* name, int32_t dbIndex);

    const DossierPrimitiveRecord* AsPrimitive() const { return std::get_if<DossierPrimitiveRecord>(&kind); }
    const DossierBitRecord* AsBit() const { return std::get_if<DossierBitRecord>(&kind); }

    std::string name;
    int32_t dbIndex;
    uint32_t scope;
    std::variant<std::monostate, DossierPrimitiveRecord, DossierBitRecord> kind;
};
