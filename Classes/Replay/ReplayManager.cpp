/*
 * Keeps a small archive on disk that maps each replay's name to its number, favourite mark and
 * file path, with the next free number stored beside the entries. Construction loads the archive
 * and prunes old entries, measuring age by how far a number lies behind the next one. Lookups by
 * name go through GetItem, which can add an entry in memory; SaveStore writes entries and counter
 * together.
 */
#include "Classes/Replay/ReplayManager.h"

#include "Engine/Core/Base/Logger.h"
#include "Engine/Core/Data/KeyedArchive.h"
#include "Engine/Core/Files/FilePath.h"
#include "Engine/Core/Files/FileSystem.h"

using namespace Pelma;

namespace
{
constexpr char kNextId[] = "NextID";
constexpr char kId[] = "id";
constexpr char kFavorite[] = "fav";
constexpr char kPath[] = "path";
} // namespace

ReplayManager::ReplayManager()
    : store(MakeRef<KeyedArchive>())
{
    Init();
}

ReplayManager::~ReplayManager() = default;

void ReplayManager::Init()
{
    store->Load(FilePath(STORE_PATH));
    // Read before Clean, which measures every entry's age from it. Without a stored value the
    // numbering starts at 0.
    nextId = store->GetInt32(kNextId, 0);
    if (!FileSystem::IsDirectory(FilePath(REPLAYS_FOLDER)))
    {
        FileSystem::CreateDirectory(FilePath(REPLAYS_FOLDER), true);
    }
    Clean();
}

// Judges the text of the path alone. "~doc:/replays/a.frwreplay" passes, while
// "~doc:/replays/sub/a.frwreplay" and a bare "~doc:/replays/.frwreplay" do not.
bool ReplayManager::IsOwnReplayFile(const std::string& path)
{
    const std::string_view folder = REPLAYS_FOLDER;
    if (!path.starts_with(folder))
    {
        return false;
    }
    const std::string_view name = std::string_view(path).substr(folder.size());
    return name.size() > std::string_view(REPLAY_EXTENSION).size() && name.ends_with(REPLAY_EXTENSION) &&
           name.find('/') == std::string_view::npos && name.find('\\') == std::string_view::npos &&
           name.find("..") == std::string_view::npos;
}

void ReplayManager::Clean()
{
    // Names are collected first and removed after the loop, so that the entries are not changed
    // while they are being iterated.
    std::vector<std::string> pruned;
    for (const auto& [name, value] : store->GetEntries())
    {
        // The NextID number lies among the entries but is no archive, and this check passes over
        // it.
        const KeyedArchive* item = store->GetArchive(name);
        if (item == nullptr)
        {
            continue;
        }
        const std::int32_t id = item->GetInt32(kId, 0);
        const std::string path = item->GetString(kPath);
        // With nextId 30, number 10 is kept (30 - 10 = 20) and number 9 is pruned. Gaps in the
        // numbers count too, so fewer than 20 replays may remain. An entry without a path is kept.
        if (item->GetBool(kFavorite, false) || nextId - id <= KEPT_NUMBERS || path.empty())
        {
            continue;
        }
        // The store was written by this program, but it lies among the player's files: it deletes nothing but a
        // replay of its own folder.
        if (IsOwnReplayFile(path))
        {
            FileSystem::DeleteFile(FilePath(path));
        }
        else
        {
            Logger::Warning("ReplayManager: the old replay %s lies outside %s, and is only forgotten", path,
                            REPLAYS_FOLDER);
        }
        pruned.push_back(name);
    }
    for (const std::string& name : pruned)
    {
        store->DeleteKey(name);
    }
    if (!pruned.empty())
    {
        SaveStore();
    }
}

KeyedArchive* ReplayManager::GetItem(const std::string& name)
{
    if (KeyedArchive* item = store->GetArchive(name))
    {
        return item;
    }
    KeyedArchive* item = store->GetOrCreateArchive(name);
    // With nextId 7 the entry gets 7 and the counter becomes 8. Neither reaches the disk until
    // SaveStore.
    item->SetInt32(kId, nextId++);
    return item;
}

void ReplayManager::GetAllItems(std::vector<std::string>& names) const
{
    names.clear();
    for (const auto& [name, value] : store->GetEntries())
    {
        if (store->GetArchive(name) != nullptr)
        {
            names.push_back(name);
        }
    }
}

void ReplayManager::SetFavorite(const std::string& name, bool favorite)
{
    GetItem(name)->SetBool(kFavorite, favorite);
    SaveStore();
}

bool ReplayManager::GetFavorite(const std::string& name)
{
    return GetItem(name)->GetBool(kFavorite, false);
}

std::string ReplayManager::GetFilePath(const std::string& name)
{
    return GetItem(name)->GetString(kPath);
}

std::int32_t ReplayManager::AddReplay(const std::string& name, const std::string& path)
{
    // A known name keeps its old number, so adding it again does not make it newer for Clean.
    KeyedArchive* item = GetItem(name);
    item->SetBool(kFavorite, false);
    item->SetString(kPath, path);
    SaveStore();
    return item->GetInt32(kId, 0);
}

void ReplayManager::SaveStore()
{
    // The counter is copied in on every save; otherwise numbers would be given out again after a
    // restart.
    store->SetInt32(kNextId, nextId);
    store->Save(FilePath(STORE_PATH));
}
