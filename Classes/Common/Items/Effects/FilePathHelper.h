#pragma once

#include "Engine/Core/Files/FilePath.h"

/// The files that the game keeps beside a map, in the map's sub-folder "tarvo/".
struct FilePathHelper
{
    /// "<folder>/tarvo/<map>.mkm": the terrain layer of each ground cell.
    static Pelma::FilePath GetMKMPath(const Pelma::FilePath& mapPath) { return Beside(mapPath, ".mkm"); }
    /// "<folder>/tarvo/<map>.lka": the keys of the destructibles.
    static Pelma::FilePath GetLKAPath(const Pelma::FilePath& mapPath) { return Beside(mapPath, ".lka"); }
    /// "<folder>/tarvo/map_effects.yaml": the ground material of each terrain layer.
    static Pelma::FilePath MapEffectsPath(const Pelma::FilePath& mapPath)
    {
        return mapPath.GetDirectory() + "tarvo/map_effects.yaml";
    }

private:
    static Pelma::FilePath Beside(const Pelma::FilePath& mapPath, std::string_view extension)
    {
        Pelma::FilePath path = mapPath.GetDirectory() + "tarvo/" + mapPath.GetFilename();
        path.ReplaceExtension(extension);
        return path;
    }
};
