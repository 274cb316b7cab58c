/*
 * Gathers helpers for screens: finding layouts and fonts, placing controls, ordering children and
 * drawing a control into a texture. The placing functions share one pattern: they take the full
 * virtual screen, borders included, and combine it with an absolute position of the control or its
 * parent. Nothing is cached here, so a result holds only for the screen size and parent position
 * at the time of the call.
 */
#include "Classes/Utils/UIHelpers.h"

#include "Classes/Framework/DeviceKind.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Render/2D/RenderTargetScope.h"
#include "Engine/Render/Gpu/Texture.h"
#include "Engine/Render/RenderManager.h"
#include "Engine/Render/Text/FTFont.h"
#include "Engine/Render/Text/FontManager.h"
#include "Engine/Render/VirtualCoordinatesSystem.h"
#include "Engine/UI/UIControlSystem.h"

#include <algorithm>
#include <vector>

using namespace Pelma;

namespace
{
/// Lets lists and other controls that fill themselves in an update do so before their picture is taken.
constexpr float kSettleSeconds = 0.01f;

// Of the colour channels only alpha is writable, so a clear in this state leaves red, green and
// blue as drawn.
constexpr uint32_t kWriteAlphaOnly = RenderStateData::STATE_DEPTH_TEST | RenderStateData::STATE_DEPTH_WRITE |
                                     RenderStateData::STATE_CULL | RenderStateData::STATE_COLORMASK_ALPHA;

const char* GetPresetPattern(bool bold)
{
    return bold ? "KestrinCondC_Bold_%d" : "KestrinCondC_%d";
}

Vector2 GetParentPosition(const UIControl* control)
{
    return control->GetParent() ? control->GetParent()->GetPosition(true) : Vector2();
}

const Rect& GetFullScreen()
{
    return VirtualCoordinatesSystem::Instance()->GetFullScreenVirtualRect();
}

struct AlignChoice
{
    int flag;
    float screenCoordinate;
};

/// The coordinate of the first choice among the flags, measured from the parent's.
float AlignOnAxis(int flags, std::initializer_list<AlignChoice> choices, float parentCoordinate)
{
    // The first match wins: with both left and right set, the control goes left, because the
    // callers list that choice first.
    for (const auto& [flag, screenCoordinate] : choices)
    {
        if (flags & flag)
        {
            return screenCoordinate - parentCoordinate;
        }
    }
    return parentCoordinate;
}
} // namespace

FilePath GetPathToUIYaml(const std::string& name)
{
    const FilePath own = Format("~res:/UI/%s/%s", GetDeviceKindName(), name);
    return own.Exists() ? own : FilePath(Format("~res:/UI/Tablet/%s", name));
}

bool IsBackKeyEvent(const UIEvent* event)
{
    return event->phase == UIEvent::PHASE_KEY && event->id == UIEvent::KEY_BACK;
}

std::string GetFontPresetName(int size, bool bold)
{
    return Format(GetPresetPattern(bold), size);
}

RefPtr<Font> CloneFontFromMostSuitablePreset(const std::string& pattern, float size, bool bold, int maxSizeDelta)
{
    // For size 20.7 and a delta of 2 the sizes tried are 20, 20, 21, 19, 22 and 18, as the
    // fraction is cut off. A negative delta still tries the exact size.
    for (int delta = 0; delta <= std::max(maxSizeDelta, 0); ++delta)
    {
        for (const int candidate : {int(size) + delta, int(size) - delta})
        {
            if (const Font* preset = FontManager::Instance()->GetFont(Format(pattern, candidate)))
            {
                return preset->Clone();
            }
        }
    }

    RefPtr<Font> font = FTFont::Create(bold ? "~res:/Fonts/KestrinCondCBold.ttf" : "~res:/Fonts/KestrinCondC.ttf");
    if (font)
    {
        // Only the typeface gets the unrounded size; a cloned preset keeps its own.
        font->SetSize(size);
    }
    return font;
}

RefPtr<Font> CloneFontFromMostSuitablePreset(float size, bool bold, int maxSizeDelta)
{
    return CloneFontFromMostSuitablePreset(GetPresetPattern(bold), size, bold, maxSizeDelta);
}

void AlignControl(UIControl* control, int flags, const Vector2& offset)
{
    const Rect& full = GetFullScreen();
    const Size2i size = VirtualCoordinatesSystem::Instance()->GetVirtualScreenSize();
    const Vector2 parent = GetParentPosition(control);

    // With a full screen from -100 to 1124, a virtual width of 1024 and a parent at 50, left gives
    // -150, centre 462 and right 1074.
    const float x = AlignOnAxis(
        flags, {{ALIGN_LEFT, full.x}, {ALIGN_HCENTER, size.dx * 0.5f}, {ALIGN_RIGHT, full.x + full.dx}}, parent.x);
    const float y = AlignOnAxis(
        flags, {{ALIGN_TOP, full.y}, {ALIGN_VCENTER, size.dy * 0.5f}, {ALIGN_BOTTOM, full.y + full.dy}}, parent.y);
    control->SetPosition(Vector2(x, y) + offset);
}

void AlignControlToFullScreen(UIControl* control)
{
    const Rect& full = GetFullScreen();
    control->SetPosition(GetParentPosition(control) + Vector2(full.x, full.y));
    control->SetSize(Vector2(full.dx, full.dy));
}

Rect GetVirtualScreenFullRect(UIControl* control)
{
    const Rect& full = GetFullScreen();
    const Vector2 position = control->GetPosition(true);
    // A control at (10, 20) and a full screen of (-100, 0, 1224, 768) give (-90, 20, 1224, 768).
    return Rect(position.x + full.x, position.y + full.y, full.dx, full.dy);
}

void AlignControlToFillParent(UIControl* control, float margin)
{
    control->AnchorToParentEdges(margin);
}

UIGeometricData BuildRelativeGeometricData(UIControl* control, UIControl* ancestor)
{
    UIGeometricData geometry = control->GetLocalGeometricData();
    // Climbs from the parent and stops before `ancestor`, whose own geometry is left out. With
    // null, or with the control itself, the climb goes on to the root.
    for (const UIControl* parent = control->GetParent(); parent && parent != ancestor; parent = parent->GetParent())
    {
        geometry.AddGeometricData(parent->GetLocalGeometricData());
    }
    return geometry;
}

RefPtr<Sprite> RenderControlToSprite(UIControl* control)
{
    const Vector2 size = control->GetSize();
    const float pixelsPerUnit = VirtualCoordinatesSystem::Instance()->GetVirtualToPhysicalFactor();
    // Fractions of a pixel are cut off: 100.5 units at 1.5 pixels each make 150 pixels. The sprite
    // still gets the size in units.
    const PixelRect area{0, 0, int(size.x * pixelsPerUnit), int(size.y * pixelsPerUnit)};
    const RefPtr<Texture> texture = Texture::CreateFBO(area.dx, area.dy, FORMAT_RGBA8888, Texture::DEPTH_RENDERBUFFER);
    if (!texture)
    {
        return nullptr;
    }

    RenderManager* renderer = RenderManager::Instance();
    const RenderTargetScope scope(*texture);
    renderer->SetRenderState(RenderState::RENDERSTATE_3D_BLEND);
    renderer->Clear(Color::Black);
    // This is a real update of the live control, so its animations and timers move on by that much
    // too.
    control->SystemUpdate(kSettleSeconds);
    control->SystemDraw(UIControlSystem::Instance()->GetBaseGeometricData());

    // Blending can leave alpha below 1 where the control is translucent. This second clear sets it
    // to 1 everywhere and keeps the colours.
    renderer->SetRenderState(RenderState::WithStateWord(RenderState::RENDERSTATE_3D_BLEND, kWriteAlphaOnly));
    renderer->ClearWithColor(0, 0, 0, 1);
    return Sprite::CreateFromTexture(texture.Get(), area, size);
}

void StackChildrenInOrder(Pelma::UIControl* parent, bool (*less)(const Pelma::UIControl*, const Pelma::UIControl*))
{
    // Sorts a copy, because raising a child changes the list that would otherwise be walked.
    std::vector<Pelma::UIControl*> order;
    for (const auto& child : parent->GetChildren())
    {
        order.push_back(child.Get());
    }
    std::stable_sort(order.begin(), order.end(), less);
    for (Pelma::UIControl* child : order)
    {
        // Each child goes above those raised before it, so the last in the order ends on top.
        parent->BringChildFront(child);
    }
}
