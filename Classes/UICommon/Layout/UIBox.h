#pragma once

#include "Engine/UI/UIControl.h"

/// Stacks its children along one axis and fits itself round them. It does so whenever a child comes or goes; call
/// `Invalidate` after resizing or hiding one. Across the axis it only ever grows.
class UIBox : public Pelma::UIControl
{
public:
    /// The box keeps the opposite edge in place, by putting its pivot there.
    enum eHorGrowDirection
    {
        GROW_LEFT = 0,
        GROW_RIGHT = 1,
        GROW_HCENTER = 2,
        GROW_KEEP_PIVOT_X = 3,
    };

    enum eVerGrowDirection
    {
        GROW_UP = 0,
        GROW_DOWN = 1,
        GROW_VCENTER = 2,
        GROW_KEEP_PIVOT_Y = 3,
    };

    enum eFillDirection
    {
        FILL_REVERSED = 0,
        FILL_IN_ORDER = 1,
    };

    virtual void Invalidate();
    virtual void SetGap(float newGap);
    float GetGap() const { return settings.gap; }
    /// Before the first child and after the last.
    void SetMargins(float leading, float trailing);
    void SetLayoutVisibleOnly(bool visibleOnly);

    // These take effect at the next layout.
    void SetHorGrowDirection(eHorGrowDirection direction) { settings.horizontalGrowth = direction; }
    void SetVerGrowDirection(eVerGrowDirection direction) { settings.verticalGrowth = direction; }
    void SetFillDirection(eFillDirection direction) { settings.fillDirection = direction; }
    /// With a flag set a child's edge lies on its place, otherwise its pivot.
    void SetUsePivot(bool x, bool y);

    using UIControl::AddControl;
    void AddControl(Pelma::UIControl* control) override;
    void RemoveControl(Pelma::UIControl* control) override;
    void UpdateLayout() override;
    void CopyDataFrom(Pelma::UIControl* source) override;
    /// Reads the key `gap`.
    void LoadFromYamlNode(const Pelma::LayoutNode& node, Pelma::UIYamlLoader& loader) override;

protected:
    UIBox(int mainAxis, const Pelma::Rect& rect, float gap, eHorGrowDirection horizontalGrowth,
          eVerGrowDirection verticalGrowth, bool usePivotX, bool usePivotY);

    /// Across the axis: 0 at the start, 1 in the centre, 2 at the end.
    void SetCrossAlignment(int alignment) { settings.crossAlignment = alignment; }

private:
    struct Settings
    {
        float gap = 0;
        bool usePivotX = true;
        bool usePivotY = true;
        eHorGrowDirection horizontalGrowth = GROW_RIGHT;
        eVerGrowDirection verticalGrowth = GROW_DOWN;
        float leadingMargin = 0;
        float trailingMargin = 0;
        bool layoutVisibleOnly = false;
        eFillDirection fillDirection = FILL_IN_ORDER;
        int crossAlignment = 1;
    };

    bool IsInversiveTraverse() const { return settings.fillDirection == FILL_REVERSED; }
    bool UsesPivot(int axis) const { return axis == 0 ? settings.usePivotX : settings.usePivotY; }
    void Layout(Pelma::UIControl* child, Pelma::Vector2& extent) const;
    void Align(Pelma::UIControl* child, const Pelma::Vector2& extent) const;
    void PlacePivot(const Pelma::Vector2& extent);

    const int mainAxis;
    Settings settings;
};
