/*
 * Loads the document, then has the given builder, or a temporary default one, make the package
 * from it.
 */
#include "Engine/UI/Layout/UIPackageLoader.h"

#include "Engine/UI/Layout/LayoutDocument.h"

namespace Pelma
{
RefPtr<UIPackage> UIPackageLoader::LoadPackage(const FilePath& path)
{
    const LayoutDocument* document = LayoutDocument::Load(path);
    if (!document)
    {
        return nullptr;
    }
    return builder ? builder->Build(*document) : DefaultUIPackageBuilder().Build(*document);
}
} // namespace Pelma
