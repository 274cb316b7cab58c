/*
 * Builds a short-lived label for an anchor control and hands it to the current screen, whose
 * control tree keeps it alive after `ShowHint` returns. The hint is sized from its text, placed
 * under the anchor, then left to two queued animations.
 */
#include "Classes/Options/Screens/Controls/HintControl.h"

#include "Classes/Options/Controls/ControlsFactory.h"
#include "Engine/Render/Text/Font.h"
#include "Engine/UI/Controls/UIStaticText.h"
#include "Engine/UI/Screens/UIScreen.h"
#include "Engine/UI/UIControlSystem.h"

using namespace Pelma;

namespace
{
constexpr Vector2 kTextPadding(20, 10);
constexpr int kCentred = 18; // horizontal and vertical centre
constexpr int kFadeTrack = 2;
} // namespace

HintControl::HintControl(const Rect& rect, bool rectInAbsoluteCoordinates)
    : UIControl(rect, rectInAbsoluteCoordinates)
{
    SetInputEnabled(false);
    ControlsFactory::CusomizeBottomLevelControl(this);
    auto label = MakeRef<UIStaticText>();
    label->SetFont(ControlsFactory::GetFontDark());
    label->SetTextColorInheritType(UIControlBackground::COLOR_IGNORE_PARENT);
    label->SetTextAlign(kCentred);
    label->SetInputEnabled(false);
    text = AddControl(label);
}

void HintControl::ShowHint(UIControl* anchor, const std::wstring& message)
{
    UIScreen* screen = UIControlSystem::Instance()->GetScreen();
    if (message.empty() || !anchor || !screen)
    {
        return;
    }

    const auto hint = MakeRef<HintControl>();
    // The padding is the total for both sides: with centred text, 10 to the left and right, 5
    // above and below.
    const Vector2 size = hint->text->GetFont()->GetStringSize(message) + kTextPadding;
    hint->SetSize(size);
    hint->text->SetRect({0, 0, size.x, size.y});
    hint->text->SetText(message);

    // Under the anchor, starting at its left edge unless a wide hint would then run off to the right of it while
    // there is room to its left.
    const Rect area = screen->GetRect(true);
    const Rect at = anchor->GetRect(true);
    const float left = at.x - area.x;
    // For an anchor at 300 that is 50 wide, a hint of 120 moves to 230 so that the right edges
    // meet. With the anchor at 100 it would not fit to the left, so it stays at 100.
    const bool alignLeft = size.x < at.dx || size.x > left;
    hint->SetPosition({alignLeft ? left : left + at.dx - size.x, at.y + at.dy - area.y});

    ControlsFactory::AddBorder(hint.Get());
    screen->AddControl(hint.Get());
    // Both animations share a track, so the removal waits for the fade to end.
    hint->ColorAnimation(Color::Transparent, kFadeSeconds, Interpolation::EasyIn, kFadeTrack);
    hint->RemoveControlAnimation(kFadeTrack);
}
