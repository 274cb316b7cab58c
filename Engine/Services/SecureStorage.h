#pragma once

#include "Engine/Core/Base/BaseTypes.h"

#include <optional>

namespace Pelma
{
/// The application's named secrets, which outlive "~doc:/". Any thread; values are never logged.
/// They are kept in an owner-only file in the device folder, unless the desktop's secret service is switched on.
class SecureStorage
{
public:
    enum class Scope
    {
        ThisDevice,
        /// A separate set of items, which travels with the cloud store.
        Synchronised,
    };

    /// Prefers the secret service, for as long as it answers. The file stands in when it does not.
    static void UseSecretService(bool use);

    /// False when the value could not be kept.
    static bool Store(const String& name, const String& value, Scope scope = Scope::ThisDevice);
    /// Nothing when the item is absent, which is not the same as empty.
    static std::optional<String> Read(const String& name, Scope scope = Scope::ThisDevice);
    /// An absent item is a success.
    static bool Delete(const String& name, Scope scope = Scope::ThisDevice);
};
} // namespace Pelma
