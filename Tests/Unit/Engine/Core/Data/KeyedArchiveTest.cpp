/*
 * Saves and loads keyed archives in a binary and a YAML form and compares the result with a
 * freshly built archive of many value types. Hand-written bytes and text pin down the two forms,
 * and damaged input must empty the target archive and log one line. The last tests guard the file
 * on disk: a refused save keeps the old contents, and a forked process killed while saving must
 * leave a file that loads as one of two known versions.
 */
#include "Engine/Core/Data/KeyedArchive.h"

#include "Engine/Core/Files/File.h"
#include "Engine/Core/Files/FileSystem.h"
#include "Tests/Support/EngineTest.h"

#include <csignal>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

using namespace Pelma;
using namespace std::literals;

namespace
{
using KeyedArchiveTest = Testing::EngineTest;

// Builds a new archive on each call, so one call's result can be changed, saved or loaded over and
// still be compared by value with the next. The values sit at the edges: integer limits, an empty
// key, a key YAML could take for a comment, and text with line breaks and outer spaces.
RefPtr<KeyedArchive> EveryType()
{
    const auto archive = MakeRef<KeyedArchive>();
    archive->SetBool("", true);
    archive->SetInt32("#key: with punctuation", INT32_MIN);
    archive->SetUInt32("no", UINT32_MAX);
    archive->SetInt64("int64", INT64_MIN);
    archive->SetUInt64("uint64", UINT64_MAX);
    archive->SetFloat("float", 0.1f);
    archive->SetString("string", " two\nlines\\ ");
    archive->SetWideString("wide", L"é€😀");
    archive->SetFastName("name", FastName("hull"));
    archive->SetByteArray("bytes", {0, 255, 10});
    archive->SetVector3("vector", {1.0f, -2.5f, 1e-20f});
    archive->SetColor("color", {2.0f, 0.5f, 0.0f, 0.25f});
    archive->GetOrCreateArchive("nested")->GetOrCreateArchive("empty");
    return archive;
}

TEST_F(KeyedArchiveTest, BothFileFormsKeepEveryKeyTypeAndValue)
{
    ASSERT_TRUE(EveryType()->Save("~doc:/a.archive"));
    ASSERT_TRUE(EveryType()->SaveToYamlFile("~doc:/a.yaml"));

    const auto loaded = MakeRef<KeyedArchive>();
    ASSERT_TRUE(loaded->Load("~doc:/a.archive"));
    EXPECT_TRUE(*loaded == *EveryType());
    // The extra key makes the archives differ, and the YAML load that follows must remove it:
    // loading replaces the contents instead of merging into them.
    loaded->SetInt32("stale", 1);
    EXPECT_FALSE(*loaded == *EveryType());
    ASSERT_TRUE(loaded->LoadFromYamlFile("~doc:/a.yaml"));
    EXPECT_TRUE(*loaded == *EveryType());
}

TEST_F(KeyedArchiveTest, ReadsFilesWrittenByHandAndNeverConvertsAType)
{
    // The sv suffix keeps the zero bytes, where a plain C string would end at the first one.
    // Numbers are stored lowest byte first, so FE FF FF FF reads back as the 32-bit value -2.
    const FilePath binary = WriteDocument("a.archive", "PKA1\1\0\0\0\1\0\0\0n\2\xFE\xFF\xFF\xFF"sv);
    const FilePath yaml = WriteDocument("a.yaml", "water: {string: HIGH}\nsub: {archive: {scale: {float: 3}}}");
    const auto archive = MakeRef<KeyedArchive>();

    ASSERT_TRUE(archive->Load(binary));
    EXPECT_EQ(archive->GetInt32("n"), -2);
    // A key that holds another type counts as absent: the caller's default 5 comes back, not a
    // widened -2.
    EXPECT_EQ(archive->GetInt64("n", 5), 5);
    EXPECT_EQ(archive->GetArchive("n"), nullptr);

    ASSERT_TRUE(archive->LoadFromYamlFile(yaml));
    EXPECT_EQ(archive->GetString("water"), "HIGH");
    EXPECT_EQ(archive->GetArchive("sub")->GetFloat("scale"), 3.0f);
    EXPECT_EQ(archive->GetArchive("sub")->GetInt32("scale", 7), 7);

    const RefPtr<File> file = File::CreateInMemory();
    VariantType(FastName("gun")).Write(file.Get());
    EXPECT_EQ(file->GetContents(), "\x12\3\0\0\0gun"sv);
}

TEST_F(KeyedArchiveTest, NestedArchivesAreLiveAndClonesAreDeep)
{
    auto parent = MakeRef<KeyedArchive>();
    const RefPtr<KeyedArchive> child = parent->GetOrCreateArchive("child");
    // Putting the child back under its own key must keep the same object alive, because the check
    // below changes it through the old pointer and reads it through the parent.
    parent->SetArchive("child", parent->GetArchive("child"));
    // Cloned before n is set, so a clone that shared the child would show the key too.
    const RefPtr<KeyedArchive> clone = parent->Clone();
    child->SetInt32("n", 1);

    EXPECT_EQ(parent->GetArchive("child")->GetInt32("n"), 1);
    EXPECT_TRUE(clone->GetArchive("child")->IsEmpty());
}

TEST_F(KeyedArchiveTest, ADamagedBinaryFileFailsWithOneLineAndLeavesTheArchiveEmpty)
{
    const RefPtr<File> whole = File::CreateInMemory();
    EveryType()->Save(whole.Get());
    String bottomless = "PKA1";
    // Every round opens one more nested archive in nine bytes, so a reader that recursed without a
    // limit would run out of stack.
    for (int depth = 0; depth < 100'000; ++depth)
    {
        bottomless += "\1\0\0\0\0\0\0\0\x08"sv;
    }
    Vector<String> damaged = {
        bottomless,
        "ABCD\0\0\0\0"s,
        "PKA1\xFF\xFF\xFF\xFF"s,                   // billions of entries
        "PKA1\1\0\0\0\0\0\0\0\5\xFF\xFF\xFF\xFF"s, // a text of 16 GiB
        "PKA1\1\0\0\0\0\0\0\0\x63"s,               // an unknown type
    };
    // Adds each proper prefix of a valid file, from no bytes up to one byte short, so a cut at any
    // field must be noticed.
    for (std::size_t size = 0; size < whole->GetSize(); ++size)
    {
        damaged.push_back(whole->GetContents().substr(0, size));
    }

    for (const String& bytes : damaged)
    {
        log.Clear();
        // Starts from a filled archive, so being empty afterwards shows that the failed load
        // removed the earlier contents.
        const RefPtr<KeyedArchive> archive = EveryType();
        EXPECT_FALSE(archive->Load(File::CreateInMemory(bytes).Get())) << bytes.size();
        EXPECT_TRUE(archive->IsEmpty()) << bytes.size();
        EXPECT_EQ(log.All().size(), 1u) << bytes.size();
    }
}

TEST_F(KeyedArchiveTest, AWrongYamlFileFailsWithOneLineAndAMissingFileQuietly)
{
    // A value is written as a map from one type name to its data. The texts break this with a bare
    // value, two types, an unknown type or data that does not fit its type; others have the wrong
    // root or are not complete YAML.
    for (const char* text : {"a: 1", "a: {float: 1, bool: true}", "a: {double: 1}", "a: {bytes: xyz}",
                             "a: {archive: 1}", "a: {int32: many}", "a: {vector3: [1]}", "[1]", "a: {", ""})
    {
        const FilePath path = WriteDocument("a.yaml", text);
        log.Clear();
        const RefPtr<KeyedArchive> archive = EveryType();
        EXPECT_FALSE(archive->LoadFromYamlFile(path)) << text;
        EXPECT_TRUE(archive->IsEmpty()) << text;
        EXPECT_EQ(log.All().size(), 1u) << text;
    }

    log.Clear();
    EXPECT_FALSE(EveryType()->Load("~doc:/missing"));
    EXPECT_FALSE(EveryType()->LoadFromYamlFile("~doc:/missing"));
    EXPECT_THAT(log.All(), testing::IsEmpty());
}

TEST_F(KeyedArchiveTest, AnArchiveThatHoldsItselfIsNotSavedOverTheOldFile)
{
    const FilePath path = WriteDocument("a.archive", "old");
    const auto archive = MakeRef<KeyedArchive>();
    archive->SetArchive("self", archive);

    EXPECT_FALSE(archive->Save(path));
    EXPECT_FALSE(archive->SaveToYamlFile(path));
    EXPECT_EQ(FileSystem::ReadFile(path), "old");
    // Breaks the cycle of references, without which the archive would keep itself alive after the
    // test.
    archive->DeleteAllKeys();
}

/// Starts a process that saves the two archives by turns until it is killed; returns once it has saved the first.
pid_t StartSaving(const FilePath& path, const RefPtr<KeyedArchive> (&versions)[2])
{
    // The pipe carries no data: its end of file is the signal. The child closes the write end
    // after its first save, and if that save fails, its exit closes it as well, so the parent is
    // not left waiting.
    int saved[2] = {};
    EXPECT_EQ(pipe(saved), 0);
    const pid_t parent = getpid();
    const pid_t child = fork();
    if (child == 0)
    {
        // Comparing the parent's id ends the loop if the test process dies, so no orphan goes on
        // writing.
        for (int turn = 0; getppid() == parent && versions[turn % 2]->Save(path); ++turn)
        {
            if (turn == 0)
            {
                close(saved[1]);
            }
        }
        // Leaves without running exit handlers or flushing buffers that the fork copied from the
        // test process.
        _exit(1);
    }
    // The parent must drop its own copy of the write end first, or the read below would never see
    // the end of the file.
    close(saved[1]);
    char nothing = 0;
    EXPECT_EQ(read(saved[0], &nothing, 1), 0);
    close(saved[0]);
    return child;
}

TEST_F(KeyedArchiveTest, AProcessKilledWhileSavingLeavesTheOldOrTheNewFileWhole)
{
    const FilePath path = "~doc:/a.archive";
    const RefPtr<KeyedArchive> versions[] = {EveryType(), EveryType()};
    // The two versions differ in length as well as content, so a short save written over a long
    // one would not pass for either.
    versions[0]->SetString("bulk", String(300'000, 'a'));
    versions[1]->SetString("bulk", String(100'000, 'b'));
    std::mt19937 random(1);

    for (int round = 0; round < 30; ++round)
    {
        const pid_t child = StartSaving(path, versions);
        ASSERT_GT(child, 0);
        usleep(random() % 5000); // not a wait for anything: it only picks the moment
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // Death by signal proves that the child was still in its loop; after a failed save it
        // would have exited with 1.
        ASSERT_TRUE(WIFSIGNALED(status));

        const auto loaded = MakeRef<KeyedArchive>();
        ASSERT_TRUE(loaded->Load(path)) << round;
        EXPECT_TRUE(*loaded == *versions[0] || *loaded == *versions[1]) << round;
    }
}
} // namespace
