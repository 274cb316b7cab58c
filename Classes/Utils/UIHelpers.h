#pragma once

#include "Engine/Core/Base/RefPtr.h"
#include "Engine/Core/Files/FilePath.h"
#include "Engine/Core/Math/Rect.h"
#include "Engine/Render/2D/Sprite.h"
#include "Engine/Render/Text/Font.h"
#include "Engine/UI/UIGeometricData.h"

#include <string>

namespace Pelma
{
class UIControl;
struct UIEvent;
} // namespace Pelma

/// The layout of this name for the kind of device, or else the tablet's, which need not exist either.
Pelma::FilePath GetPathToUIYaml(const std::string& name);

bool IsBackKeyEvent(const Pelma::UIEvent* event);

std::string GetFontPresetName(int size, bool bold);

/// A copy of the preset nearest to `size`, at most `maxSizeDelta` away and the larger of two as near. Without one, the
/// game's regular or bold typeface at exactly that size. `pattern` names the presets and holds one "%d".
Pelma::RefPtr<Pelma::Font> CloneFontFromMostSuitablePreset(const std::string& pattern, float size, bool bold,
                                                           int maxSizeDelta);
Pelma::RefPtr<Pelma::Font> CloneFontFromMostSuitablePreset(float size, bool bold, int maxSizeDelta);

/// Puts the control's pivot at `offset` from an edge or the centre of the whole screen, wherever its parent is.
/// `flags` are `Pelma::eAlign` bits.
void AlignControl(Pelma::UIControl* control, int flags, const Pelma::Vector2& offset);
/// For a control whose parent lies at the origin: covers the whole screen, borders included.
void AlignControlToFullScreen(Pelma::UIControl* control);
/// The whole screen, moved by the control's absolute position.
Pelma::Rect GetVirtualScreenFullRect(Pelma::UIControl* control);
void AlignControlToFillParent(Pelma::UIControl* control, float margin);
/// Where the control lies in `ancestor`; on the screen when that is none of its ancestors.
Pelma::UIGeometricData BuildRelativeGeometricData(Pelma::UIControl* control, Pelma::UIControl* ancestor);

/// Stacks the children in the order that `less` gives them, the last on top; children it holds equal keep their order.
void StackChildrenInOrder(Pelma::UIControl* parent, bool (*less)(const Pelma::UIControl*, const Pelma::UIControl*));

/// An opaque picture of a control that lies at the origin, on black. Null when the control has no area.
Pelma::RefPtr<Pelma::Sprite> RenderControlToSprite(Pelma::UIControl* control);
