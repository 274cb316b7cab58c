#include "Engine/Render/Text/FTFont.h"

#include "Engine/Core/Base/ContentProblems.h"
#include "Engine/Core/Data/YamlParser.h"
#include "Engine/Core/Files/FilePath.h"
#include "Engine/Render/Text/FontFace.h"

namespace Pelma
{
namespace
{
bool AddFace(const FilePath& path, Font::Faces& faces)
{
    std::shared_ptr<FontFace> face = FontFace::Get(path);
    if (!face)
    {
        ContentProblems::Report("font", path.GetStringValue());
        return false;
    }
    faces.push_back(std::move(face));
    return true;
}
} // namespace

RefPtr<FTFont> FTFont::Create(const FilePath& path)
{
    Faces faces;
    // The main face must come first, because the line height and ascent are taken from the front
    // of the list.
    if (!AddFace(path, faces))
    {
        return nullptr;
    }
    const YamlNode fallbacks = YamlParser::Load(path.GetDirectory() + "fallbacks.yaml");
    for (const YamlNode& name : fallbacks[path.GetFilename()])
    {
        AddFace(path.GetDirectory() + name.AsString(), faces);
    }
    return RefPtr<FTFont>::Adopt(new FTFont(std::make_shared<const Faces>(std::move(faces))));
}

RefPtr<Font> FTFont::Clone() const
{
    // A new font starts with the default size and spacing, so both are copied.
    auto clone = RefPtr<Font>::Adopt(new FTFont(faces));
    clone->SetSize(GetSize());
    clone->SetVerticalSpacing(GetVerticalSpacing());
    return clone;
}
} // namespace Pelma
