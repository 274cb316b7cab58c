#pragma once

#include "Classes/Common/Items/ItemCompactDescr.h"
#include "Engine/Core/Math/Color.h"
#include "Engine/UI/Controls/UIButton.h"

#include <cstdint>

class UITechTreeArrowObject;

namespace Pelma
{
class UIStaticText;
}

/// The button of one item in a research tree. It keeps the item, the `TreeNodeState` bits and the arrow that leaves
/// it, and redraws only when its state has changed since it last showed it.
class UIItemTreeNode : public Pelma::UIButton
{
public:
    // The class-wide text colours of items that can and cannot be had now (the names are the layouts' own).
    static const Pelma::Color AvalableTextColor;
    static const Pelma::Color UnavalableTextColor;

    explicit UIItemTreeNode(const Pelma::Rect& rect = {});

    uint32_t GetNodeState() const { return nodeState; }
    /// Records the state; the controls follow at the next `ApplyNodeState`.
    void SetNodeState(uint32_t state);
    /// Redraws the state once after any number of changes.
    void ApplyNodeState();

    ItemCompactDescr GetItemCompactDescr() const { return item; }
    void SetItemCompactDescr(ItemCompactDescr descr) { item = descr; }
    ItemType::eType GetItemType() const { return item.GetItemType(); }

    UITechTreeArrowObject* GetArrow() const { return arrow.Get(); }
    void SetArrow(UITechTreeArrowObject* newArrow);

    /// Keeps the red, green and blue of the control's background.
    static void SetAlphaForControl(Pelma::UIControl* control, float alpha);
    static void SetTextColorForControl(Pelma::UIStaticText* control, const Pelma::Color& color);

    virtual void RefreshState() {}
    virtual void RefreshData() {}
    virtual void ClearData();

    void CopyDataFrom(Pelma::UIControl* source) override;

protected:
    ~UIItemTreeNode() override;

    Pelma::RefPtr<Pelma::UIControl> CreateBlank() const override;

private:
    Pelma::RefPtr<UITechTreeArrowObject> arrow;
    uint32_t nodeState = 0;
    ItemCompactDescr item{0};
    bool applied = false;
};
