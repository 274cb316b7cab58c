#pragma once

#include "Engine/UI/Layout/UIPackagesCache.h"

namespace Pelma
{
class LayoutDocument;

/// Makes the controls of a package. With a cache, the first package built from each file is also put there.
class DefaultUIPackageBuilder
{
public:
    explicit DefaultUIPackageBuilder(UIPackagesCache* cache = nullptr);

    RefPtr<UIPackage> Build(const LayoutDocument& document);

private:
    RefPtr<UIPackagesCache> cache;
};
} // namespace Pelma
