#pragma once

#include "Engine/Core/Math/Color.h"
#include "Engine/Scene/Components/EnvironmentComponent.h"
#include "Engine/Scene/Drawing/BatchMerger.h"
#include "Engine/Scene/Geometry/NMaterial.h"

#include <array>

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

/// Draws a scene: the opaque batches by surface, the blended ones from back to front, then the particles.
class RenderSystem
{
public:
    void Draw(const Scene& scene, const Camera& camera);

    /// The colour and the blending of the shadow rectangle. No pass draws shadow volumes yet, so neither shows.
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

        kVariantCount = 32
    };

    void CollectVisible(const Scene& scene);
    void DrawOpaque();
    void DrawBlended();
    void DrawParticles(const Scene& scene, const Camera& camera);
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
    Vector<Item> opaque;
    Vector<Item> blended;
    Vector<Item> outlines;

    Color shadowRectColor = Color::Black;
    ShadowPassBlendMode shadowBlendMode = ShadowPassBlendMode::Alpha;

    BatchMerger merger;
    RefPtr<PolygonGroup> particleQuads = MakeRef<PolygonGroup>();
    std::array<RefPtr<Shader>, kVariantCount> shaders;
    std::array<RefPtr<Shader>, 2> outlineShaders; ///< still, and skinned
};
} // namespace Pelma
