#pragma once

#include "Engine/Core/Base/BaseObject.h"
#include "Engine/Core/Math/Vector4.h"
#include "Engine/Core/Strings/FastName.h"
#include "Engine/Render/Gpu/Texture.h"

#include <array>

namespace Pelma
{
/// The names of the material templates that the game asks for by name.
namespace NMaterialName
{
inline constexpr const char* TEXTURED_ALPHABLEND = "TexturedAlphablend";
inline constexpr const char* VERTEXCOLOR_ALPHABLEND = "VertexColorAlphablend";
/// An outline round the shape, drawn only outside the pixels that the shape's own materials marked in the stencil.
inline constexpr const char* SILHOUETTE = "Silhouette";
/// Closed volume geometry that is never drawn as a surface; it also serves the outline.
inline constexpr const char* SHADOW_VOLUME = "ShadowVolume";
} // namespace NMaterialName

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
        /// Fine grain over the albedo, repeated `detailScale` times as often: twice its colour multiplies, so that
        /// mid-grey leaves the albedo as it is. Null for none.
        RefPtr<Texture> detail;
        float detailScale = 1.0f;
        bool lit = true;
        Blending blending = Blending::Opaque;
        FastName qualityGroup; ///< whose setting decides how finely it is lit
    };

    // Render state flags of a pass, as `RenderStateData` has them.
    static constexpr uint32 kStateBlend = 1;
    static constexpr uint32 kStateStencilTest = 8;
    static constexpr uint32 kStateCull = 16;
    static constexpr const char* DEFAULT_QUALITY_NAME = "HIGH";

    /// The stencil of a pass: compare functions and operations as `eCmpFunc` and `eStencilOp` number them. One set is
    /// drawn with for both sides: the front one.
    struct Stencil
    {
        int frontFunction = 7; // always
        int backFunction = 7;
        uint8 reference = 0;
        uint8 mask = 0xFF;
        /// Front fail, depth fail and pass, then the same for back faces.
        std::array<int, 6> operations{};
    };
    // Names that the scene's shader knows.
    static constexpr const char* kForwardPass = "ForwardPass";
    static constexpr const char* FLAG_FLATCOLOR = "FLATCOLOR";
    static constexpr const char* PARAM_FLAT_COLOR = "flatColor";
    /// Moves the first texture over the surface by (u, v), such as a track as it turns.
    static constexpr const char* FLAG_TEXTURESHIFT = "TEXTURESHIFT";
    static constexpr const char* PARAM_TEXTURE0_SHIFT = "texture0Shift";
    /// On a scene's global material: its fog colour and density, per metre, stand for those of the scene's light.
    static constexpr const char* FLAG_VERTEXFOG = "VERTEXFOG";
    static constexpr const char* PARAM_FOG_COLOR = "fogColor";
    static constexpr const char* PARAM_FOG_DENSITY = "fogDensity";
    static constexpr const char* kAlphaTestLayer = "AlphaTestLayer";
    static constexpr const char* kTranslucentLayer = "TransclucentRenderLayer";

    NMaterial(const FastName& name, Surface surface);
    /// An instance, which has its parent's surface.
    explicit NMaterial(RefPtr<NMaterial> parent);
    /// A material of one of the templates of `NMaterialName`, with the surface that the template draws.
    static RefPtr<NMaterial> CreateMaterial(const FastName& name, const FastName& templateName,
                                            const FastName& quality);

    const FastName& GetName() const { return name; }
    NMaterial* GetParent() const { return parent.Get(); }
    const Surface& GetSurface() const { return parent ? parent->GetSurface() : surface; }
    /// The parent's when the material has none of its own; empty for what the files describe.
    const FastName& GetTemplateName() const
    {
        return parent && !templateName.IsValid() ? parent->GetTemplateName() : templateName;
    }
    /// Equal for materials with the same surface, and growing in the order in which the surfaces were made.
    uint32 GetSortingKey() const { return sortingKey; }

    RefPtr<NMaterial> Clone() const { return MakeRef<NMaterial>(*this); }

    // What the game changes on one instance at run time, leaving every other alone.

    /// A flag is in effect when this instance or one of its parents has switched it on, and none nearer has switched
    /// it off.
    void SetFlag(const FastName& flag, bool on) { flags[flag] = on; }
    void ResetFlag(const FastName& flag) { flags.erase(flag); }
    bool IsFlagEffective(const FastName& flag) const;
    /// Whether this instance or one of its parents has switched the flag off, and none nearer has switched it on; a
    /// flag that nobody has set is not switched off.
    bool IsFlagSwitchedOff(const FastName& flag) const;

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
    void SetStencil(const Stencil& newStencil) { stencil = newStencil; }
    const Stencil& GetStencil() const { return stencil; }
    /// Layer 2 "AlphaTestLayer", layer 4 "TransclucentRenderLayer"; 0 until it is set.
    void SetRenderLayer(const FastName& layer) { renderLayer = layer; }
    const FastName& GetRenderLayer() const { return renderLayer; }

    /// The blending the batch is drawn with, after the instance's own state.
    Blending GetEffectiveBlending() const;

private:
    FastName name;
    FastName templateName;
    RefPtr<NMaterial> parent;
    Surface surface;
    Stencil stencil;
    uint32 sortingKey;
    Map<FastName, bool> flags;
    Map<FastName, Vector4> properties;
    Map<uint32, bool> stateFlags;
    std::pair<int, int> blendFactors{-1, -1};
    FastName renderLayer;
};
} // namespace Pelma
