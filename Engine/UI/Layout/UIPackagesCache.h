#pragma once

#include "Engine/UI/Layout/UIPackage.h"

#include <map>
#include <string>

namespace Pelma
{
/// Packages by the text of their path. What a cache does not hold is looked for in its parent.
class UIPackagesCache : public BaseObject
{
public:
    explicit UIPackagesCache(UIPackagesCache* parent = nullptr);

    /// Null when neither this cache nor an ancestor holds it.
    UIPackage* GetPackage(const std::string& path) const;
    void PutPackage(const std::string& path, UIPackage* package);

protected:
    ~UIPackagesCache() override = default;

private:
    RefPtr<UIPackagesCache> parent;
    std::map<std::string, RefPtr<UIPackage>> packages;
};
} // namespace Pelma
