#pragma once

#include "Engine/Core/Math/Color.h"
#include "Engine/Scene/Components/EnvironmentComponent.h"
#include "Engine/Scene/Drawing/BatchMerger.h"
#include "Engine/Scene/Geometry/NMaterial.h"

#include <array>
#include <functional>

namespace Pelma
{
class Camera;
class Scene;

/// How the rectangle of the shadow colour is laid over what the shadow volumes marked in the stencil.
enum class ShadowPassBlendMode : uint32
{
    Alpha = 0,
    Multiply = 1,
};

/// Draws a scene: the opaque batches by surface, the shadows, the blended ones from back to front, then the particles.
///
/// Shadows are cast by the batches of the `SHADOW_VOLUME` template while `QUALITY_OPTION_STENCIL_SHADOW` is on. Their
/// closed volumes, run out away from the key light, count in the stencil's six low bits how often the surface seen
/// lies inside one; the shadow rectangle then lays its colour over every pixel whose count is not zero, and clears it.
/// The bits 64 and 128, which outlines and overlays mark, stay as they are.
class RenderSystem
{
public:
    /// The bits of the stencil that count shadow volumes.
    static constexpr uint8 kShadowStencilBits = 0x3F;
    /// How far a volume runs from its shape, away from the light, in metres.
    static constexpr float kShadowReach = 40.0f;

    void Draw(const Scene& scene, const Camera& camera);

    /// The colour and the blending of the shadow rectangle.
    void SetShadowRectColor(const Color& color) { shadowRectColor = color; }
    const Color& GetShadowRectColor() const { return shadowRectColor; }
    void SetShadowBlendMode(ShadowPassBlendMode mode) { shadowBlendMode = mode; }
    ShadowPassBlendMode GetShadowBlendMode() const { return shadowBlendMode; }

private:
    struct Item
    {
        PolygonGroup* polygons;
        const NMaterial* material;
        const Matrix4* transform;
        float distance;
        /// Of the skeleton that bends the polygons; null for those that do not bend.
        const Vector<Matrix4>* joints = nullptr;
        int sortingKey = 0; ///< of the batch
    };

    enum Variant : unsigned
    {
        kTextured = 1,
        kLit = 2,
        kSheen = 4,
        kAdditive = 8,
        kSkinned = 16,
        kDetailed = 32,

        kVariantCount = 64
    };

    /// The environment's sky on a dome around the eye, behind everything, where the opaque batches left the view
    /// empty; nothing when it has none.
    void DrawSky(const Camera& camera);
    void CollectVisible(const Scene& scene);
    void DrawOpaque();
    void DrawBlended();
    void DrawParticles(const Scene& scene, const Camera& camera);
    /// The volumes into the stencil, all in as few calls as their vertices allow, then the rectangle.
    void DrawShadows();
    /// The volumes that are wanted, from the group of that number on; the number is raised past those made.
    void MergeVolumes(const std::function<bool(const Item&)>& wanted, std::size_t& groupCount);
    Shader* GetShadowShader(bool rectangle);
    /// Over everything, through cover, outside what the outlined shapes marked in the stencil.
    void DrawOutlines();
    /// The material, when given, adds what was set on its instance: flat colour, leaf cutting, culling.
    void Submit(PolygonGroup& polygons, const NMaterial::Surface& surface, const Matrix4& transform,
                const NMaterial* material, const Vector<Matrix4>* joints = nullptr);
    Shader* GetShader(const NMaterial::Surface& surface, bool skinned);
    Shader* GetOutlineShader(bool skinned);
    static void SetJoints(Shader& shader, const Vector<Matrix4>* joints);

    // Of the frame being drawn.
    Environment environment;
    Matrix4 viewProjection;
    Vector3 eye;
    float nearPlane = 0.0f;
    Vector<Item> opaque;
    Vector<Item> blended;
    Vector<Item> outlines;
    Vector<Item> volumes;

    Color shadowRectColor = Color::Black;
    ShadowPassBlendMode shadowBlendMode = ShadowPassBlendMode::Alpha;

    BatchMerger merger;
    RefPtr<PolygonGroup> particleQuads = MakeRef<PolygonGroup>();
    RefPtr<PolygonGroup> skyDome;
    RefPtr<Shader> skyShader;
    Environment skyDomeFor; ///< whose colours the dome has
    std::array<RefPtr<Shader>, kVariantCount> shaders;
    std::array<RefPtr<Shader>, 2> outlineShaders; ///< still, and skinned
    std::array<RefPtr<Shader>, 2> shadowShaders;  ///< the volumes, and the rectangle
    /// The volumes of the frame in world space, and the rectangle over the view.
    Vector<RefPtr<PolygonGroup>> shadowVolumes;
    RefPtr<PolygonGroup> shadowRectangle;
};
} // namespace Pelma
