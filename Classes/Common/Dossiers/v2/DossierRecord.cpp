/*
 * Builds the three kinds of catalogue entry, turning type codes into sizes and scope letters into
 * flags.
 */
#include "Classes/Common/Dossiers/v2/DossierRecord.h"

#include "Libs/pickle/PythonStruct.h"

namespace
{

uint32_t ScopeFromLetters(std::string_view letters)
{
    // The flags combine: "av" gives 1 | 2 = 3, and a text without either letter gives 0.
    const auto bitFor = [letters](char letter, uint32_t bit) { return letters.find(letter) != letters.npos ? bit : 0; };
    return bitFor('a', DossierRecord::SCOPE_ACCOUNT) | bitFor('v', DossierRecord::SCOPE_VEHICLE);
}

} // namespace

DossierRecord DossierRecord::MakePrimitive(const char* name, RecordType type, int32_t dbIndex, std::string_view scope)
{
    const DossierPrimitiveRecord number{std::string("<") + type.code, PythonStruct::CalculateBufferSize(type.code),
                                        type.limit};
    return {name, dbIndex, ScopeFromLetters(scope), number};
}

DossierRecord DossierRecord::MakeBit(const char* name, const char* holder, uint32_t bit, int32_t dbIndex,
                                     std::string_view scope)
{
    return {name, dbIndex, ScopeFromLetters(scope), DossierBitRecord{holder, bit}};
}

// With scope 0 and no kind, the entry fails each account or vehicle filter and takes no bytes in a
// static block.
DossierRecord DossierRecord::MakeUndefined(const char* name, int32_t dbIndex)
{
    return {name, dbIndex, 0, {}};
}
