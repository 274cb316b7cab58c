#include "Classes/Login/LocalDeviceData.h"

#include "Engine/Core/Data/KeyedArchive.h"
#include "Engine/Core/Strings/StringUtils.h"
#include "Engine/Core/Threads/JobManager.h"
#include "Engine/Services/DataStorage.h"
#include "Engine/Services/SecureStorage.h"

using namespace Pelma;
using namespace LocalAccountData;

namespace
{
constexpr char kArchivePath[] = "~doc:/DeviceData.archive";

constexpr char kIsFirstRun[] = "IsFirstRun";
constexpr char kUseAutoLogin[] = "UseAutoLogin";
constexpr char kRegion[] = "Region";
constexpr char kKvxLogin[] = "KVXlogin";
constexpr char kKvxPasswordLength[] = "KVXpwdLen";
constexpr char kExternalServiceName[] = "ExternalServiceName";
constexpr char kExternalPlayerId[] = "ExternalPlayerId";
constexpr char kExternalAccountId[] = "ExternalTxaId";

// In the archive and in the cloud store.
constexpr char kDemoAccountId[] = "DemoTxaId";
constexpr char kDemoName[] = "DemoName";
constexpr char kDemoLogin[] = "DemoLogin";
constexpr char kDemoRegion[] = "DemoRegion";

// In secure storage.
constexpr char kKvxToken[] = "KVXtoken2";
constexpr char kExternalToken[] = "ExternalToken2";
constexpr char kDemoPassword[] = "DemoPwd";

constexpr auto kSharedByDevices = SecureStorage::Scope::Synchronised;

/// Earlier versions kept their secrets in the archive itself.
std::optional<String> ReadSecret(const KeyedArchive& archive, const char* item)
{
    if (!archive.IsKeyExists(item))
    {
        return SecureStorage::Read(item);
    }
    String secret = archive.GetString(item);
    SecureStorage::Store(item, secret);
    return secret;
}

bool HasKeys(const KeyedArchive& archive, std::initializer_list<const char*> keys)
{
    return std::ranges::all_of(keys, [&](const char* key) { return archive.IsKeyExists(key); });
}

DemoLoginData ReadFromCloud(const IDataStorage& cloud)
{
    DemoLoginData guest;
    guest.accountId = cloud.GetLongValue(kDemoAccountId);
    guest.name = cloud.GetStringValue(kDemoName);
    guest.login = cloud.GetStringValue(kDemoLogin);
    guest.region = cloud.GetStringValue(kDemoRegion);
    guest.password = SecureStorage::Read(kDemoPassword, kSharedByDevices).value_or("");
    return guest;
}

void WriteToCloud(IDataStorage& cloud, const DemoLoginData& guest)
{
    if (guest.HasData())
    {
        cloud.SetLongValue(kDemoAccountId, guest.accountId);
        cloud.SetStringValue(kDemoName, guest.name);
        cloud.SetStringValue(kDemoLogin, guest.login);
        cloud.SetStringValue(kDemoRegion, guest.region);
        SecureStorage::Store(kDemoPassword, guest.password, kSharedByDevices);
    }
    else
    {
        for (const char* key : {kDemoAccountId, kDemoName, kDemoLogin, kDemoRegion})
        {
            cloud.RemoveEntry(key);
        }
        SecureStorage::Delete(kDemoPassword, kSharedByDevices);
    }
    cloud.Push();
}

/// Ids grow with time, but only within one region.
bool Supersedes(const DemoLoginData& local, const DemoLoginData& remote)
{
    return local.HasData() && local.accountId > remote.accountId &&
           (remote.region.empty() || remote.region == local.region);
}
} // namespace

void LocalDeviceData::Save() const
{
    const bool keepsPortalToken = kvxLoginData.HasToken() && kvxLoginData.passwordLength > 0;
    const bool keepsExternalLogin = !keepsPortalToken && !externalLoginData.playerId.empty();

    KeyedArchive archive;
    archive.SetBool(kIsFirstRun, false);
    archive.SetBool(kUseAutoLogin, useAutoLogin);
    if (!region.empty())
    {
        archive.SetString(kRegion, region);
    }
    if (!kvxLoginData.login.empty())
    {
        archive.SetWideString(kKvxLogin, kvxLoginData.login);
    }
    if (keepsPortalToken)
    {
        archive.SetInt32(kKvxPasswordLength, kvxLoginData.passwordLength);
    }
    if (keepsExternalLogin)
    {
        archive.SetString(kExternalServiceName, externalLoginData.serviceName);
        archive.SetString(kExternalPlayerId, externalLoginData.playerId);
        archive.SetInt64(kExternalAccountId, externalLoginData.accountId);
    }
    if (demoLoginData.HasData())
    {
        archive.SetInt64(kDemoAccountId, demoLoginData.accountId);
        archive.SetString(kDemoName, demoLoginData.name);
        archive.SetString(kDemoLogin, demoLoginData.login);
        archive.SetString(kDemoRegion, demoLoginData.region);
    }

    StoreOrDelete(kKvxToken, keepsPortalToken, kvxLoginData.token);
    StoreOrDelete(kExternalToken, keepsExternalLogin, externalLoginData.token);
    StoreOrDelete(kDemoPassword, demoLoginData.HasData(), demoLoginData.password);
    archive.Save(kArchivePath);
}

void LocalDeviceData::StoreOrDelete(const char* item, bool isKept, const String& secret) const
{
    if (isKept)
    {
        SecureStorage::Store(item, secret);
        claimedSecrets[item] = secret;
        return;
    }
    // Another copy of the game, with documents of its own, may keep its log-in under the same name.
    if (const auto claimed = claimedSecrets.find(item); claimed != claimedSecrets.end())
    {
        if (SecureStorage::Read(item) == claimed->second)
        {
            SecureStorage::Delete(item);
        }
        claimedSecrets.erase(claimed);
    }
}

void LocalDeviceData::Load()
{
    KeyedArchive archive;
    archive.Load(kArchivePath);
    const std::optional<String> portalToken = ReadSecret(archive, kKvxToken);
    const std::optional<String> externalToken = ReadSecret(archive, kExternalToken);
    const std::optional<String> demoPassword = ReadSecret(archive, kDemoPassword);

    isFirstRun = archive.GetBool(kIsFirstRun, true);
    useAutoLogin = archive.GetBool(kUseAutoLogin);
    region = archive.GetString(kRegion);

    kvxLoginData.Clear();
    externalLoginData.Clear();
    claimedSecrets.clear();
    kvxLoginData.login = archive.GetWideString(kKvxLogin, StringToWString(archive.GetString(kKvxLogin)));
    if (portalToken && HasKeys(archive, {kKvxLogin, kKvxPasswordLength}))
    {
        kvxLoginData.token = *portalToken;
        kvxLoginData.passwordLength = archive.GetInt32(kKvxPasswordLength);
        claimedSecrets[kKvxToken] = *portalToken;
    }
    else if (externalToken && HasKeys(archive, {kExternalPlayerId, kExternalAccountId}))
    {
        externalLoginData.serviceName = archive.GetString(kExternalServiceName);
        externalLoginData.playerId = archive.GetString(kExternalPlayerId);
        externalLoginData.accountId = archive.GetInt64(kExternalAccountId);
        externalLoginData.token = *externalToken;
        claimedSecrets[kExternalToken] = *externalToken;
    }

    if (demoPassword && HasKeys(archive, {kDemoAccountId, kDemoName, kDemoLogin, kDemoRegion}))
    {
        demoLoginData.accountId = archive.GetInt64(kDemoAccountId);
        demoLoginData.name = archive.GetString(kDemoName);
        demoLoginData.login = archive.GetString(kDemoLogin);
        demoLoginData.region = archive.GetString(kDemoRegion);
        demoLoginData.password = *demoPassword;
        claimedSecrets[kDemoPassword] = *demoPassword;
    }
}

void LocalDeviceData::ResetKVXToken()
{
    kvxLoginData.token.clear();
    kvxLoginData.passwordLength = 0;
}

void LocalDeviceData::SyncWithExternalStorage(const Function<void()>& callback)
{
    // The worker gets a copy of the record, and the main thread applies what it finds.
    const Function<void(const DemoLoginData&)> finish{this, [this, callback](const DemoLoginData& remote) {
                                                          if (!demoLoginData.HasData() && remote.HasData())
                                                          {
                                                              demoLoginData = remote;
                                                          }
                                                          callback();
                                                      }};
    JobManager::CreateWorkerJob([local = demoLoginData, finish] {
        const RefPtr<IDataStorage> cloud = DataStorage::Create();
        const DemoLoginData remote = ReadFromCloud(*cloud);
        if (Supersedes(local, remote))
        {
            WriteToCloud(*cloud, local);
        }
        JobManager::CreateMainJob([finish, remote] { finish(remote); });
    });
}

void LocalDeviceData::PushToExternalStorage(const Function<void()>& callback)
{
    const Function<void()> finish{this, [callback] { callback(); }};
    JobManager::CreateWorkerJob([local = demoLoginData, finish] {
        WriteToCloud(*DataStorage::Create(), local);
        JobManager::CreateMainJob(finish);
    });
}
