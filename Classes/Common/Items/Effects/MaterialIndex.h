#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace Pelma
{
class FilePath;
}

/// The kinds of ground. They choose the dust and mud that a vehicle throws up, and the sounds of its tracks.
class MaterialIndex
{
public:
    enum MaterialEnum : int32_t
    {
        Ground,
        Snow,
        Sand,
        Stone,
        Water,
        Default
    };
    static constexpr int kLayerCount = 4;

    /// Reads the kind of each of the map's four terrain layers from its "map_effects.yaml": the entries in ascending
    /// order of their keys. A layer that the file does not name, and every layer without the file, is `Default`.
    explicit MaterialIndex(const Pelma::FilePath& mapPath);

    /// `Default` for a layer other than 0 to 3.
    MaterialEnum GetMaterialForLayer(int layer) const;

    /// `Default` for an unknown name.
    static MaterialEnum GetIndexByName(std::string_view name);

private:
    std::array<MaterialEnum, kLayerCount> layers;
};
