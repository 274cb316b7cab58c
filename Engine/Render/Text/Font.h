#pragma once

#include "Engine/Core/Base/BaseObject.h"
#include "Engine/Core/Base/RefPtr.h"
#include "Engine/Core/Math/Vector2.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Pelma
{
class FontFace;

/// A typeface at a size. Measures on any thread and with no GPU; all lengths are virtual units.
class Font : public BaseObject
{
public:
    /// The typeface itself, then those that stand in for the characters it lacks.
    using Faces = std::vector<std::shared_ptr<FontFace>>;

    /// Cheap: the faces are shared.
    virtual RefPtr<Font> Clone() const = 0;

    /// The height of the em square. Texts that hold this font follow a change.
    void SetSize(float newSize) { size = newSize; }
    float GetSize() const { return size; }
    /// Extra room between lines; may be negative.
    void SetVerticalSpacing(int spacing) { verticalSpacing = spacing; }
    int GetVerticalSpacing() const { return verticalSpacing; }

    /// The height of one line, without the spacing; a whole number.
    float GetFontHeight() const;
    /// From the top of a line to its baseline.
    float GetAscent() const;
    /// The size of a text, broken only where it has "\n"; whole numbers.
    Vector2 GetStringSize(std::wstring_view text) const;
    bool IsCharAvaliable(wchar_t character) const;

    const Faces& GetFaces() const { return *faces; }

protected:
    explicit Font(std::shared_ptr<const Faces> faces);

    std::shared_ptr<const Faces> faces;

private:
    float size = 14.0f;
    int verticalSpacing = 0;
};
} // namespace Pelma
