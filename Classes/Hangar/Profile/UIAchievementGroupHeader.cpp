/*
 * Makes a group heading that accepts input as soon as it is built, and clones it through a
 * default-built instance.
 */
#include "Classes/Hangar/Profile/UIAchievementGroupHeader.h"

using namespace Pelma;

UIAchievementGroupHeader::UIAchievementGroupHeader(const Rect& rect)
    : UIControl(rect)
{
    SetInputEnabled(true);
}

RefPtr<UIControl> UIAchievementGroupHeader::Clone()
{
    return CloneInto(MakeRef<UIAchievementGroupHeader>());
}
