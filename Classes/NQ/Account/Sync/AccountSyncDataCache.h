#pragma once

#include "Libs/pickle/Val.h"

namespace Pelma
{
class FilePath;
}

/// The parts of the account data that are large and change slowly, kept from one session to the next, and the checksum
/// by which the server recognises them.
class AccountSyncDataCache
{
public:
    /// A file that is missing or damaged gives no value and the checksum 0.
    void LoadFromFile(const Pelma::FilePath& path);
    /// Deletes the file when there is no value.
    void DumpToFile(const Pelma::FilePath& path) const;

    /// Takes in what it keeps of a data set; true when there was any. Throws, half way, on a wrong shape.
    bool UpdateCache(const OC::Val& data);

    const OC::Val& GetValue() const { return value; }
    std::int32_t GetCrc() const { return crc; }

private:
    bool ReplaceStats(const OC::Val& data);
    bool MergeSection(const OC::Val& data, const char* name);
    void ReplaceShellsLayouts(const OC::Val& data);
    void RecalculateCrc();

    OC::Val value;
    std::int32_t crc = 0;
};
