/*
 * Covers path handling, resource lookup, folders and file access on the fixture's document and
 * resource roots. The path tests work on text alone, while the others first write small files and
 * then look at the disk through ReadFile or a listing. Together they fix two rules that callers
 * lean on: downloaded files hide shipped ones of the same name, and a newly created file appears
 * under its name once it is closed.
 */
#include "Engine/Core/Files/File.h"
#include "Engine/Core/Files/FileList.h"
#include "Engine/Core/Files/FileSystem.h"
#include "Tests/Support/EngineTest.h"

using namespace Pelma;

namespace
{
using FilesTest = Testing::EngineTest;

// Lists the names in the order FileList gives them, with a slash after folders, so one string
// shows content, kind and order.
String Listing(const FilePath& folder)
{
    String names;
    for (const FileList::Entry& entry : FileList(folder))
    {
        names += entry.name + (entry.isDirectory ? "/ " : " ");
    }
    return names;
}

TEST(FilePath, IsTidiedAndNeverLeavesItsRoot)
{
    // A step up from the root is dropped: in the third path the first .. cancels a, the other two
    // have nothing left to remove, and etc/passwd stays below ~doc:/. Joining with + follows the
    // same rule.
    const std::pair<FilePath, const char*> cases[] = {
        {"~doc:/region_cache//regions_1.8.0.yaml", "~doc:/region_cache/regions_1.8.0.yaml"},
        {"~res:/a/./b/../c/", "~res:/a/c/"},
        {"~doc:/a/../../../etc/passwd", "~doc:/etc/passwd"},
        {FilePath("~doc:/cache/") + "../../x", "~doc:/x"},
    };
    for (const auto& [path, text] : cases)
    {
        EXPECT_EQ(path.GetStringValue(), text);
    }
}

TEST(FilePath, SplitsAndReplacesItsParts)
{
    FilePath path = "~doc:/v1.8/MZXW6===.tar.gz";
    EXPECT_EQ(path.GetDirectory().GetStringValue(), "~doc:/v1.8/");
    EXPECT_EQ(path.GetBasename(), "MZXW6===.tar");
    EXPECT_EQ(path.GetExtension(), ".gz");

    // The new name has no dot, but the folder v1.8 does, so the extension must be looked for in
    // the file name alone.
    path.ReplaceFilename("plain");
    EXPECT_EQ(path.GetExtension(), "");
    path.ReplaceExtension(".txt");
    path.ReplaceDirectory("~res:/b/");
    EXPECT_EQ(path.GetStringValue(), "~res:/b/plain.txt");
}

TEST_F(FilesTest, DownloadedResourcesComeFirstAndListingsMerge)
{
    WriteResource("pack/a.txt", "shipped");
    WriteResource("pack/b.txt", "shipped");
    WriteDocument("Data/pack/b.txt", "downloaded");
    WriteDocument("Data/pack/sub/c.txt", "downloaded");
    // Adding ~doc:/ makes its Data folder a second source for ~res:/, which is why the files above
    // were written under Data/pack.
    FilePath::AddTopResourcesFolder("~doc:/");

    EXPECT_EQ(FileSystem::ReadFile("~res:/pack/a.txt"), "shipped");
    EXPECT_EQ(FileSystem::ReadFile("~res:/pack/b.txt"), "downloaded");
    // b.txt exists in both places but is listed once.
    EXPECT_EQ(Listing("~res:/pack/"), "a.txt b.txt sub/ ");
}

TEST_F(FilesTest, CreatesAndDeletesFolders)
{
    using enum FileSystem::CreateDirectoryResult;
    // Fails because the parent folder a does not exist yet; the second argument of the next call
    // has the missing parents created too.
    EXPECT_EQ(FileSystem::CreateDirectory("~doc:/a/b/"), Failed);
    EXPECT_EQ(FileSystem::CreateDirectory("~doc:/a/b/", true), Created);
    EXPECT_EQ(FileSystem::CreateDirectory("~doc:/a/b/"), Existed);
    WriteDocument("a/one", "1");
    WriteDocument("a/b/two", "2");

    EXPECT_TRUE(FileSystem::DeleteDirectoryFiles("~doc:/a/"));
    // Both files are gone, also the one in the subfolder, but the subfolder itself remains.
    EXPECT_EQ(Listing("~doc:/a/") + Listing("~doc:/a/b/"), "b/ ");
    EXPECT_TRUE(FileSystem::DeleteDirectory("~doc:/a/"));
    EXPECT_EQ(Listing("~doc:/"), "");
    // Deleting what is already gone counts as success.
    EXPECT_TRUE(FileSystem::DeleteDirectory("~doc:/a/"));
    EXPECT_TRUE(FileSystem::DeleteFile("~doc:/a/one"));
}

TEST_F(FilesTest, ACreatedFileReplacesTheOldOneOnlyWhenItIsClosed)
{
    const FilePath path = WriteDocument("a.txt", "old");
    RefPtr<File> file = File::Create(path, File::CREATE | File::WRITE);
    file->Write("new", 3);
    EXPECT_EQ(FileSystem::ReadFile(path), "old");

    // Releasing the last reference closes the file and puts it in place. The listing below also
    // shows that no temporary file is left behind.
    file = nullptr;
    EXPECT_EQ(FileSystem::ReadFile(path), "new");
    EXPECT_EQ(Listing("~doc:/"), "a.txt ");
    EXPECT_FALSE(File::Create("~doc:/no/folder.txt", File::CREATE | File::WRITE));
    EXPECT_FALSE(File::Create("~doc:/missing.txt", File::OPEN | File::READ));
}

TEST_F(FilesTest, ReadsLinesAndShortTails)
{
    const RefPtr<File> file = File::Create(WriteDocument("a.txt", "one\r\ntoo long\nab"), File::OPEN | File::READ);
    char buffer[5] = {};

    EXPECT_EQ(file->ReadLine(), "one");
    // Four characters and the terminator fit; the rest of the line is skipped, so the next read
    // starts at ab.
    file->ReadLine(buffer, sizeof(buffer));
    EXPECT_STREQ(buffer, "too ");
    EXPECT_EQ(file->Read(buffer, 4), 2u);
    // Read adds no terminator: two bytes replace the start of the old text, and its last two
    // remain.
    EXPECT_STREQ(buffer, "abo ");
    EXPECT_TRUE(file->IsEof());
}
} // namespace
