#pragma once

#include "Engine/Core/Base/RefPtr.h"
#include "Engine/Core/Base/Singleton.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Pelma
{
class FilePath;
class KeyedArchive;
} // namespace Pelma

/// The player's saved replays: each name with its number, its favourite mark and its file, kept in "~doc:/replays.ka".
/// At start-up the oldest ones that are not favourites are deleted. Main thread only.
class ReplayManager final : public Pelma::Singleton<ReplayManager>
{
public:
    static constexpr char STORE_PATH[] = "~doc:/replays.ka";
    static constexpr char REPLAYS_FOLDER[] = "~doc:/replays/";
    static constexpr char REPLAY_EXTENSION[] = ".frwreplay";
    /// Replays with numbers this far below the next one are kept.
    static constexpr std::int32_t KEPT_NUMBERS = 20;

    ReplayManager();
    ~ReplayManager() override;

    /// Loads the store, makes the replays folder, and prunes.
    void Init();
    /// Deletes the files and entries of the replays that are neither favourites nor among the newest numbers.
    void Clean();

    /// The entry of that name; a new one, with the next number, is made in memory for an unknown name.
    Pelma::KeyedArchive* GetItem(const std::string& name);
    /// In the store's order of names.
    void GetAllItems(std::vector<std::string>& names) const;
    void SetFavorite(const std::string& name, bool favorite);
    bool GetFavorite(const std::string& name);
    std::string GetFilePath(const std::string& name);
    /// Makes or finds the entry, not a favourite, and saves. Returns its number.
    std::int32_t AddReplay(const std::string& name, const std::string& path);
    void SaveStore();

    std::int32_t GetNextId() const { return nextId; }
    /// Whether the store may delete the file at this path: a replay directly in the replays folder.
    static bool IsOwnReplayFile(const std::string& path);

private:
    Pelma::RefPtr<Pelma::KeyedArchive> store;
    std::int32_t nextId = 0;
};
