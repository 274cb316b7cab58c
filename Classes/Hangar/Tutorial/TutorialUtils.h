#pragma once

#include "Classes/ScreenId.h"
#include "Engine/Core/Base/BaseTypes.h"
#include "Engine/Core/Math/Rect.h"
#include "Engine/Core/Math/Vector4.h"
#include "Engine/UI/UIControlBackground.h"

class HangarTutorial;

namespace Pelma
{
class UIControl;
}

/// What the tutorial's lessons, steps and overlay share. None of it keeps state.
namespace TutorialUtils
{
/// Where an arrow may meet a control, as `CalculateArrowJoint` flags. A centre flag wins over the far edge.
enum ArrowJoint : int
{
    JOINT_LEFT = 0,
    JOINT_TOP = 0,
    JOINT_HCENTER = 0x02,
    JOINT_RIGHT = 0x04,
    JOINT_VCENTER = 0x10,
    JOINT_BOTTOM = 0x20,
};

/// Of the virtual screen; the one that layouts are written for while no screen is set up.
Pelma::Vector2 GetVirtualScreenSize();

/// The screen is the current one and is on screen, which it is not while a transition runs.
bool IsScreenActive(ScreenId id);

/// Grows the rectangle by the four amounts on its sides (negative ones shrink it), then shrinks it by `margin` all
/// round.
void AdjustRect(Pelma::Rect& rect, float margin, float left, float top, float right, float bottom);
/// The amounts as (left, top, right, bottom).
void AdjustRect(Pelma::Rect& rect, float margin, const Pelma::Vector4& amounts);

/// A point of the control in its parent's coordinates.
Pelma::Vector2 CalculateArrowJoint(const Pelma::UIControl* control, int flags);

/// Appends, depth first, every control below `root` of that name; `root` itself is not looked at.
void FindControlsByNameRecursive(const Pelma::UIControl* root, const std::string& name,
                                 Pelma::Vector<Pelma::UIControl*>& found);

/// Gives the control's background, unless skipped, and those of all below it, the way to take the parent's colour.
void SetColorInheritRecursive(Pelma::UIControl* control, Pelma::UIControlBackground::eColorInheritType type,
                              bool skipRoot);

/// What the first battle would have paid with a premium account, for the nation of the garage's vehicle: the
/// bonus of the first battle lesson.
void GetEarnedWithPremiumForBattle1(HangarTutorial* tutorial, int& credits, int& experience);
} // namespace TutorialUtils
