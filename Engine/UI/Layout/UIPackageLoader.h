#pragma once

#include "Engine/UI/Layout/DefaultUIPackageBuilder.h"
#include "Engine/UI/Layout/UIPackage.h"

namespace Pelma
{
/// Loads a layout file as a package: `UIPackageLoader().LoadPackage(path)->GetControl("Screen")`.
class UIPackageLoader
{
public:
    /// Without a builder it uses one that is bound to no cache.
    explicit UIPackageLoader(DefaultUIPackageBuilder* builder = nullptr)
        : builder(builder)
    {
    }

    /// Fresh controls on every call. Null, and a content problem, when the file is missing or is no layout.
    RefPtr<UIPackage> LoadPackage(const FilePath& path);

private:
    DefaultUIPackageBuilder* builder;
};
} // namespace Pelma
