#include "Engine/Services/SecureStorage.h"

#include "Engine/Core/Base/Logger.h"
#include "Engine/Core/Files/FileSystem.h"
#include "Engine/Core/Platform/DeviceInfo.h"
#include "Engine/Core/Strings/StringUtils.h"

#include <libsecret/secret.h>

#include <atomic>

namespace Pelma
{
namespace
{
using Scope = SecureStorage::Scope;

std::atomic<bool> serviceInUse = false;

const SecretSchema* GetSchema()
{
    static const SecretSchema schema = [] {
        SecretSchema made{};
        made.name = "tarvo.SecureStorage";
        made.attributes[0] = {"item", SECRET_SCHEMA_ATTRIBUTE_STRING};
        return made;
    }();
    return &schema;
}

/// Where the item is, below the device folder. The secret service knows it by the same text.
String GetItemPath(const String& name, Scope scope)
{
    return (scope == Scope::Synchronised ? "cloud/secrets/" : "secrets/") + ToHex(name);
}

/// Runs a call to the secret service; false when that is not in use or fails. A service that has failed once is not
/// asked again, since every try may keep the caller waiting.
template <class Call>
bool AskService(Call call)
{
    if (!serviceInUse)
    {
        return false;
    }
    GError* error = nullptr;
    call(&error);
    if (error)
    {
        Logger::Info("No secret service (%s); secrets are kept in the device folder", error->message);
        g_error_free(error);
        serviceInUse = false;
        return false;
    }
    return true;
}
} // namespace

void SecureStorage::UseSecretService(bool use)
{
    serviceInUse = use;
}

bool SecureStorage::Store(const String& name, const String& value, Scope scope)
{
    const String item = GetItemPath(name, scope);
    const FilePath file = DeviceInfo::GetDeviceFolder() + item;

    bool stored = false;
    AskService([&](GError** error) {
        // In hexadecimal, because the service takes only text.
        stored = secret_password_store_sync(GetSchema(), SECRET_COLLECTION_DEFAULT, ("Tarvo: " + name).c_str(),
                                            ToHex(value).c_str(), nullptr, error, "item", item.c_str(), nullptr);
    });
    if (stored)
    {
        return FileSystem::DeleteFile(file);
    }
    FileSystem::CreateDirectory(file.GetDirectory(), true);
    return FileSystem::WriteFile(file, value, FileSystem::Access::OwnerOnly);
}

std::optional<String> SecureStorage::Read(const String& name, Scope scope)
{
    // A file exists only when the last store missed the service, so it is the newer of the two.
    const String item = GetItemPath(name, scope);
    std::optional<String> value = FileSystem::ReadFile(DeviceInfo::GetDeviceFolder() + item);
    if (!value)
    {
        AskService([&](GError** error) {
            if (gchar* text = secret_password_lookup_sync(GetSchema(), nullptr, error, "item", item.c_str(), nullptr))
            {
                value = FromHex(text);
                secret_password_free(text);
            }
        });
    }
    return value;
}

bool SecureStorage::Delete(const String& name, Scope scope)
{
    const String item = GetItemPath(name, scope);
    AskService([&](GError** error) {
        secret_password_clear_sync(GetSchema(), nullptr, error, "item", item.c_str(), nullptr);
    });
    return FileSystem::DeleteFile(DeviceInfo::GetDeviceFolder() + item);
}
} // namespace Pelma
