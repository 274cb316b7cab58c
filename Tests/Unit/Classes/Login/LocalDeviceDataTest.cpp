/*
 * Checks how a device's remembered log-ins are divided between a plain archive file, secure
 * storage and storage shared through the cloud. What one object saves is loaded into another, so
 * the values checked come from storage and not from memory. All the secrets begin with the same
 * word, which lets a single search of the file or log show whether one was written there. Cloud
 * operations finish later through a callback, so Run pumps until it arrives.
 */
#include "Classes/Login/LocalDeviceData.h"

#include "Engine/Core/Data/KeyedArchive.h"
#include "Engine/Core/Files/FileSystem.h"
#include "Engine/Core/Threads/JobManager.h"
#include "Engine/Services/DataStorage.h"
#include "Engine/Services/SecureStorage.h"
#include "Tests/Support/EngineTest.h"

using namespace Pelma;
using namespace testing;
using LocalAccountData::DemoLoginData;

namespace
{
constexpr char kArchive[] = "~doc:/DeviceData.archive";

// The password is derived from the id, as in "secret-100" for 100, so a test can tell whose
// password it got back.
DemoLoginData Guest(int64 id, const String& region = "Europe")
{
    DemoLoginData guest;
    guest.accountId = id;
    guest.name = "Guest";
    guest.login = "demo_1@example.com";
    guest.password = "secret-" + std::to_string(id);
    guest.region = region;
    return guest;
}

class LocalDeviceDataTest : public Testing::EngineTest
{
protected:
    // All three log-ins are filled at once, so the tests can see which of them a load prefers.
    LocalDeviceDataTest()
    {
        // The first letter lies outside ASCII, so the round trip also covers the conversion of
        // wide text.
        data.kvxLoginData.login = L"änn@example.com";
        data.kvxLoginData.token = "secret-portal";
        data.kvxLoginData.passwordLength = 9;
        data.externalLoginData.serviceName = "GC";
        data.externalLoginData.playerId = "G:1";
        data.externalLoginData.accountId = 42;
        data.externalLoginData.token = "secret-external";
        data.demoLoginData = Guest(100);
        data.useAutoLogin = true;
        data.region = "Europe";
    }

    void SaveAndLoad()
    {
        data.Save();
        loaded.Load();
    }

    static void Run(LocalDeviceData& device, void (LocalDeviceData::*operation)(const Function<void()>&))
    {
        bool isDone = false;
        (device.*operation)([&] { isDone = true; });
        // A failed assertion here leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(Testing::PumpUntil([&] { return isDone; }));
    }

    LocalDeviceData data;
    LocalDeviceData loaded;
};
} // namespace

TEST_F(LocalDeviceDataTest, ADamagedFileIsAFirstRun)
{
    SaveAndLoad();
    EXPECT_FALSE(loaded.isFirstRun);

    WriteDocument("DeviceData.archive", "rubbish");
    // The object still holds the values of the good load above, so the checks also prove that Load
    // resets what it cannot read.
    loaded.Load();
    EXPECT_TRUE(loaded.isFirstRun);
    EXPECT_FALSE(loaded.useAutoLogin);
    EXPECT_FALSE(loaded.kvxLoginData.HasToken());
}

TEST_F(LocalDeviceDataTest, ThePortalTokenWinsAndNoSecretIsInTheFile)
{
    SaveAndLoad();
    EXPECT_EQ(loaded.kvxLoginData.login, L"änn@example.com");
    EXPECT_EQ(loaded.kvxLoginData.token, "secret-portal");
    EXPECT_EQ(loaded.kvxLoginData.passwordLength, 9);
    // With a portal token present, the external log-in is not brought back, although the fixture
    // had set one.
    EXPECT_EQ(loaded.externalLoginData.playerId, "");
    EXPECT_EQ(loaded.demoLoginData.password, "secret-100");
    EXPECT_TRUE(loaded.demoLoginData.HasData());
    EXPECT_TRUE(loaded.useAutoLogin);
    EXPECT_EQ(loaded.region, "Europe");

    KeyedArchive archive;
    archive.Load(kArchive);
    // The match is exact, in order and complete: any entry added to the archive has to be added
    // here too.
    EXPECT_THAT(archive.GetEntries(),
                ElementsAre(Key("DemoLogin"), Key("DemoName"), Key("DemoRegion"), Key("DemoTxaId"), Key("IsFirstRun"),
                            Key("KVXlogin"), Key("KVXpwdLen"), Key("Region"), Key("UseAutoLogin")));
    EXPECT_THAT(FileSystem::ReadFile(kArchive), Optional(Not(HasSubstr("secret"))));
    EXPECT_FALSE(log.Contains("secret-"));
}

TEST_F(LocalDeviceDataTest, ASaveDeletesTheSecretsThatItDoesNotWrite)
{
    // The first save puts the secrets into secure storage, so that the second one has something to
    // delete.
    data.Save();
    data.ResetKVXToken();
    // A guest without a region is incomplete, which is enough for its password to be removed by
    // the next save.
    data.demoLoginData.region.clear();
    SaveAndLoad();

    EXPECT_EQ(loaded.kvxLoginData.login, L"änn@example.com");
    EXPECT_FALSE(SecureStorage::Read("KVXtoken2"));
    EXPECT_FALSE(SecureStorage::Read("DemoPwd"));
    // With the portal token gone, the external log-in is the one that loads.
    EXPECT_EQ(loaded.externalLoginData.serviceName, "GC");
    EXPECT_EQ(loaded.externalLoginData.accountId, 42);
    EXPECT_EQ(loaded.externalLoginData.token, "secret-external");

    // Without its token the external log-in is dropped as a whole, player id included.
    SecureStorage::Delete("ExternalToken2");
    loaded.Load();
    EXPECT_EQ(loaded.externalLoginData.playerId, "");
}

TEST_F(LocalDeviceDataTest, ACopyWithDocumentsOfItsOwnLeavesTheOtherCopysSecrets)
{
    data.Save();
    const std::optional<String> remembered = FileSystem::ReadFile(kArchive);
    ASSERT_TRUE(remembered);
    // Both copies share one secure storage but have separate documents. The test imitates this by
    // swapping the single archive file.
    FileSystem::DeleteFile(kArchive);

    // The second copy finds no record of its own and picks a region.
    LocalDeviceData second;
    second.Load();
    second.region = "Asia";
    // This copy has never held a log-in, so its empty fields must not make the save delete secrets
    // that another copy stored.
    second.Save();
    WriteDocument("DeviceData.archive", *remembered);
    loaded.Load();
    EXPECT_EQ(loaded.kvxLoginData.token, "secret-portal");
    EXPECT_EQ(loaded.demoLoginData.password, "secret-100");

    // Once it keeps a log-in of its own, the first copy's log-out leaves that one.
    second.kvxLoginData.login = L"bo@example.com";
    second.kvxLoginData.token = "secret-bo";
    second.kvxLoginData.passwordLength = 4;
    second.Save();
    data.ResetKVXToken();
    // The stored token is no longer the one this copy saved, so forgetting its own must leave it
    // in place.
    data.Save();
    EXPECT_EQ(SecureStorage::Read("KVXtoken2"), "secret-bo");
}

TEST_F(LocalDeviceDataTest, AnOldArchiveGivesUpItsSecrets)
{
    KeyedArchive old;
    old.SetString("KVXlogin", "ann@example.com");
    old.SetInt32("KVXpwdLen", 6);
    old.SetString("KVXtoken2", "secret-old");
    old.Save(kArchive);

    loaded.Load();
    EXPECT_EQ(loaded.kvxLoginData.login, L"ann@example.com");
    EXPECT_EQ(loaded.kvxLoginData.token, "secret-old");
    // Checked before any save: Load itself moves the token into secure storage. The save that
    // follows rids the file of it.
    EXPECT_EQ(SecureStorage::Read("KVXtoken2"), "secret-old");
    loaded.Save();
    EXPECT_THAT(FileSystem::ReadFile(kArchive), Optional(Not(HasSubstr("secret"))));
}

TEST_F(LocalDeviceDataTest, AGuestComesBackFromTheCloudUntilItIsRemovedThere)
{
    // The first object puts its guest into the cloud, and the second, which has none, receives it.
    Run(data, &LocalDeviceData::SyncWithExternalStorage);
    loaded.Save();
    Run(loaded, &LocalDeviceData::SyncWithExternalStorage);
    EXPECT_EQ(loaded.demoLoginData.accountId, 100);
    EXPECT_EQ(loaded.demoLoginData.password, "secret-100");

    loaded.demoLoginData.Clear();
    // Pushing an empty guest removes the cloud's one. Without this step the next synchronisation
    // would bring it back.
    Run(loaded, &LocalDeviceData::PushToExternalStorage);
    Run(loaded, &LocalDeviceData::SyncWithExternalStorage);
    EXPECT_EQ(loaded.demoLoginData.accountId, 0);
    EXPECT_FALSE(SecureStorage::Read("DemoPwd", SecureStorage::Scope::Synchronised));
}

TEST_F(LocalDeviceDataTest, OnlyAnOlderGuestOfTheSameRegionIsReplacedInTheCloud)
{
    // Each pair is the guest already in the cloud and the id left there after guest 100 from
    // Europe synchronises: 50 from Europe gives way to 100, 50 from Asia stays, and so does the
    // newer 200.
    const std::pair<DemoLoginData, int64> cases[] = {{Guest(50), 100}, {Guest(50, "Asia"), 50}, {Guest(200), 200}};
    for (const auto& [remote, survivor] : cases)
    {
        loaded.demoLoginData = remote;
        Run(loaded, &LocalDeviceData::PushToExternalStorage);
        Run(data, &LocalDeviceData::SyncWithExternalStorage);
        EXPECT_EQ(DataStorage::Create()->GetLongValue("DemoTxaId"), survivor);
        // Whatever the cloud keeps, the device stays with its own guest.
        EXPECT_EQ(data.demoLoginData.accountId, 100);
    }
}

TEST_F(LocalDeviceDataTest, MayDieDuringASynchronisation)
{
    // The temporary object dies at the end of this statement. Waiting for the workers and then
    // updating gives a late callback its chance to run, which would fail the test.
    LocalDeviceData().SyncWithExternalStorage([] { ADD_FAILURE() << "called back"; });
    JobManager::WaitWorkerJobs();
    JobManager::Update();
}
