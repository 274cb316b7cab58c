/*
 * Turns YAML font lists into named fonts and looks them up in a map. A list is read entry by
 * entry: an entry becomes one preset or a range of sizes, which RegisterFont files under its name.
 * Loading adds to what is there, so presets of an earlier list stay unless the new one has the
 * same names.
 */
#include "Engine/Render/Text/FontManager.h"

#include "Engine/Core/Base/ContentProblems.h"
#include "Engine/Core/Data/YamlParser.h"
#include "Engine/Core/Files/FilePath.h"
#include "Engine/Render/Text/FTFont.h"

#include <algorithm>

namespace Pelma
{
namespace
{
constexpr std::string_view kSizePlaceholder = "%d";

/// False when the entry is malformed.
bool RegisterPresets(FontManager& manager, const std::string& name, const YamlNode& entry)
{
    const YamlNode* file = entry.Get("file");
    const YamlNode* size = entry.Get("size");
    const YamlNode* sizes = entry.Get("sizes");
    const size_t placeholder = name.find(kSizePlaceholder);
    if (!file || (placeholder == name.npos ? !size : !sizes))
    {
        return false;
    }
    const RefPtr<FTFont> font = FTFont::Create(FilePath(file->AsString()));
    if (!font)
    {
        return true; // the file has been reported
    }
    font->SetVerticalSpacing(entry["verticalSpacing"].AsInt32());

    if (placeholder == name.npos)
    {
        font->SetSize(size->AsFloat());
        manager.RegisterFont(name, font.Get());
        return true;
    }
    // Both ends are included: "Body_%d" with sizes 24 and 26 gives Body_24, Body_25 and Body_26.
    const Vector2 range = sizes->AsVector2();
    for (int each = int(range.x); each <= int(range.y); ++each)
    {
        font->SetSize(float(each));
        // The same font object is resized on each pass, so the map gets a clone; otherwise all
        // these names would share the last size.
        manager.RegisterFont(std::string(name).replace(placeholder, kSizePlaceholder.size(), std::to_string(each)),
                             font->Clone().Get());
    }
    return true;
}
} // namespace

void FontManager::LoadFontsForLocale(const std::string& locale)
{
    const FilePath localised("~res:/UI/Fonts/" + locale + "/fonts.yaml");
    LoadFonts(localised.Exists() ? localised : FilePath("~res:/UI/Fonts/fonts.yaml"));
}

void FontManager::LoadFonts(const FilePath& list)
{
    const YamlNode root = YamlParser::Load(list);
    if (!root.IsMap())
    {
        ContentProblems::Report("font", list.GetStringValue());
        return;
    }
    for (const YamlNode& entry : root)
    {
        // A bad entry is reported and the rest of the list still loads.
        if (!RegisterPresets(*this, entry.GetKey(), entry))
        {
            ContentProblems::Report("font", list.GetStringValue() + ": " + entry.GetKey() + " needs a file and a size");
        }
    }
}

void FontManager::RegisterFont(const std::string& name, Font* font)
{
    fonts[name] = font;
}

Font* FontManager::GetFont(const std::string& name) const
{
    const auto found = fonts.find(name);
    return found != fonts.end() ? found->second.Get() : nullptr;
}

std::string FontManager::GetFontName(const Font* font) const
{
    // A font registered under several names yields the first of them in the map's order.
    const auto found =
        std::find_if(fonts.begin(), fonts.end(), [&](const auto& entry) { return entry.second.Get() == font; });
    return found != fonts.end() ? found->first : std::string();
}
} // namespace Pelma
