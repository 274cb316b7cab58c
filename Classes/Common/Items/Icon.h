#pragma once

#include "Classes/Common/Items/Unset.h"

#include <string>

namespace Pelma
{
class KeyedArchive;
}

/// One cell of a texture that holds many icons.
struct Icon
{
    bool Load(const Pelma::KeyedArchive* archive, int32_t index);
    bool Save(Pelma::KeyedArchive* archive, int32_t index) const;

    std::string fileName;
    int32_t indexX = Unset::INT;
    int32_t indexY = Unset::INT;
};
