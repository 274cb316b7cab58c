#pragma once

#include "Engine/Core/Base/BaseObject.h"
#include "Engine/Core/Strings/FastName.h"
#include "Engine/Render/Gpu/Texture.h"

namespace Pelma
{
/// What a batch is drawn with. A file's material describes a surface; each batch has an instance of it as its own.
class NMaterial final : public BaseObject
{
public:
    enum class Blending
    {
        Opaque,
        Alpha,
        Additive
    };

    struct Surface
    {
        RefPtr<Texture> albedo; ///< times the vertex colour; null is white
        bool lit = true;
        Blending blending = Blending::Opaque;
        FastName qualityGroup; ///< whose setting decides how finely it is lit
    };

    NMaterial(const FastName& name, Surface surface);
    /// An instance, which has its parent's surface.
    explicit NMaterial(RefPtr<NMaterial> parent);

    const FastName& GetName() const { return name; }
    NMaterial* GetParent() const { return parent.Get(); }
    const Surface& GetSurface() const { return parent ? parent->GetSurface() : surface; }
    /// Equal for materials with the same surface, and growing in the order in which the surfaces were made.
    uint32 GetSortingKey() const { return sortingKey; }

    RefPtr<NMaterial> Clone() const { return MakeRef<NMaterial>(*this); }

private:
    FastName name;
    RefPtr<NMaterial> parent;
    Surface surface;
    uint32 sortingKey;
};
} // namespace Pelma
