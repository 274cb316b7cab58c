/*
 * Writes through each kind of storage and reads back, mostly after something has been taken away:
 * the documents folder, the store's file or the secret service. Emptying "~doc:/" between writing
 * and reading shows that secrets and the cloud store live elsewhere. New UserDefaults and
 * DataStorage objects stand in for a later run of the program.
 */
#include "Engine/Core/Files/FileSystem.h"
#include "Engine/Core/Platform/DeviceInfo.h"
#include "Engine/Services/DataStorage.h"
#include "Engine/Services/SecureStorage.h"
#include "Engine/Services/UserDefaults.h"
#include "Tests/Support/EngineTest.h"

#include <filesystem>
#include <thread>

using namespace Pelma;
using StorageTest = Testing::EngineTest;
using enum SecureStorage::Scope;

TEST_F(StorageTest, SecretsAreKeptApartByScopeAndOnlyForTheirOwner)
{
    EXPECT_TRUE(SecureStorage::Store("DemoPwd", "local"));
    EXPECT_TRUE(SecureStorage::Store("DemoPwd", "shared", Synchronised));
    // A key with a path in it must not lead out of the storage folder, and an empty secret must
    // stay distinct from an absent one, which reads as nullopt.
    EXPECT_TRUE(SecureStorage::Store("../empty", ""));
    FileSystem::DeleteDirectoryFiles("~doc:/");

    EXPECT_EQ(SecureStorage::Read("DemoPwd"), "local");
    EXPECT_EQ(SecureStorage::Read("../empty"), "");
    EXPECT_EQ(SecureStorage::Read("absent"), std::nullopt);

    namespace fs = std::filesystem;
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(DeviceInfo::GetDeviceFolder().GetAbsolutePathname()))
    {
        if (entry.is_regular_file())
        {
            ++files;
            EXPECT_EQ(entry.status().permissions(), fs::perms::owner_read | fs::perms::owner_write) << entry;
        }
    }
    // One file for each secret stored, the key with a path included, so none was written outside
    // the device folder.
    EXPECT_EQ(files, 3);

    EXPECT_TRUE(SecureStorage::Delete("DemoPwd"));
    // Deleting what is already gone also counts as success, and the shared secret of the same name
    // is untouched.
    EXPECT_TRUE(SecureStorage::Delete("DemoPwd"));
    EXPECT_EQ(SecureStorage::Read("DemoPwd"), std::nullopt);
    EXPECT_EQ(SecureStorage::Read("DemoPwd", Synchronised), "shared");
}

TEST_F(StorageTest, TheCloudStoreLosesNoConcurrentWriteAndOutlivesTheDocuments)
{
    constexpr int kKeys = 10;
    {
        // The jthread joins at the end of this block, so both writers are done before anything is
        // deleted or read.
        const std::jthread other([] {
            for (int key = 0; key < kKeys; ++key)
            {
                // Every write opens the store anew, so the threads meet in the stored data and not
                // in a shared object. Values above 2^40 would be cut if they passed through 32
                // bits.
                DataStorage::Create()->SetLongValue("number" + std::to_string(key), (int64(1) << 40) + key);
            }
        });
        for (int key = 0; key < kKeys; ++key)
        {
            DataStorage::Create()->SetStringValue("text" + std::to_string(key), "kept");
        }
    }
    FileSystem::DeleteDirectoryFiles("~doc:/");

    const RefPtr<IDataStorage> store = DataStorage::Create();
    for (int key = 0; key < kKeys; ++key)
    {
        EXPECT_EQ(store->GetLongValue("number" + std::to_string(key)), (int64(1) << 40) + key);
        EXPECT_EQ(store->GetStringValue("text" + std::to_string(key)), "kept");
    }
    store->RemoveEntry("text0");
    EXPECT_EQ(store->GetStringValue("text0"), "");

    FileSystem::WriteFile(DeviceInfo::GetDeviceFolder() + "cloud/store.archive", "damaged");
    // The store object was open before the damage, so a 0 here means that it reads the file again
    // and treats unreadable content as empty.
    EXPECT_EQ(store->GetLongValue("number0"), 0);
}

TEST_F(StorageTest, UserDefaultsLastOnlyOnceSaved)
{
    UserDefaults defaults;
    defaults.SetBool("shown", true);
    EXPECT_FALSE(UserDefaults().GetBool("shown"));
    EXPECT_TRUE(defaults.Save());
    EXPECT_TRUE(UserDefaults().GetBool("shown"));
}

TEST_F(StorageTest, ASecretServiceThatDoesNotAnswerLosesNothing)
{
    // Nothing in this test creates a socket at that path, so connecting to the bus fails.
    setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + GetScratchFolder().GetAbsolutePathname() + "bus").c_str(), 1);
    SecureStorage::UseSecretService(true);
    EXPECT_TRUE(SecureStorage::Store("KVXtoken2", "s3cret"));
    EXPECT_EQ(SecureStorage::Read("KVXtoken2"), "s3cret");
    EXPECT_TRUE(log.Contains("No secret service"));
    EXPECT_FALSE(log.Contains("s3cret"));
    // The switch is static and would otherwise stay on for tests that run later in this process.
    SecureStorage::UseSecretService(false);
}
