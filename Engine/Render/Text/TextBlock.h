#pragma once

#include "Engine/Core/Math/Color.h"
#include "Engine/Render/2D/Placement2D.h"
#include "Engine/Render/Align.h"
#include "Engine/Render/Text/Font.h"

#include <string>

namespace Pelma
{
class Sprite;
struct TextLayout;

/// A text in a rectangle. It is shaped when first measured or drawn, and again only after a change that needs it.
/// Measuring works on any thread and with no GPU. Without a font it has no size and draws nothing.
class TextBlock final : public BaseObject
{
public:
    enum eFitType
    {
        FITTING_DISABLED = 0,
        FITTING_ENLARGE = 1, ///< may extend beyond the rectangle, at its font size
        FITTING_REDUCE = 2,  ///< scaled down until it fits
        FITTING_POINTS = 4   ///< cut to the width, and ended with dots
    };

    static RefPtr<TextBlock> Create(const Vector2& rectSize = Vector2());
    RefPtr<TextBlock> Clone() const;

    /// While it is on, a paragraph takes its direction from its first letter; otherwise all run left to right.
    /// Right-to-left words are joined and ordered properly either way.
    static void SetBiDiSupportEnabled(bool enabled);
    static bool IsBiDiSupportEnabled();
    /// How often any text has been shaped.
    static uint64_t GetShapingCount();

    /// "\n" always breaks the line. `requestedSize` limits wrapping and fitting; on each axis 0 stands for the
    /// rectangle's size and a negative number for no limit. Alignment is always to the rectangle.
    void SetText(const std::wstring& newText, const Vector2& newRequestedSize = Vector2());
    const std::wstring& GetText() const { return text; }
    void SetRectSize(const Vector2& size) { rectSize = size; }
    void SetFont(Font* newFont);
    Font* GetFont() const { return font.Get(); }
    void SetAlign(int newAlign) { align = newAlign; }
    int GetAlign() const { return align; }
    /// Wraps by words, or with `bySymbol` anywhere. A word wider than the line is broken.
    void SetMultiline(bool enabled, bool bySymbol = false);
    bool GetMultiline() const { return multiline; }
    /// `eFitType` bits.
    void SetFittingOption(int option) { fitting = option; }
    int GetFittingOption() const { return fitting; }

    /// The widest line by the height of all lines, rounded up; (0, 0) for an empty text.
    Vector2 GetTextSize() const;
    /// The top left corner of that box in the rectangle.
    Vector2 GetTextOffset() const;
    /// What to add to the text size for a box that also holds glyphs which lean out of their line.
    Vector2 GetSpriteOffset() const;
    int GetLineCount() const;
    bool IsRtl() const;

    /// The top of a caret that stands before character `index` (or at the end), in the rectangle.
    Vector2 GetCaretPosition(size_t index) const;
    /// The caret index nearest to a point of the rectangle.
    size_t GetCaretIndex(const Vector2& point) const;

    /// `placement` takes the rectangle, from (0, 0) to its size, to the screen. Unrotated text lands on whole pixels.
    void Draw(const Placement2D& placement, const Color& color) const;
    /// The text in white, as a new sprite with a texture of its own, as large as text size plus sprite offset.
    /// Null for an empty text. Needs no GPU.
    RefPtr<Sprite> RenderToSprite() const;

private:
    struct Cache;

    TextBlock();
    ~TextBlock() override;

    const TextLayout& GetLayout() const;
    Vector2 GetLineOrigin(size_t line) const;

    std::wstring text;
    RefPtr<Font> font;
    Vector2 rectSize;
    Vector2 requestedSize;
    int align = ALIGN_CENTER;
    int fitting = FITTING_DISABLED;
    bool multiline = false;
    bool multilineBySymbol = false;
    mutable std::unique_ptr<Cache> cache;
};
} // namespace Pelma
