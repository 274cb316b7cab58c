/*
 * Alternates between two panels, the one from the layout and its clone, so that one can leave
 * while the other arrives. Each switch makes the other panel current, stops what both were doing
 * and either animates them or puts them straight into their final state. The parent is held by a
 * bare pointer and must outlive the last switch.
 */
#include "Classes/UICommon/Wait/AnimatedTaskSwitch.h"

#include "Classes/UICommon/ControlBinder.h"

using namespace Pelma;

namespace
{
constexpr float kSwitchSeconds = 0.3f;

// Position, scale and colour have a track each, as they change at the same time.
enum Track
{
    TRACK_POSITION,
    TRACK_SCALE,
    TRACK_COLOR,
};

struct Pose
{
    Vector2 position;
    float scale;
    Color color;
};

// A panel comes in and goes out in the colour of its layout, only its opacity changing.
Pose Shown(const Vector2& position, const Color& colour)
{
    return {position, 1, colour};
}

Pose Faded(const Vector2& position, const Color& colour)
{
    return {position, 0.7f, colour.WithAlpha(0)};
}

void Assume(UIControl* panel, const Pose& pose)
{
    panel->SetPosition(pose.position);
    panel->SetScale({pose.scale, pose.scale});
    panel->GetBackground()->SetColor(pose.color);
}

void AnimateTo(UIControl* panel, const Pose& pose)
{
    panel->PositionAnimation(pose.position, kSwitchSeconds, Interpolation::EasyInEasyOut, TRACK_POSITION);
    panel->ScaleAnimation({pose.scale, pose.scale}, kSwitchSeconds, Interpolation::Linear, TRACK_SCALE);
    panel->ColorAnimation(pose.color, kSwitchSeconds, Interpolation::Linear, TRACK_COLOR);
}
} // namespace

AnimatedTaskSwitch::AnimatedTaskSwitch(UIControl* parent, const std::string& name)
    : parent(parent)
{
    panels[0] = ControlBinder(parent).Get(name);
    panels[0]->SetVisible(false);
    // Read before any switch, because fading changes the background's colour.
    colour = panels[0]->GetBackground()->GetColor();
    panels[1] = parent->AddControl(panels[0]->Clone());
}

AnimatedTaskSwitch::~AnimatedTaskSwitch()
{
    // Only the clone was added here; the first panel belongs to the parent's layout and stays.
    panels[1]->RemoveFromParent();
}

UIControl* AnimatedTaskSwitch::SwitchToNextTask(bool animated)
{
    UIControl* leaving = panels[current].Get();
    current = 1 - current;
    UIControl* arriving = panels[current].Get();
    // A switch may come while the last one is still running. The arriving panel could then still
    // have its own hiding ahead of it, and would vanish after being shown.
    leaving->StopAnimations();
    arriving->StopAnimations();
    arriving->SetVisible(true);

    const Vector2 centre = parent->GetSize() / 2;
    if (animated)
    {
        // In a parent 300 high with panels 100 high, the slide is 50: the old panel moves from y
        // 150 up to 100, while the new one starts at 200 and rises to 150.
        const Vector2 slide(0, leaving->GetSize().y / 2);
        AnimateTo(leaving, Faded(centre - slide, colour));
        leaving->VisibleAnimation(false, TRACK_COLOR);
        Assume(arriving, Faded(centre + slide, colour));
        AnimateTo(arriving, Shown(centre, colour));
    }
    else
    {
        leaving->SetVisible(false);
        Assume(arriving, Shown(centre, colour));
    }
    return arriving;
}

void AnimatedTaskSwitch::HideCurrentTask()
{
    panels[current]->SetVisible(false);
}
