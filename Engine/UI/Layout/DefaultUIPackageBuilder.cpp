/*
 * Makes a control from each top-level entry of a parsed document, and returns a new package on
 * every call even when the cache already holds one for that path.
 */
#include "Engine/UI/Layout/DefaultUIPackageBuilder.h"

#include "Engine/UI/Layout/LayoutDocument.h"
#include "Engine/UI/Layout/LayoutNode.h"
#include "Engine/UI/Layout/UIYamlLoader.h"

namespace Pelma
{
DefaultUIPackageBuilder::DefaultUIPackageBuilder(UIPackagesCache* cache)
    : cache(cache)
{
}

RefPtr<UIPackage> DefaultUIPackageBuilder::Build(const LayoutDocument& document)
{
    RefPtr<UIPackage> package = MakeRef<UIPackage>();
    UIYamlLoader loader;
    for (const LayoutValue& entry : document.GetControls())
    {
        package->AddControl(loader.CreateControl(LayoutNode::Describe(entry), nullptr));
    }

    // A later build of the same path leaves the cached package in place.
    if (const std::string& path = document.GetPath().GetStringValue(); cache && !cache->GetPackage(path))
    {
        cache->PutPackage(path, package.Get());
    }
    return package;
}
} // namespace Pelma
