#pragma once

#include "Classes/UICommon/Layout/AbstractLayout.h"
#include "Engine/Core/Math/Vector2.h"

#include <vector>

/// One row or one column, with a rule for sizes and one for alignment on each axis.
class LinearLayout final : public AbstractLayout
{
public:
    enum eLayoutDirection
    {
        DIRECTION_HORIZONTAL = 0,
        DIRECTION_VERTICAL = 1,
    };

    enum eResizePolicy
    {
        RESIZE_CHILDREN = 0, ///< The children share the container equally.
        RESIZE_NOTHING = 1,  ///< The children keep their sizes and share the room that is left.
        RESIZE_SELF = 2,     ///< The container fits itself round the children.
    };

    enum eAlignPolicy
    {
        ALIGN_START = 0,
        ALIGN_CENTER = 1,
        ALIGN_END = 2,
    };

    LinearLayout(eLayoutDirection direction, eResizePolicy horizontalResize, eResizePolicy verticalResize,
                 eAlignPolicy horizontalAlign, eAlignPolicy verticalAlign);

    std::unique_ptr<AbstractLayout> Clone() const override;

private:
    enum eAxis
    {
        AXIS_X = 0,
        AXIS_Y = 1,
    };

    struct ControlData
    {
        Pelma::Vector2 topLeft;
        Pelma::Vector2 size;
        Pelma::UIControl* control;
    };

    struct AxisPass;

    void Layout(Pelma::UIControl* container) override;
    void CheckAnchors(const Pelma::UIControl* container) const;
    void LayOutAxis(eAxis axis, Pelma::Vector2& containerSize, std::vector<ControlData>& items) const;

    static void ResizeChildrenLayout(const AxisPass& pass);
    static void NotResizeLayout(const AxisPass& pass);
    static void ResizeSelfLayout(const AxisPass& pass);

    eLayoutDirection direction;
    eResizePolicy resizePolicies[2]; ///< By axis.
    eAlignPolicy alignPolicies[2];
};
