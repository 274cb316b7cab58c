#pragma once

#include "Engine/Core/Base/RefPtr.h"

namespace Pelma
{
class FilePath;
class UIPackage;
} // namespace Pelma

/// Loads layouts through the cache of a lobby screen.
class LobbyBasePackageLoader
{
public:
    /// Fresh controls on every call; null when the file cannot be loaded.
    virtual Pelma::RefPtr<Pelma::UIPackage> LoadPackage(const Pelma::FilePath& path) = 0;
    /// Keeps the package until the screen unloads. False when it cannot be loaded, or the screen is not.
    virtual bool CachePackage(const Pelma::FilePath& path) = 0;

protected:
    ~LobbyBasePackageLoader() = default;
};
