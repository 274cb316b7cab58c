#pragma once

#include "Engine/UI/Controls/UIButton.h"

namespace Pelma
{
/// One row of a UIList. Cells that scroll out of view are used again for rows with the same identifier.
class UIListCell : public UIButton
{
public:
    /// With a layout path, the controls of that file become the cell's children.
    explicit UIListCell(const Rect& rect = Rect(), std::string identifier = {}, const FilePath& layoutPath = {});

    const std::string& GetIdentifier() const { return identifier; }
    void SetIdentifier(std::string newIdentifier) { identifier = std::move(newIdentifier); }
    /// The row shown; -1 while the cell is in no list.
    int GetIndex() const { return index; }

    void CopyDataFrom(UIControl* source) override;

protected:
    ~UIListCell() override = default;

    RefPtr<UIControl> CreateBlank() const override;

private:
    friend class UIList;

    std::string identifier;
    int index = -1;
};
} // namespace Pelma
