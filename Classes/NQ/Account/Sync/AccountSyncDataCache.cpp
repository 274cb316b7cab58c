/*
 * Holds a reduced copy of the account data as one dictionary with its checksum, and moves both to
 * and from an archive file as pickled bytes and a number. An update replaces the chosen
 * statistics, merges the economics and inventory sections, then corrects the shell layouts and
 * recomputes the checksum. That order matters, because the checksum has to cover the final
 * content.
 */
#include "Classes/NQ/Account/Sync/AccountSyncDataCache.h"

#include "Classes/Common/AccountProtocol/AccountDataChecksum.h"
#include "Classes/Common/Items/ItemType.h"
#include "Classes/NQ/Account/Sync/AccountSyncData.h"
#include "Classes/Utils/ValUtils.h"
#include "Engine/Core/Base/Logger.h"
#include "Engine/Core/Data/KeyedArchive.h"
#include "Engine/Core/Files/FileSystem.h"
#include "Libs/pickle/PickleWriter.h"

using namespace Pelma;

namespace
{
constexpr char kValueKey[] = "cache";
constexpr char kCrcKey[] = "crc";
constexpr const char* kCachedStats[] = {"dossier", "eliteVehicles", "unlocks", "vehTypeXP"};

OC::Tab& EnsureDictionary(OC::Val& value)
{
    // Lets a section be filled that has not been seen before; the reference returned points into
    // the argument.
    if (value.isNone())
    {
        value = OC::Tab{};
    }
    return value.tab();
}
} // namespace

void AccountSyncDataCache::LoadFromFile(const FilePath& path)
{
    *this = {};
    const auto archive = MakeRef<KeyedArchive>();
    if (!archive->Load(path))
    {
        return;
    }

    const Vector<uint8> bytes = archive->GetByteArray(kValueKey);
    // Decoding into a local keeps the members at None and 0, as the reset left them, when the
    // bytes turn out to be unusable.
    OC::Val loaded;
    if (!ValUtils::TarvoLoadValFromString({reinterpret_cast<const char*>(bytes.data()), bytes.size()}, loaded) ||
        !loaded.isDictionary())
    {
        Logger::Error("[AccountSyncDataCache::LoadFromFile] Wrong pickled data was recieved");
        return;
    }
    value = std::move(loaded);
    crc = archive->GetInt32(kCrcKey);
}

void AccountSyncDataCache::DumpToFile(const FilePath& path) const
{
    if (value.isNone())
    {
        // An older file left in place would be loaded again in the next session.
        FileSystem::DeleteFile(path);
        return;
    }
    const std::string bytes = OC::Dumps(value);
    const auto archive = MakeRef<KeyedArchive>();
    archive->SetByteArray(kValueKey, bytes.data(), bytes.size());
    archive->SetInt32(kCrcKey, crc);
    archive->Save(path);
}

bool AccountSyncDataCache::UpdateCache(const OC::Val& data)
{
    if (data.isNone())
    {
        return false;
    }
    EnsureDictionary(value);

    bool changed = ReplaceStats(data);
    // `|=` does not short-circuit, so the sections are merged even when the statistics have
    // already set the flag.
    changed |= MergeSection(data, "economics");
    changed |= MergeSection(data, "inventory");
    if (changed)
    {
        ReplaceShellsLayouts(data);
        RecalculateCrc();
    }
    return changed;
}

bool AccountSyncDataCache::ReplaceStats(const OC::Val& data)
{
    OC::Tab& cached = EnsureDictionary(value["stats"]);
    bool changed = false;
    for (const char* name : kCachedStats)
    {
        if (const OC::Val* received = data.get("stats").find(name))
        {
            // The entry is replaced whole, unlike the merged sections. The flag means that
            // something was received, not that it differs from what was held.
            cached[name] = *received;
            changed = true;
        }
    }
    return changed;
}

bool AccountSyncDataCache::MergeSection(const OC::Val& data, const char* name)
{
    const OC::Val& received = data.get(name);
    if (received.isNone())
    {
        return false;
    }
    AccountSyncData::SynchronizeDicts(received.tab(), EnsureDictionary(value[name]));
    return true;
}

/// The server sends all of a vehicle's layouts together, so one that it leaves out is gone.
void AccountSyncDataCache::ReplaceShellsLayouts(const OC::Val& data)
{
    const OC::Val* received = ValUtils::FindVal(data, Format("inventory.%d.shellsLayout", ItemType::Vehicle));
    if (!received || received->isNone())
    {
        return;
    }
    OC::Val& cached = value["inventory"][ItemType::Vehicle]["shellsLayout"];
    for (const auto& [inventoryId, layouts] : received->tab())
    {
        if (!layouts.isNone())
        {
            // The merge before this only adds and overwrites: with {A, B} cached for a vehicle and
            // {A} received, B would survive it. Assigning the received layouts drops B. A vehicle
            // whose layouts are None is skipped, as the merge has already removed its key.
            cached[inventoryId] = layouts;
        }
    }
}

void AccountSyncDataCache::RecalculateCrc()
{
    crc = ComputeAccountDataChecksum(value);
    Logger::Debug("Account data cache CRC: %d", crc);
}
