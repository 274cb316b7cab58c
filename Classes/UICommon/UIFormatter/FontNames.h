#pragma once

#include <string>

namespace Pelma
{
class Font;
}

/// The preset that a font is, or that `SetFontName` said it was cloned from; otherwise empty.
std::string GetFontName(Pelma::Font* font);
void SetFontName(Pelma::Font* font, const std::string& presetName);
