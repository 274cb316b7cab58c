#include "DevServer/Records/StatisticsRecord.h"

#include "Classes/Common/Dossiers/v2/DossiersV2.h"
#include "Libs/pickle/PythonStruct.h"

#include <algorithm>

namespace DevServer
{
namespace
{

const DossiersV2& Tables()
{
    static const DossiersV2 tables;
    return tables;
}

std::string Packed(const std::string& format, uint32_t value)
{
    unsigned char bytes[sizeof(value)];
    return {bytes, bytes + PythonStruct::Pack(bytes, sizeof(bytes), format.c_str(), value)};
}

uint32_t ValueOf(const StatisticsRecord& record, const std::string& block, const std::string& name)
{
    const bool repeatsNames = block == "clan" || block == "company";
    const auto found = record.values.find(repeatsNames ? block + '/' + name : name);
    return found != record.values.end() ? found->second : 0;
}

void SetBit(std::string& bytes, size_t bit)
{
    bytes[bit / 8] = static_cast<char>(bytes[bit / 8] | 1 << bit % 8);
}

std::string EncodeNumbers(const StatisticsRecord& record, const StaticDossierBlockDescr& block)
{
    std::string bytes(block.completeSize, '\0');
    for (const auto& [name, offset] : block.offsets)
    {
        const DossierPrimitiveRecord& number = *block.records.at(name)->AsPrimitive();
        const uint32_t value = std::min(ValueOf(record, block.name, name), number.limit);
        bytes.replace(offset, number.size, Packed(number.format, value));
    }
    for (const auto& [name, entry] : block.records)
    {
        if (const DossierBitRecord* bit = entry->AsBit(); bit != nullptr && ValueOf(record, block.name, name) != 0)
        {
            SetBit(bytes, block.offsets.at(bit->holder) * 8 + bit->bit);
        }
    }
    return bytes;
}

std::string EncodeBits(const StatisticsRecord& record, const BinarySetDossierBlockDescr& block)
{
    std::string bytes((block.bits.size() + 7) / 8, '\0');
    for (const auto& [name, bit] : block.bits)
    {
        if (ValueOf(record, block.name, name) != 0)
        {
            SetBit(bytes, bit);
        }
    }
    return bytes;
}

std::string EncodeEntries(const StatisticsRecord& record, const ListDossierBlockDescr& block)
{
    std::string bytes;
    if (const auto found = record.entries.find(block.name); found != record.entries.end())
    {
        const std::string codes = block.format.substr(1);
        for (const std::vector<uint32_t>& entry : found->second)
        {
            for (size_t i = 0; i < codes.size(); ++i)
            {
                bytes += Packed({codes[i]}, entry.at(i));
            }
        }
    }
    return bytes;
}

std::string EncodeBlock(const StatisticsRecord& record, const DossierBlockDescr& block)
{
    if (const auto* numbers = dynamic_cast<const StaticDossierBlockDescr*>(&block))
    {
        return EncodeNumbers(record, *numbers);
    }
    if (const auto* bits = dynamic_cast<const BinarySetDossierBlockDescr*>(&block))
    {
        return EncodeBits(record, *bits);
    }
    return EncodeEntries(record, dynamic_cast<const ListDossierBlockDescr&>(block));
}

std::string Encode(const StatisticsRecord& record, const DossiersV2::Layout& layout)
{
    std::string header = Packed("<H", DossiersV2::kFirstVersion);
    std::string body;
    for (const auto& block : layout)
    {
        const std::string bytes = EncodeBlock(record, *block);
        header += Packed("<H", static_cast<uint32_t>(bytes.size()));
        body += bytes;
    }
    return header + body;
}

} // namespace

std::string StatisticsRecord::EncodeForAccount() const
{
    return Encode(*this, Tables().GetAccountLayout());
}

std::string StatisticsRecord::EncodeForVehicle() const
{
    return Encode(*this, Tables().GetVehicleLayout());
}

} // namespace DevServer
