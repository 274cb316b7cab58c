#pragma once

#include "Engine/Core/Base/BaseObject.h"
#include "Engine/Core/Base/RefPtr.h"
#include "Engine/Core/Files/FilePath.h"
#include "Engine/Core/Math/Color.h"
#include "Engine/Render/2D/Sprite.h"
#include "Engine/Render/2D/SpriteDrawState.h"
#include "Engine/Render/Align.h"
#include "Engine/UI/UIGeometricData.h"

#include <optional>

namespace Pelma
{
/// What a control shows of itself: a sprite or a solid colour, fitted to a rectangle. Also usable on its own.
class UIControlBackground : public BaseObject
{
public:
    enum eDrawType
    {
        DRAW_ALIGNED = 0, ///< Unscaled, placed by the alignment.
        DRAW_SCALE_TO_RECT = 1,
        DRAW_SCALE_PROPORTIONAL = 2,     ///< Fits inside the rectangle.
        DRAW_SCALE_PROPORTIONAL_ONE = 3, ///< Covers the rectangle.
        DRAW_FILL = 4,                   ///< The colour alone.
        DRAW_STRETCH_HORIZONTAL = 5,
        DRAW_STRETCH_VERTICAL = 6,
        DRAW_STRETCH_BOTH = 7,
        DRAW_TILED = 8,
    };

    /// How the parent's draw colour enters this one's.
    enum eColorInheritType
    {
        COLOR_REPLACE_TO_PARENT = 1,
        COLOR_REPLACE_ALPHA_ONLY = 2,
        COLOR_IGNORE_PARENT = 3,
        COLOR_MULTIPLY_ALPHA_ONLY = 4,
    };

    /// Whether drawing snaps to whole pixels.
    enum ePerPixelAccuracyType
    {
        PER_PIXEL_ACCURACY_DISABLED = 0,
        PER_PIXEL_ACCURACY_ENABLED = 1,
        PER_PIXEL_ACCURACY_FORCED = 2, ///< The same as enabled.
    };

    static Color CombineColors(const Color& own, const Color& parent, eColorInheritType mode);

    virtual RefPtr<UIControlBackground> Clone();
    virtual void CopyDataFrom(UIControlBackground* source);
    virtual void Draw(const UIGeometricData& geometry);

    Sprite* GetSprite() const { return sprite.Get(); }
    /// Null, an empty path or a missing sprite clears it.
    void SetSprite(Sprite* newSprite, int newFrame = 0);
    void SetSprite(const FilePath& path, int newFrame = 0);
    int GetFrame() const { return frame; }
    void SetFrame(int newFrame) { frame = newFrame; }

    const Color& GetColor() const { return color; }
    void SetColor(const Color& newColor);
    /// The own colour combined with the parent's.
    Color GetDrawColor() const;
    /// Holds until the colour or the parent's colour is next set.
    void SetDrawColor(const Color& newColor) { forcedDrawColor = newColor; }
    void SetParentColor(const Color& newParentColor);
    eColorInheritType GetColorInheritType() const { return colorInheritType; }
    void SetColorInheritType(eColorInheritType mode) { colorInheritType = mode; }

    eDrawType GetDrawType() const { return drawType; }
    void SetDrawType(eDrawType type) { drawType = type; }
    int GetAlign() const { return align; }
    void SetAlign(int alignBits) { align = alignBits; }
    /// eSpriteModification bits.
    int GetModification() const { return modification; }
    void SetModification(int modificationBits) { modification = modificationBits; }
    ePerPixelAccuracyType GetPerPixelAccuracyType() const { return perPixelAccuracy; }
    void SetPerPixelAccuracyType(ePerPixelAccuracyType type) { perPixelAccuracy = type; }

    /// The caps are the borders of the sprite that stretching and tiling leave as they are.
    /// While both are 0, those that the artist gave the sprite hold.
    float GetLeftRightStretchCap() const { return stretchCaps.x; }
    void SetLeftRightStretchCap(float cap) { stretchCaps.x = cap; }
    float GetTopBottomStretchCap() const { return stretchCaps.y; }
    void SetTopBottomStretchCap(float cap) { stretchCaps.y = cap; }

    /// Null stands for the usual texel times colour.
    Shader* GetShader() const { return shader; }
    void SetShader(Shader* newShader) { shader = newShader; }

    /// Shows only the part of the sprite inside a triangle fan, given in the coordinates of the owner's parent:
    /// those of the outline of the owner's local geometric data, which must be passed along.
    void SetClipPolygon(const Polygon2& polygon, const UIGeometricData& ownerLocalGeometry);
    void RemoveClipPolygon() { clipPolygon.reset(); }

    Color color = Color::White; ///< Public so that an animation can drive it.

protected:
    ~UIControlBackground() override = default;

private:
    Rect GetSpriteRect(const Vector2& size) const;

    RefPtr<Sprite> sprite;
    int frame = 0;
    Color parentColor = Color::White;
    std::optional<Color> forcedDrawColor;
    eColorInheritType colorInheritType = COLOR_IGNORE_PARENT;
    eDrawType drawType = DRAW_ALIGNED;
    int align = ALIGN_HCENTER | ALIGN_VCENTER;
    int modification = ESM_NONE;
    ePerPixelAccuracyType perPixelAccuracy = PER_PIXEL_ACCURACY_DISABLED;
    Vector2 stretchCaps;
    Shader* shader = nullptr;
    std::optional<Polygon2> clipPolygon; ///< Measured from the owner's top left corner.
};
} // namespace Pelma
