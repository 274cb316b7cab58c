/*
 * Keeps a key-value store in one archive file below the device folder. A getter loads the whole
 * archive and looks up its key. A setter or a removal passes a small edit to `Change`, which
 * applies it to a freshly loaded copy and saves that back.
 */
#include "Engine/Services/DataStorage.h"

#include "Engine/Core/Base/Function.h"
#include "Engine/Core/Base/Immortal.h"
#include "Engine/Core/Base/Logger.h"
#include "Engine/Core/Data/KeyedArchive.h"
#include "Engine/Core/Files/FileSystem.h"
#include "Engine/Core/Platform/DeviceInfo.h"
#include "Engine/Core/Threads/Mutex.h"

namespace Pelma
{
namespace
{
/// Goes to its file on every call, so that all stores agree.
class LocalDataStorage final : public IDataStorage
{
public:
    int64 GetLongValue(const String& key) const override { return Load()->GetInt64(key); }
    String GetStringValue(const String& key) const override { return Load()->GetString(key); }

    void SetLongValue(const String& key, int64 value) override
    {
        Change([&](KeyedArchive& values) { values.SetInt64(key, value); });
    }

    void SetStringValue(const String& key, const String& value) override
    {
        Change([&](KeyedArchive& values) { values.SetString(key, value); });
    }

    void RemoveEntry(const String& key) override
    {
        Change([&](KeyedArchive& values) { values.DeleteKey(key); });
    }

    /// The file is all the cloud there is.
    void Push() override {}

private:
    struct Shared
    {
        Mutex changing;
    };

    RefPtr<KeyedArchive> Load() const
    {
        auto values = MakeRef<KeyedArchive>();
        values->Load(path);
        return values;
    }

    void Change(const Function<void(KeyedArchive&)>& change)
    {
        // Held from the load to the save: otherwise two changes could start from the same copy,
        // and the later save would undo the earlier one. The mutex is shared, not a member,
        // because separate stores write the same file.
        const LockGuard lock(Immortal<Shared>().changing);
        const RefPtr<KeyedArchive> values = Load();
        change(*values);
        FileSystem::CreateDirectory(path.GetDirectory(), true);
        // Setters return nothing, so a failed save reaches the log but not the caller.
        if (!values->Save(path))
        {
            Logger::Warning("Cannot write the cloud store %s", path);
        }
    }

    const FilePath path = DeviceInfo::GetDeviceFolder() + "cloud/store.archive";
};
} // namespace

RefPtr<IDataStorage> DataStorage::Create()
{
    return MakeRef<LocalDataStorage>();
}
} // namespace Pelma
