/*
 * Checks how the replay manager loads, prunes and saves its list of replays. A test first builds
 * an archive and the files it points to, saves it as the store, and only then constructs a
 * manager, whose start-up does the pruning. The outcome is read from the manager's names, from the
 * files on disk and from the store loaded afresh.
 */
#include "Classes/Replay/ReplayManager.h"
#include "Engine/Core/Data/KeyedArchive.h"
#include "Engine/Core/Files/FileSystem.h"
#include "Tests/Support/EngineTest.h"

#include <gtest/gtest.h>

namespace
{
using Pelma::FilePath;
using Pelma::FileSystem;
using Pelma::KeyedArchive;
using Pelma::MakeRef;
using Pelma::RefPtr;

class ReplayStore : public Testing::EngineTest
{
protected:
    /// An entry as an earlier run left it.
    void Entry(const std::string& name, std::int32_t id, bool favorite, const std::string& path)
    {
        // This changes only the archive in memory; the manager sees it after Save has written the
        // store.
        const RefPtr<KeyedArchive> item = MakeRef<KeyedArchive>();
        item->SetInt32("id", id);
        item->SetBool("fav", favorite);
        item->SetString("path", path);
        stored->SetArchive(name, item);
    }

    FilePath Replay(const std::string& file) { return WriteDocument("replays/" + file, "recorded"); }

    void Save(std::int32_t nextId)
    {
        stored->SetInt32("NextID", nextId);
        // A failed ASSERT leaves only this helper, not the calling test, which would go on without
        // a store.
        ASSERT_TRUE(stored->Save(FilePath(ReplayManager::STORE_PATH)));
    }

    static std::vector<std::string> Names(const ReplayManager& manager)
    {
        std::vector<std::string> names;
        manager.GetAllItems(names);
        return names;
    }

    RefPtr<KeyedArchive> stored = MakeRef<KeyedArchive>();
};

TEST_F(ReplayStore, StartingUpDeletesTheOldReplaysThatAreNotFavouritesAndKeepsTheTwentyNewest)
{
    const FilePath old = Replay("old.frwreplay");
    const FilePath kept = Replay("kept.frwreplay");
    const FilePath favorite = Replay("favourite.frwreplay");
    Entry("old", 4, false, "~doc:/replays/old.frwreplay");
    Entry("kept", 5, false, "~doc:/replays/kept.frwreplay");
    Entry("favourite", 0, true, "~doc:/replays/favourite.frwreplay");
    // Old by its number, but it has no file; such an entry stays in the list.
    Entry("unsaved", 1, false, "");
    // With 25 as the next number, the twenty newest are 5 to 24. So 4 is deleted, 5 is just kept,
    // and 0 survives only as a favourite.
    Save(25);

    const ReplayManager manager;
    EXPECT_EQ(Names(manager), (std::vector<std::string>{"favourite", "kept", "unsaved"}));
    EXPECT_FALSE(FileSystem::IsFile(old));
    EXPECT_TRUE(FileSystem::IsFile(kept));
    EXPECT_TRUE(FileSystem::IsFile(favorite));

    // The pruning was saved.
    KeyedArchive reloaded;
    // Read from disk again, because the manager's own list would not show whether the pruning was
    // written.
    ASSERT_TRUE(reloaded.Load(FilePath(ReplayManager::STORE_PATH)));
    EXPECT_FALSE(reloaded.IsKeyExists("old"));
    EXPECT_EQ(reloaded.GetInt32("NextID"), 25);
}

TEST_F(ReplayStore, AnOldEntryThatPointsOutsideTheReplaysFolderIsForgottenAndItsFileKept)
{
    const FilePath outside = WriteDocument("settings.frwreplay", "not a replay of the store");
    const FilePath elsewhere = WriteDocument("replays/sub/deep.frwreplay", "recorded");
    const FilePath other = Replay("notes.txt");
    Entry("climbs", 1, false, "~doc:/replays/../settings.frwreplay");
    Entry("outside", 2, false, "~doc:/settings.frwreplay");
    Entry("deeper", 3, false, "~doc:/replays/sub/deep.frwreplay");
    Entry("text", 3, false, "~doc:/replays/notes.txt");
    // With 40 as the next number, entries below 20 are due for deletion, so all four are old
    // enough. What protects the files is the path: one climbs out with "..", one lies outside, one
    // sits in a subfolder and one has another extension.
    Save(40);

    const ReplayManager manager;
    EXPECT_TRUE(Names(manager).empty());
    for (const FilePath& file : {outside, elsewhere, other})
    {
        EXPECT_TRUE(FileSystem::IsFile(file)) << file.GetStringValue();
    }
}

TEST_F(ReplayStore, AnUnknownNameGetsTheNextNumberAndAFavouriteSurvivesARestart)
{
    {
        // The inner scope ends this manager before the next one loads the store.
        ReplayManager manager;
        EXPECT_TRUE(FileSystem::IsDirectory(FilePath(ReplayManager::REPLAYS_FOLDER)));
        // Merely asking about a name adds an entry for it. It takes number 0, which is why the
        // next is 1 and "first" gets 1.
        EXPECT_FALSE(manager.GetFavorite("unknown"));
        EXPECT_EQ(manager.GetNextId(), 1);
        EXPECT_EQ(manager.AddReplay("first", "~doc:/replays/first.frwreplay"), 1);
        manager.SetFavorite("first", true);
        EXPECT_EQ(manager.GetFilePath("first"), "~doc:/replays/first.frwreplay");
    }
    const ReplayManager again;
    // Only what was saved is back: the looked-up name was never saved on its own, but with the next save.
    EXPECT_EQ(Names(again), (std::vector<std::string>{"first", "unknown"}));
    // A non-const reference is needed for these calls, and the manager above is const.
    ReplayManager& store = *ReplayManager::Instance();
    EXPECT_TRUE(store.GetFavorite("first"));
    EXPECT_EQ(store.GetNextId(), 2);
}
} // namespace
