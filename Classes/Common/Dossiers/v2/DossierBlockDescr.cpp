/*
 * Finds the value of a named record in the bytes of one block. The descriptions are built once
 * from ordered records and hold no record bytes; the caller passes these to each GetValue. List
 * and dictionary blocks keep the base answers, 0 and false, and offer their entry format instead.
 */
#include "Classes/Common/Dossiers/v2/DossierBlockDescr.h"

#include "Classes/Common/Dossiers/DossierDescrParams.h"

DossierBlockDescr::DossierBlockDescr(std::string name)
    : name(std::move(name))
{
}

uint32_t DossierBlockDescr::GetValue(std::string_view, const std::string&) const
{
    return 0;
}

bool DossierBlockDescr::HasRecord(const std::string&) const
{
    return false;
}

StaticDossierBlockDescr::StaticDossierBlockDescr(std::string name, const Records& ordered)
    : DossierBlockDescr(std::move(name))
{
    for (const DossierRecord* record : ordered)
    {
        records[record->name] = record;
        if (const DossierPrimitiveRecord* number = record->AsPrimitive())
        {
            // Only primitives take up space. Sizes 4, 2 and 1 give offsets 0, 4 and 6, and a
            // completeSize of 7.
            offsets[record->name] = completeSize;
            completeSize += number->size;
        }
    }
}

uint32_t StaticDossierBlockDescr::GetValue(std::string_view bytes, const std::string& record) const
{
    const auto found = records.find(record);
    if (found == records.end())
    {
        return 0;
    }
    if (const DossierBitRecord* bit = found->second->AsBit())
    {
        // The holder is read by name from the same block, so it must be in this layout too. The
        // shift binds before the mask: bit 3 yields 8 or 0.
        return GetValue(bytes, bit->holder) & 1u << bit->bit;
    }
    const DossierPrimitiveRecord* number = found->second->AsPrimitive();
    return number != nullptr ? ReadRecordNumber(bytes, offsets.at(record), number->format.c_str()) : 0;
}

bool StaticDossierBlockDescr::HasRecord(const std::string& record) const
{
    return records.contains(record);
}

BinarySetDossierBlockDescr::BinarySetDossierBlockDescr(std::string name, const Records& ordered)
    : DossierBlockDescr(std::move(name))
{
    for (uint32_t bit = 0; bit < ordered.size(); ++bit)
    {
        bits[ordered[bit]->name] = bit;
    }
}

uint32_t BinarySetDossierBlockDescr::GetValue(std::string_view bytes, const std::string& record) const
{
    const auto found = bits.find(record);
    // Bit 10 lies in byte 1 and is shifted down by 2, so the result is 0 or 1.
    return found != bits.end() ? ReadRecordNumber(bytes, found->second / 8, "<B") >> found->second % 8 & 1 : 0;
}

bool BinarySetDossierBlockDescr::HasRecord(const std::string& record) const
{
    return bits.contains(record);
}

ListDossierBlockDescr::ListDossierBlockDescr(std::string name, const std::string& itemCodes)
    : DossierBlockDescr(std::move(name))
    , format("<" + itemCodes)
    , itemSize(PythonStruct::CalculateBufferSize(format.c_str()))
{
}

DictDossierBlockDescr::DictDossierBlockDescr(std::string name, const std::string& keyCode,
                                             const std::string& valueCodes)
    : ListDossierBlockDescr(std::move(name), keyCode + valueCodes)
{
}
