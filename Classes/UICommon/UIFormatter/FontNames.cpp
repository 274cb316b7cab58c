/*
 * Finds the preset name behind a font, including a font cloned from a preset. The font manager is
 * asked first, then a list that lasts as long as the program and is filled by SetFontName.
 */
#include "Classes/UICommon/UIFormatter/FontNames.h"

#include "Engine/Core/Base/WeakPtr.h"
#include "Engine/Render/Text/FontManager.h"

#include <algorithm>
#include <vector>

using namespace Pelma;

namespace
{
struct NamedFont
{
    WeakPtr<Font> font;
    std::string presetName;
};

std::vector<NamedFont>& GetNamedFonts()
{
    static std::vector<NamedFont> fonts;
    return fonts;
}
} // namespace

std::string GetFontName(Font* font)
{
    // A null font ends here: in the list it would match an entry whose font has died, since that
    // one gives null as well.
    if (std::string name = FontManager::Instance()->GetFontName(font); !font || !name.empty())
    {
        return name;
    }

    const std::vector<NamedFont>& fonts = GetNamedFonts();
    const auto found = std::ranges::find(fonts, font, [](const NamedFont& entry) { return entry.font.Get(); });
    return found != fonts.end() ? found->presetName : "";
}

void SetFontName(Font* font, const std::string& presetName)
{
    // Every label of a rich text names a font of its own, so the dead ones must go.
    std::erase_if(GetNamedFonts(), [font](const NamedFont& entry) { return !entry.font || entry.font.Get() == font; });
    GetNamedFonts().push_back({font, presetName});
}
