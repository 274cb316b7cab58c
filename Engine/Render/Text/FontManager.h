#pragma once

#include "Engine/Core/Base/Singleton.h"
#include "Engine/Render/Text/Font.h"

#include <map>
#include <string>

namespace Pelma
{
class FilePath;

/// The fonts that layouts and code ask for by preset name, such as "KestrinCondC_Bold_25".
class FontManager final : public Singleton<FontManager>
{
public:
    /// Loads "~res:/UI/Fonts/<locale>/fonts.yaml" or, without one, "~res:/UI/Fonts/fonts.yaml".
    void LoadFontsForLocale(const std::string& locale);
    /// Adds the presets of a font list, in place of those with the same names.
    void LoadFonts(const FilePath& list);
    void RegisterFont(const std::string& name, Font* font);

    /// Quietly null when there is none, because callers probe for sizes. Clone a preset before changing it.
    Font* GetFont(const std::string& name) const;
    /// Empty for a font that is no preset, a clone included.
    std::string GetFontName(const Font* font) const;
    const std::map<std::string, RefPtr<Font>>& GetRegisteredFonts() const { return fonts; }

private:
    std::map<std::string, RefPtr<Font>> fonts;
};
} // namespace Pelma
