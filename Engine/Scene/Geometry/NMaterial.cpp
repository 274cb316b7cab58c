#include "Engine/Scene/Geometry/NMaterial.h"

namespace Pelma
{
namespace
{
std::atomic<uint32> surfacesMade = 0;
}

NMaterial::NMaterial(const FastName& name, Surface surface)
    : name(name)
    , surface(std::move(surface))
    , sortingKey(surfacesMade++)
{
}

NMaterial::NMaterial(RefPtr<NMaterial> parent)
    : parent(std::move(parent))
    , sortingKey(this->parent->sortingKey)
{
}
} // namespace Pelma
