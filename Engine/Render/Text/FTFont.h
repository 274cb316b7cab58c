#pragma once

#include "Engine/Render/Text/Font.h"

namespace Pelma
{
class FilePath;

/// A font from a TrueType file. "fallbacks.yaml", beside the file, names the files that stand in for it.
class FTFont final : public Font
{
public:
    /// Null, and a content problem, when the file is missing or no font.
    static RefPtr<FTFont> Create(const FilePath& path);

    RefPtr<Font> Clone() const override;

private:
    using Font::Font;
};
} // namespace Pelma
