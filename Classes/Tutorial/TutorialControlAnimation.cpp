/*
 * Builds the four pictures of a sliding-hand hint and keeps a reference to each, so that
 * subclasses can move them one by one.
 */
#include "Classes/Tutorial/TutorialControlAnimation.h"

#include "Engine/UI/UIControlBackground.h"

using namespace Pelma;

namespace
{
RefPtr<UIControl> MakePicture(const char* sprite)
{
    auto picture = MakeRef<UIControl>(Rect());
    picture->SetSprite(FilePath(sprite), 0);
    picture->SetSizeFromBg(false);
    picture->SetInputEnabled(false, true);
    // The picture fades with its parent but does not take on its tint.
    picture->GetBackground()->SetColorInheritType(UIControlBackground::COLOR_MULTIPLY_ALPHA_ONLY);
    return picture;
}
} // namespace

TutorialControlAnimation::TutorialControlAnimation(const Rect& rect)
{
    SetRect(rect);
    GetBackground()->SetColorInheritType(UIControlBackground::COLOR_MULTIPLY_ALPHA_ONLY);
    // In drawing order: the hand on top.
    tail = MakePicture(TAIL_SPRITE);
    circle = MakePicture(CIRCLE_SPRITE);
    arrow = MakePicture(ARROW_SPRITE);
    // The negative horizontal scale mirrors the picture left to right.
    arrow->SetScale({-1.0f, 1.0f});
    hand = MakePicture(HAND_SPRITE);
    hand->SetName("hand");
    for (UIControl* picture : {tail.Get(), circle.Get(), arrow.Get(), hand.Get()})
    {
        AddControl(picture);
    }
}
