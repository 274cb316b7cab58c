/*
 * Shows one column of a histogram, with its parts taken from a YAML layout. The setters find their
 * child controls by name, so they need a bar that came from Create or was cloned from one.
 */
#include "Classes/Hangar/Profile/UITankHistogramBar.h"

#include "Classes/UICommon/ControlBinder.h"
#include "Engine/Core/Strings/Format.h"

using namespace Pelma;

UITankHistogramBar::UITankHistogramBar(const Rect& rect)
    : UIControl(rect)
{
}

RefPtr<UITankHistogramBar> UITankHistogramBar::Create(const Vector2& size)
{
    const auto bar = MakeRef<UITankHistogramBar>();
    ControlBinder::Load(bar.Get(), "TankHistogramBar.yaml");
    // Set after loading, so that the requested size replaces the layout's.
    bar->SetSize(size);
    return bar;
}

void UITankHistogramBar::SetIcon(const std::string& path, int frame)
{
    UIControl* icon = ControlBinder(this).Get("icon");
    icon->SetSprite(FilePath(path), frame);
    icon->SetVisible(true);
}

void UITankHistogramBar::SetValue(unsigned count)
{
    ControlBinder(this).SetText("value", Format(L"%d", count));
}

RefPtr<UIControl> UITankHistogramBar::Clone()
{
    return CloneInto(MakeRef<UITankHistogramBar>());
}
