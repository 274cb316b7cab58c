#pragma once

#include "Engine/Core/Base/BaseObject.h"
#include "Engine/Core/Math/Vector4.h"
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

    // Render state flags of a pass, as `RenderStateData` has them.
    static constexpr uint32 kStateBlend = 1;
    static constexpr uint32 kStateCull = 16;
    // Names that the scene's shader knows.
    static constexpr const char* kForwardPass = "ForwardPass";
    static constexpr const char* kFlagFlatColor = "FLATCOLOR";
    static constexpr const char* kParamFlatColor = "flatColor";
    /// Moves the first texture over the surface by (u, v), such as a track as it turns.
    static constexpr const char* kFlagTextureShift = "TEXTURESHIFT";
    static constexpr const char* kParamTexture0Shift = "texture0Shift";
    static constexpr const char* kAlphaTestLayer = "AlphaTestLayer";
    static constexpr const char* kTranslucentLayer = "TransclucentRenderLayer";

    NMaterial(const FastName& name, Surface surface);
    /// An instance, which has its parent's surface.
    explicit NMaterial(RefPtr<NMaterial> parent);

    const FastName& GetName() const { return name; }
    NMaterial* GetParent() const { return parent.Get(); }
    const Surface& GetSurface() const { return parent ? parent->GetSurface() : surface; }
    /// Equal for materials with the same surface, and growing in the order in which the surfaces were made.
    uint32 GetSortingKey() const { return sortingKey; }

    RefPtr<NMaterial> Clone() const { return MakeRef<NMaterial>(*this); }

    // What the game changes on one instance at run time, leaving every other alone.

    /// A flag is in effect when this instance or one of its parents has switched it on, and none nearer has switched
    /// it off.
    void SetFlag(const FastName& flag, bool on) { flags[flag] = on; }
    void ResetFlag(const FastName& flag) { flags.erase(flag); }
    bool IsFlagEffective(const FastName& flag) const;

    /// One to four floats; the unused ones are 0. A parent's value is inherited.
    void SetPropertyValue(const FastName& property, const Vector4& value) { properties[property] = value; }
    void SetPropertyValue(const FastName& property, float value)
    {
        SetPropertyValue(property, Vector4(value, 0, 0, 0));
    }
    /// Null when neither this instance nor a parent has it.
    const Vector4* GetPropertyValue(const FastName& property) const;

    /// Render state flags of the pass, `STATE_BLEND` and `STATE_CULL`: each is the file's until it is set here.
    void SetStateFlag(const FastName& pass, uint32 stateFlag, bool on);
    /// Whether a state flag is on: the instance's setting, else the surface's (blending, and culling for opaque ones).
    bool IsStateFlagOn(uint32 stateFlag) const;
    void SetBlendFactors(const FastName& pass, int source, int destination);
    std::pair<int, int> GetBlendFactors() const { return blendFactors; }
    /// Layer 2 "AlphaTestLayer", layer 4 "TransclucentRenderLayer"; 0 until it is set.
    void SetRenderLayer(const FastName& layer) { renderLayer = layer; }
    const FastName& GetRenderLayer() const { return renderLayer; }

    /// The blending the batch is drawn with, after the instance's own state.
    Blending GetEffectiveBlending() const;

private:
    FastName name;
    RefPtr<NMaterial> parent;
    Surface surface;
    uint32 sortingKey;
    Map<FastName, bool> flags;
    Map<FastName, Vector4> properties;
    Map<uint32, bool> stateFlags;
    std::pair<int, int> blendFactors{-1, -1};
    FastName renderLayer;
};
} // namespace Pelma
