/*
 * Adds to a button the identifier by which a list finds cells to use again, and can fill the new
 * cell with children from a layout file.
 */
#include "Engine/UI/Controls/UIListCell.h"

#include "Engine/Core/Base/ObjectRegistrator.h"
#include "Engine/UI/Layout/UIYamlLoader.h"

namespace Pelma
{
PELMA_REGISTER_CLASS(UIListCell);

UIListCell::UIListCell(const Rect& rect, std::string identifier, const FilePath& layoutPath)
    : UIButton(rect)
    , identifier(std::move(identifier))
{
    if (!layoutPath.IsEmpty())
    {
        UIYamlLoader::Load(this, layoutPath);
    }
}

RefPtr<UIControl> UIListCell::CreateBlank() const
{
    return MakeRef<UIListCell>();
}

void UIListCell::CopyDataFrom(UIControl* source)
{
    UIButton::CopyDataFrom(source);
    // The index is not copied, since it belongs to the source's place in its list.
    if (const auto* cell = dynamic_cast<const UIListCell*>(source))
    {
        identifier = cell->identifier;
    }
}
} // namespace Pelma
