/*
 * Keeps packages by exact path text; a lookup climbs the parents, so an own entry hides an
 * ancestor's, while storing changes this cache alone.
 */
#include "Engine/UI/Layout/UIPackagesCache.h"

namespace Pelma
{
UIPackagesCache::UIPackagesCache(UIPackagesCache* parent)
    : parent(parent)
{
}

UIPackage* UIPackagesCache::GetPackage(const std::string& path) const
{
    if (const auto found = packages.find(path); found != packages.end())
    {
        return found->second.Get();
    }
    return parent ? parent->GetPackage(path) : nullptr;
}

void UIPackagesCache::PutPackage(const std::string& path, UIPackage* package)
{
    packages[path] = package;
}
} // namespace Pelma
