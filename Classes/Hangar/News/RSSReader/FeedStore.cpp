/*
 * Keeps the read flags of news items in a keyed archive on disk. The guids are keys beside the
 * serial counter, which is why GetItem refuses the counter's own key. Construction loads the file,
 * takes the counter from it and prunes; after that, changes stay in memory until SaveStore or the
 * destructor writes them.
 */
#include "Classes/Hangar/News/RSSReader/FeedStore.h"

#include "Engine/Core/Base/Logger.h"
#include "Engine/Core/Files/FileSystem.h"

#include <vector>

using namespace Pelma;

namespace
{
const FilePath kStorePath("~doc:/rss.ka");
constexpr char kNextIdKey[] = "NextID";
constexpr char kIdKey[] = "id";
constexpr char kReadKey[] = "IsReaded"; // as the file has always spelt it
constexpr char kImageKey[] = "Image";
/// Entries this many serials behind the newest keep their picture; older ones give it up.
constexpr int32 kKeptSerials = 50;
} // namespace

FeedStore::FeedStore()
    : archive(MakeRef<KeyedArchive>())
{
    if (FileSystem::IsFile(kStorePath) && !archive->Load(kStorePath))
    {
        Logger::Warning("FeedStore: %s cannot be read, starting afresh", kStorePath.GetStringValue().c_str());
        // Drops whatever a failed load may have left behind, so that the counter below starts from
        // 0.
        archive->DeleteAllKeys();
    }
    // Must precede the pruning, which measures age from this counter.
    nextSerial = archive->GetInt32(kNextIdKey, 0);
    CleanStore();
}

FeedStore::~FeedStore()
{
    SaveStore();
}

KeyedArchive* FeedStore::GetItem(const std::string& guid)
{
    if (guid == kNextIdKey)
    {
        return nullptr;
    }
    if (const VariantType* value = archive->GetVariant(guid))
    {
        // A value of another kind is not ours to overwrite.
        return value->GetType() == VariantType::TYPE_KEYED_ARCHIVE ? value->AsKeyedArchive() : nullptr;
    }
    const auto entry = MakeRef<KeyedArchive>();
    // A mere query gets here too: GetIsReaded for an unknown guid makes an entry and uses up a
    // serial.
    entry->SetInt32(kIdKey, nextSerial++);
    archive->SetArchive(guid, entry);
    return entry.Get();
}

bool FeedStore::GetIsReaded(const std::string& guid)
{
    const KeyedArchive* entry = GetItem(guid);
    return entry && entry->GetBool(kReadKey, false);
}

void FeedStore::SetIsReaded(const std::string& guid)
{
    if (KeyedArchive* entry = GetItem(guid))
    {
        entry->SetBool(kReadKey, true);
    }
}

void FeedStore::SaveStore()
{
    archive->SetInt32(kNextIdKey, nextSerial);
    if (!archive->Save(kStorePath))
    {
        Logger::Warning("FeedStore: %s cannot be written", kStorePath.GetStringValue().c_str());
    }
}

void FeedStore::CleanStore()
{
    // Keys are gathered first, because deleting them inside the loop would disturb the iteration.
    std::vector<std::string> pruned;
    for (const auto& [key, value] : archive->GetEntries())
    {
        const KeyedArchive* entry = archive->GetArchive(key);
        if (!entry)
        {
            continue;
        }
        // Serials wrap like the counter that gives them.
        const int32 age =
            static_cast<int32>(static_cast<uint32>(nextSerial) - static_cast<uint32>(entry->GetInt32(kIdKey, 0)));
        const String image = entry->GetString(kImageKey);
        // With `nextSerial` at 120, serial 70 has age 50 and stays, while 69 has age 51 and goes,
        // read flag included. An entry without a picture stays however old it is.
        if (age > kKeptSerials && !image.empty())
        {
            FileSystem::DeleteFile(FilePath(image));
            pruned.push_back(key);
        }
    }
    for (const std::string& key : pruned)
    {
        archive->DeleteKey(key);
    }
    if (!pruned.empty())
    {
        SaveStore();
    }
}
