/*
 * Cuts the record by its header: a two-byte version, then a two-byte size per block in layout
 * order. With 10 blocks, the first one starts at byte 22.
 */
#include "Classes/Common/Dossiers/v2/DossierDescrV2Params.h"

DossierDescrV2Params::DossierDescrV2Params(const std::string& bytes, const DossiersV2::Layout& layout)
    : DossierDescrParams(bytes)
{
    size_t sizeField = sizeof(uint16_t); // after the version
    size_t offset = sizeField + layout.size() * sizeof(uint16_t);
    for (const auto& descr : layout)
    {
        const uint32_t size = ReadRecordNumber(blob, sizeField, "<H");
        blocks[descr->name] = {descr.get(), Slice(offset, size)};
        sizeField += sizeof(uint16_t);
        offset += size;
    }
}
