/*
 * Draws one frame of a scene in fixed passes. Draw first copies the environment and the camera's
 * values into members, which the passes read; CollectVisible then sorts the batches in sight into
 * the opaque, blended, outline and volume lists. Their items point into the scene and its
 * skeletons, so they hold only for the frame. The order of the passes matters: sky and shadows
 * rely on the depth of the opaque batches, blended batches and particles go over the shadows, and
 * outlines read the stencil last. Most batches go through Submit, which picks the shader variant
 * and sets uniforms and state.
 */
#include "Engine/Scene/Drawing/RenderSystem.h"

#include "Engine/Core/Math/MathConstants.h"
#include "Engine/Core/Quality/QualitySettingsSystem.h"
#include "Engine/Render/2D/Sprite.h"
#include "Engine/Render/Gpu/Gpu.h"
#include "Engine/Render/Gpu/ShaderCache.h"
#include "Engine/Render/RenderManager.h"
#include "Engine/Scene/Camera.h"
#include "Engine/Scene/Components/ParticleEffectComponent.h"
#include "Engine/Scene/Components/RenderComponent.h"
#include "Engine/Scene/Components/SkeletonComponent.h"
#include "Engine/Scene/Drawing/Frustum.h"
#include "Engine/Scene/Geometry/RenderDataObject.h"
#include "Engine/Scene/Scene.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <tuple>

namespace Pelma
{
namespace
{
using Blending = NMaterial::Blending;

// Blended surfaces leave the depth buffer as it is, or a near one would hide another that is drawn
// after it and lies further away. Alpha blending weakens what is behind by the source's alpha,
// while additive keeps all of it and adds to it.
RenderStateData StateFor(Blending blending)
{
    RenderStateData data = RenderState::GetData(RenderState::RENDERSTATE_3D_OPAQUE);
    if (blending != Blending::Opaque)
    {
        data.state = (data.state | RenderStateData::STATE_BLEND) & ~RenderStateData::STATE_DEPTH_WRITE;
        data.sourceFactor = BLEND_SRC_ALPHA;
        data.destFactor = blending == Blending::Additive ? BLEND_ONE : BLEND_ONE_MINUS_SRC_ALPHA;
    }
    return data;
}

/// Whether the segment from `from` to `from + along` meets the box.
bool SegmentMeetsBox(const Vector3& from, const Vector3& along, const AABBox3& box)
{
    // Both are shares of the segment, and 0 and 1 limit the test to it rather than to the endless
    // line. Each axis narrows the span in which the point is between the box's two faces. If x
    // allows 0.2 to 0.4 and y allows 0.5 to 0.8, enter ends at 0.5 and leave at 0.4, so the box is
    // missed.
    float enter = 0.0f;
    float leave = 1.0f;
    for (int axis = 0; axis < 3; ++axis)
    {
        // Along this axis the segment hardly moves, so dividing would give huge or undefined
        // values; where it starts decides alone.
        if (std::fabs(along[axis]) < 1e-6f)
        {
            if (from[axis] < box.min[axis] || from[axis] > box.max[axis])
            {
                return false;
            }
            continue;
        }
        float in = (box.min[axis] - from[axis]) / along[axis];
        float out = (box.max[axis] - from[axis]) / along[axis];
        if (in > out)
        {
            std::swap(in, out);
        }
        enter = std::max(enter, in);
        leave = std::min(leave, out);
    }
    return enter <= leave;
}

/// The program of the file, without the define or with it, made at its first use.
Shader* GetShaderPair(std::array<RefPtr<Shader>, 2>& pair, const char* path, const char* define, bool defined)
{
    RefPtr<Shader>& shader = pair[defined ? 1 : 0];
    // A program that could not be had stays null and is asked for again at the next call; callers
    // have to check for it.
    if (!shader)
    {
        shader = ShaderCache::Instance()->Get(path, defined ? Vector<String>{define} : Vector<String>{});
    }
    return shader.Get();
}

/// What belongs to a map is matte: ground, plants, water and buildings. The satin sheen is for paint.
bool IsMatte(const FastName& qualityGroup)
{
    static const std::array<FastName, 4> kMatteGroups = {FastName("Landscape"), FastName("Static object"),
                                                         FastName("Vegetation"), FastName("Water")};
    return std::ranges::find(kMatteGroups, qualityGroup) != kMatteGroups.end();
}

std::array<uint8, 4> ToBytes(const Color& color)
{
    // Adding a half rounds to the nearest byte: 0.5 gives 127.5 + 0.5, so 128, and 1.0 gives 255.
    // Without the clamp, a channel above 1 would not fit in a byte.
    const auto byte = [](float channel) { return static_cast<uint8>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}
} // namespace

void RenderSystem::Draw(const Scene& scene, const Camera& camera)
{
    // Starting from the defaults, so that a component which has left the scene has no effect any
    // more. With several components the last one visited counts.
    environment = {};
    scene.ForEachComponent<EnvironmentComponent>([&](const auto& component) { environment = component.environment; });
    static const FastName vertexFog(NMaterial::FLAG_VERTEXFOG);
    // Where the global material has vertex fog in effect, its colour and density replace the
    // component's, each only if it is given.
    if (const NMaterial* global = scene.GetGlobalMaterial(); global && global->IsFlagEffective(vertexFog))
    {
        static const FastName fogColor(NMaterial::PARAM_FOG_COLOR);
        static const FastName fogDensity(NMaterial::PARAM_FOG_DENSITY);
        if (const Vector4* color = global->GetPropertyValue(fogColor))
        {
            environment.fogColor = Vector3(color->x, color->y, color->z);
        }
        if (const Vector4* density = global->GetPropertyValue(fogDensity))
        {
            environment.fogDensity = density->x;
        }
    }
    // Only the density goes to zero. The fog's colour is still needed for the clear below and for
    // the sky.
    if (!RenderManager::IsOptionEnabled(RenderOptions::FOG_ENABLE))
    {
        environment.fogDensity = 0.0f;
    }
    viewProjection = camera.GetViewProjMatrix();
    eye = camera.GetPose().position;
    nearPlane = camera.GetZNear();

    const Vector3& space = environment.fogColor;
    Gpu::Instance()->Clear(scene.GetClearBuffers(), Color(space.x, space.y, space.z));
    CollectVisible(scene);
    if (RenderManager::IsOptionEnabled(RenderOptions::OPAQUE_DRAW))
    {
        DrawOpaque();
    }
    DrawSky(camera);
    // Before the blended batches: these write no depth, so a shadow laid over them would be that
    // of the surface behind them.
    DrawShadows();
    if (RenderManager::IsOptionEnabled(RenderOptions::TRANSPARENT_DRAW))
    {
        DrawBlended();
    }
    if (RenderManager::IsOptionEnabled(RenderOptions::PARTICLES_DRAW))
    {
        DrawParticles(scene, camera);
    }
    DrawOutlines();
    // After the opaque pass, which is the one that asks the merger. With that pass switched off
    // the merger forgets all its surfaces.
    merger.EndFrame();
}

void RenderSystem::DrawSky(const Camera& camera)
{
    if (!environment.hasSky)
    {
        return;
    }
    // Rings from below the horizon, where the distant land fades into the same colour, up to the zenith: closer
    // together near the horizon, where the colour changes fastest.
    constexpr std::array kElevations = {-30.0f, -2.0f, 2.0f, 6.0f, 12.0f, 22.0f, 36.0f, 55.0f, 75.0f, 90.0f};
    constexpr int kSegments = 32;
    constexpr float kSunSharpness = 6.0f; // the glow's exponent on the cosine of the angle from the sun
    // Compares only what the dome's vertex colours are made from, so a change of the other light
    // colours does not build it again.
    const auto same = [](const Environment& a, const Environment& b) {
        return a.fogColor == b.fogColor && a.zenithColor == b.zenithColor && a.sunGlowColor == b.sunGlowColor &&
               a.keyDirection == b.keyDirection;
    };
    if (!skyDome || !same(skyDomeFor, environment))
    {
        skyDomeFor = environment;
        const Vector3 sun = environment.keyDirection.Normalized();
        Vector<PolygonGroup::Vertex> vertices;
        for (const float elevation : kElevations)
        {
            // Height and radius of the ring on a sphere of radius 1: at -30 degrees lift is -0.5
            // and across about 0.87.
            const float lift = std::sin(DegToRad(elevation));
            const float across = std::cos(DegToRad(elevation));
            // Overhead the zenith's colour, quickly paling towards the horizon, and the fog's below it.
            const float height = std::pow(std::max(lift, 0.0f), 0.55f);
            // The last vertex of a row repeats the place of the first to close the ring, which
            // makes 33 vertices a row.
            for (int segment = 0; segment <= kSegments; ++segment)
            {
                const float azimuth = 2.0f * kPi * static_cast<float>(segment) / kSegments;
                const Vector3 direction(across * std::cos(azimuth), across * std::sin(azimuth), lift);
                // Cutting off at zero leaves the half away from the sun dark; an even exponent
                // would light it up too. At 60 degrees from the sun the cosine is 0.5 and the glow
                // about 0.016.
                const float glow = std::pow(std::max(direction.DotProduct(sun), 0.0f), kSunSharpness);
                // At 12 degrees lift is about 0.21 and height about 0.42, so the colour is 42
                // percent of the way from fog to zenith. The glow stops below the horizon: of the
                // rings only the one at -30 degrees goes without it, as -2 degrees gives a lift of
                // about -0.035.
                const Vector3 colour = environment.fogColor +
                                       (environment.zenithColor - environment.fogColor) * height +
                                       environment.sunGlowColor * glow * (lift > -0.05f ? 1.0f : 0.0f);
                PolygonGroup::Vertex vertex;
                vertex.position = direction;
                vertex.color = ToBytes(Color(colour.x, colour.y, colour.z));
                vertices.push_back(vertex);
            }
        }
        Vector<uint16> indices;
        constexpr int kRow = kSegments + 1;
        for (int ring = 0; ring + 1 < static_cast<int>(kElevations.size()); ++ring)
        {
            for (int segment = 0; segment < kSegments; ++segment)
            {
                const auto at = [&](int r, int s) { return static_cast<uint16>(r * kRow + s); };
                indices.insert(indices.end(), {at(ring, segment), at(ring, segment + 1), at(ring + 1, segment + 1)});
                indices.insert(indices.end(), {at(ring, segment), at(ring + 1, segment + 1), at(ring + 1, segment)});
            }
        }
        skyDome = MakeRef<PolygonGroup>();
        skyDome->SetData(std::move(vertices), std::move(indices));
    }

    // At the far plane, after the opaque batches: only what they left empty is shaded.
    if (!skyShader)
    {
        skyShader = ShaderCache::Instance()->Get("~res:/Shaders/Scene", {"SKY"});
    }
    DrawCall call;
    call.shader = skyShader.Get();
    if (call.shader == nullptr)
    {
        return;
    }
    // Inside the far plane, and moved with the eye, so that it is never reached.
    const float radius = camera.GetZFar() * 0.5f;
    call.shader->SetUniform("world",
                            Matrix4::MakeScale(Vector3(radius, radius, radius)) * Matrix4::MakeTranslation(eye));
    call.shader->SetUniform("viewProjection", viewProjection);
    call.shader->SetUniform("eye", eye);
    // No density, since the vertices carry the fog's colour already. The uniforms after it take
    // neutral values: white, no shift, no cut.
    call.shader->SetUniform("fog", Vector4(environment.fogColor, 0.0f));
    call.shader->SetUniform("flatColor", Vector4(1.0f, 1.0f, 1.0f, 1.0f));
    call.shader->SetUniform("textureShift", Vector2());
    call.shader->SetUniform("cutDistance", 0.0f);
    call.state = StateFor(NMaterial::Blending::Opaque);
    // The eye is inside the dome and sees its triangles from within, so neither side is culled.
    call.state.state &= ~(RenderStateData::STATE_DEPTH_WRITE | RenderStateData::STATE_CULL);
    call.state.depthFunc = CMP_LEQUAL; // level with the cleared depth
    skyDome->Bind(call);
    Gpu::Instance()->Draw(call);
}

void RenderSystem::CollectVisible(const Scene& scene)
{
    const Frustum frustum(viewProjection);
    const bool culls = RenderManager::IsOptionEnabled(RenderOptions::FRUSTUM_CULLING);
    opaque.clear();
    blended.clear();
    outlines.clear();
    volumes.clear();
    static const FastName outline(NMaterialName::SILHOUETTE);
    static const FastName volume(NMaterialName::SHADOW_VOLUME);
    const bool shadows =
        QualitySettingsSystem::Instance()->IsOptionEnabled(QualitySettingsSystem::QUALITY_OPTION_STENCIL_SHADOW);
    // A volume reaches away from the light, so one whose shape is out of sight may still darken what is in sight.
    const Vector3 reach = environment.keyDirection.Normalized() * -kShadowReach;
    scene.ForEachComponent<RenderComponent>([&](const RenderComponent& component) {
        const RenderObject* object = component.GetRenderObject();
        if (object == nullptr)
        {
            return;
        }
        const Matrix4& transform = component.GetEntity()->GetWorldTransform();
        const SkeletonComponent* skeleton = component.GetEntity()->GetComponent<SkeletonComponent>();
        const Vector<Matrix4>* joints = skeleton != nullptr ? &skeleton->GetSkinMatrices() : nullptr;
        for (const RenderBatch& batch : object->GetRenderBatches())
        {
            if (!object->IsShown(batch))
            {
                continue;
            }
            if (batch.data)
            {
                batch.data->Gather();
            }
            if (batch.polygons->GetIndices().empty())
            {
                continue;
            }
            const FastName& kind = batch.material->GetTemplateName();
            if (kind == volume)
            {
                if (!shadows)
                {
                    continue;
                }
                // The box is joined with itself moved by the reach. With the light straight above,
                // it grows downwards by kShadowReach and so takes in what lies below the shape.
                AABBox3 box = batch.polygons->GetBoundingBox().GetTransformedBox(transform);
                box.AddAABBox({box.min + reach, box.max + reach});
                if (!culls || frustum.Touches(box))
                {
                    volumes.push_back({batch.polygons.Get(), batch.material.Get(), &transform, 0.0f,
                                       batch.polygons->IsSkinned() ? joints : nullptr, batch.sortingKey});
                }
                continue;
            }
            const AABBox3 box = batch.polygons->GetBoundingBox().GetTransformedBox(transform);
            if (!culls || frustum.Touches(box))
            {
                Vector<Item>& items = kind == outline                                              ? outlines
                                      : batch.material->GetEffectiveBlending() == Blending::Opaque ? opaque
                                                                                                   : blended;
                // Joints go along only with skinned polygons; a rigid batch beside a skeleton
                // keeps the plain shader and can be merged. The distance to the box's centre sorts
                // the blended batches.
                items.push_back({batch.polygons.Get(), batch.material.Get(), &transform, Distance(eye, box.GetCenter()),
                                 batch.polygons->IsSkinned() ? joints : nullptr, batch.sortingKey});
            }
        }
    });
}

void RenderSystem::DrawOpaque()
{
    // What has its light baked is the backdrop. Drawn last, much of it fails the depth test before it is shaded. The
    // alpha-test layer comes after all of it: vehicles meet the cover in front of them there, which an outline needs.
    static const FastName alphaTest(NMaterial::kAlphaTestLayer);
    // False sorts before true, which gives lit, then unlit, then the alpha-test layer. The sorting
    // key comes last and puts batches of one surface side by side; the loop below finds its groups
    // only because of that.
    std::ranges::sort(opaque, {}, [](const Item& item) {
        return std::tuple(item.material->GetRenderLayer() == alphaTest, !item.material->GetSurface().lit,
                          item.material->GetSortingKey());
    });

    Vector<BatchMerger::Part> parts;
    for (auto item = opaque.begin(); item != opaque.end();)
    {
        const NMaterial& material = *item->material;
        parts.clear();
        for (; item != opaque.end() && item->material->GetSortingKey() == material.GetSortingKey(); ++item)
        {
            // What bends is drawn as it is: one call already, and moved by its joints rather than its place. So is
            // what marks the stencil, which a merged call would mark for all or none.
            if (item->joints != nullptr || item->material->IsStateFlagOn(NMaterial::kStateStencilTest))
            {
                // The surface is that of the group's first item, but flags and stencil come from
                // the item's own material.
                Submit(*item->polygons, material.GetSurface(), *item->transform, item->material, item->joints);
                continue;
            }
            // The revision goes along so that the merger notices polygons whose contents change
            // while the object stays the same.
            parts.push_back({item->polygons, item->polygons->GetRevision(), *item->transform});
        }

        // Merged vertices are in world space already, hence the identity. Three walls of one
        // surface that stand still and fit in one group take three calls in their first frame and
        // one from the second on.
        if (PolygonGroup* merged = merger.Merge(material.GetSortingKey(), parts))
        {
            Submit(*merged, material.GetSurface(), Matrix4::Identity, &material);
            continue;
        }
        for (const BatchMerger::Part& part : parts)
        {
            Submit(*part.polygons, material.GetSurface(), part.transform, &material);
        }
    }
}

void RenderSystem::DrawBlended()
{
    // Keys go upwards, and within one key the furthest comes first: distances 5 and 20 become -5
    // and -20, so the one at 20 is drawn first and the nearer blends over it.
    std::ranges::sort(blended, {}, [](const Item& item) { return std::pair(item.sortingKey, -item.distance); });
    for (const Item& item : blended)
    {
        NMaterial::Surface surface = item.material->GetSurface();
        // The list was chosen by the effective blending, so state and shader have to go by the
        // same value rather than the surface's own.
        surface.blending = item.material->GetEffectiveBlending();
        Submit(*item.polygons, surface, *item.transform, item.material, item.joints);
    }
}

void RenderSystem::DrawParticles(const Scene& scene, const Camera& camera)
{
    // The quads of every effect, gathered first and drawn by texture: the smoke of fourteen vehicles is one call, not
    // one for each change between smoke and dust. Within one texture they keep their order; the blended come before
    // the additive, which are the same in any order.
    struct Gathered
    {
        Texture* texture;
        Blending blending;
        ParticleQuad quad;
    };
    Vector<Gathered> quads;
    scene.ForEachComponent<ParticleEffectComponent>([&](ParticleEffectComponent& component) {
        if (component.IsHidden())
        {
            return;
        }
        component.GetEffect().ForEachQuad(
            camera.GetPose().right, camera.GetPose().up, [&](const ParticleLayer& layer, const ParticleQuad& quad) {
                quads.push_back(
                    {layer.sprite->GetTexture(), layer.additive ? Blending::Additive : Blending::Alpha, quad});
            });
    });
    // The stable sort keeps the order in which quads of one texture and blending were gathered.
    // Textures go by address: their order means nothing, only that equal ones end up together.
    std::ranges::stable_sort(quads, {}, [](const Gathered& gathered) {
        return std::pair(gathered.blending == Blending::Additive, gathered.texture);
    });

    NMaterial::Surface surface;
    surface.lit = false;
    Vector<PolygonGroup::Vertex> vertices;
    Vector<uint16> indices;
    const auto flush = [&] {
        if (!indices.empty())
        {
            // The exchange hands the lists over and leaves empty ones for the next group, so its
            // numbering starts at 0 again.
            particleQuads->SetData(std::exchange(vertices, {}), std::exchange(indices, {}));
            Submit(*particleQuads, surface, Matrix4::Identity, nullptr);
        }
    };
    for (const Gathered& gathered : quads)
    {
        // A change of texture or blending starts a new call, and so does a group that would grow
        // too large for its 16-bit indices.
        if (surface.albedo.Get() != gathered.texture || surface.blending != gathered.blending ||
            vertices.size() + gathered.quad.corners.size() > PolygonGroup::kMaxVertices)
        {
            flush();
            surface.albedo = gathered.texture;
            surface.blending = gathered.blending;
        }
        // Indices before corners, while the size still is the number of this quad's first vertex:
        // after 8 vertices, corner 2 becomes 10.
        for (const int corner : ParticleQuad::kTriangles)
        {
            indices.push_back(static_cast<uint16>(vertices.size() + corner));
        }
        for (const ParticleQuad::Corner& corner : gathered.quad.corners)
        {
            vertices.push_back({corner.position, {}, ToBytes(gathered.quad.color), corner.texCoord});
        }
    }
    flush();
}

void RenderSystem::DrawShadows()
{
    if (volumes.empty())
    {
        return;
    }
    Shader* volumeShader = GetShadowShader(false);
    Shader* rectangleShader = GetShadowShader(true);
    // Both programs or none: without the rectangle the counts would be made but neither shown nor
    // set back to zero.
    if (volumeShader == nullptr || rectangleShader == nullptr)
    {
        return;
    }

    // A volume counts where the surface seen lies inside it: for most, by the faces in front of that surface, up for
    // those that face the eye and down for the others, which needs no far end; for a volume that the eye or the near
    // plane may be in, by the faces behind it, the other way round. Both give the same count, so each volume takes
    // the way that holds for it.
    // The eye can be inside a volume only where the shape may stand between it and the light, the near plane's
    // corners allowed for.
    const Vector3 towardsLight = environment.keyDirection.Normalized() * kShadowReach;
    // The near plane's corners are further from the eye than its middle, so the box grows by twice
    // the distance on each side: by 1 when the near plane is at 0.5.
    const Vector3 margin(2.0f * nearPlane, 2.0f * nearPlane, 2.0f * nearPlane);
    const auto aroundEye = [&](const Item& item) {
        const AABBox3 box = item.polygons->GetBoundingBox().GetTransformedBox(*item.transform);
        return SegmentMeetsBox(eye, towardsLight, {box.min - margin, box.max + margin});
    };

    DrawCall call;
    call.shader = volumeShader;
    // No world matrix is set, since MergeVolumes puts the vertices into world space.
    call.shader->SetUniform("viewProjection", viewProjection);
    call.shader->SetUniform("lightDirection", environment.keyDirection.Normalized());
    call.shader->SetUniform("reach", kShadowReach);
    RenderStateData& state = call.state;
    // Neither colour nor depth is written and nothing is culled. Only the stencil may change here,
    // and both front and back faces have to be counted.
    state.state = RenderStateData::STATE_DEPTH_TEST | RenderStateData::STATE_STENCIL_TEST;
    state.depthFunc = CMP_LESS;
    state.stencilFunc = CMP_ALWAYS;
    state.stencilMask = kShadowStencilBits;
    state.stencilTwoSided = true;

    std::size_t groupCount = 0;
    // The count of groups runs on through both rounds: if the first fills two, the second starts
    // at the third and draws from there.
    for (const bool behind : {false, true})
    {
        const std::size_t first = groupCount;
        MergeVolumes([&](const Item& item) { return aroundEye(item) == behind; }, groupCount);
        // In the first round faces that pass the depth test count, in the second those that fail
        // it. The counting wraps because faces come in no fixed order: a back face drawn first
        // takes 0 down to the highest value, and its front face brings it back to 0. Clamped at 0,
        // the pair would end at 1 and leave a false shadow.
        state.stencilPass = behind ? STENCILOP_KEEP : STENCILOP_INCR_WRAP;
        state.stencilBackPass = behind ? STENCILOP_KEEP : STENCILOP_DECR_WRAP;
        state.stencilDepthFail = behind ? STENCILOP_DECR_WRAP : STENCILOP_KEEP;
        state.stencilBackDepthFail = behind ? STENCILOP_INCR_WRAP : STENCILOP_KEEP;
        for (std::size_t group = first; group < groupCount; ++group)
        {
            shadowVolumes[group]->Bind(call);
            Gpu::Instance()->Draw(call);
        }
    }
    shadowVolumes.resize(groupCount);

    if (!shadowRectangle)
    {
        // The corners run from -1 to 1, the whole width and height of clip space, so no matrix is
        // needed. It is made once and kept.
        shadowRectangle = MakeRef<PolygonGroup>();
        Vector<PolygonGroup::Vertex> corners(4);
        corners[0].position = {-1.0f, -1.0f, 0.0f};
        corners[1].position = {1.0f, -1.0f, 0.0f};
        corners[2].position = {1.0f, 1.0f, 0.0f};
        corners[3].position = {-1.0f, 1.0f, 0.0f};
        shadowRectangle->SetData(std::move(corners), {0, 1, 2, 0, 2, 3});
    }
    DrawCall rectangle;
    rectangle.shader = rectangleShader;
    rectangle.shader->SetUniform("shadowColor",
                                 Vector4(shadowRectColor.r, shadowRectColor.g, shadowRectColor.b, shadowRectColor.a));
    RenderStateData& cover = rectangle.state;
    cover.state =
        RenderStateData::STATE_COLORMASK_ALL | RenderStateData::STATE_BLEND | RenderStateData::STATE_STENCIL_TEST;
    // Source times destination plus nothing: a shadow colour of 0.6 over a pixel of 0.5 leaves
    // 0.3. In other modes the default factors stay.
    if (shadowBlendMode == ShadowPassBlendMode::Multiply)
    {
        cover.sourceFactor = BLEND_DST_COLOR;
        cover.destFactor = BLEND_ZERO;
    }
    // Only where the count is not zero, which it then becomes for whatever draws next.
    cover.stencilFunc = CMP_NOTEQUAL;
    cover.stencilRef = 0;
    cover.stencilMask = kShadowStencilBits;
    cover.stencilPass = STENCILOP_ZERO;
    shadowRectangle->Bind(rectangle);
    Gpu::Instance()->Draw(rectangle);
}

void RenderSystem::MergeVolumes(const std::function<bool(const Item&)>& wanted, std::size_t& groupCount)
{
    // In world space, bent by their skeletons where they have one, so that all of them take a call or two rather
    // than one each.
    Vector<PolygonGroup::Vertex> vertices;
    Vector<uint16> indices;
    const auto flush = [&] {
        if (indices.empty())
        {
            return;
        }
        if (groupCount == shadowVolumes.size())
        {
            shadowVolumes.push_back(MakeRef<PolygonGroup>());
        }
        shadowVolumes[groupCount++]->SetData(std::exchange(vertices, {}), std::exchange(indices, {}));
    };
    Vector<Matrix4> placed;
    for (const Item& item : volumes)
    {
        const Vector<PolygonGroup::Vertex>& source = item.polygons->GetVertices();
        if (!wanted(item) || source.size() > PolygonGroup::kMaxVertices)
        {
            continue;
        }
        // Sent before the shape rather than in its midst, so that its indices all point into one
        // group.
        if (vertices.size() + source.size() > PolygonGroup::kMaxVertices)
        {
            flush();
        }
        placed.clear();
        if (item.joints != nullptr)
        {
            // Worked out once a shape, not once a vertex. The joint comes first: it bends the mesh
            // in its own space, and the entity's transform then puts it into the world.
            for (const Matrix4& joint : *item.joints)
            {
                placed.push_back(joint * *item.transform);
            }
        }
        const Vector<uint8>& vertexJoints = item.polygons->GetJoints();
        const auto first = static_cast<uint16>(vertices.size());
        for (std::size_t index = 0; index < source.size(); ++index)
        {
            // A vertex without a joint of its own follows joint 0. Where that joint has no matrix,
            // as in a shape without a skeleton, the entity's transform places the vertex.
            const std::size_t joint = index < vertexJoints.size() ? vertexJoints[index] : 0;
            const Matrix4& matrix = joint < placed.size() ? placed[joint] : *item.transform;
            PolygonGroup::Vertex vertex = source[index];
            vertex.position = matrix.TransformPoint(vertex.position);
            vertex.normal = matrix.TransformDirection(vertex.normal);
            vertices.push_back(vertex);
        }
        for (const uint16 index : item.polygons->GetIndices())
        {
            indices.push_back(static_cast<uint16>(first + index));
        }
    }
    flush();
}

Shader* RenderSystem::GetShadowShader(bool rectangle)
{
    return GetShaderPair(shadowShaders, "~res:/Shaders/Shadow", "RECTANGLE", rectangle);
}

void RenderSystem::DrawOutlines()
{
    static const FastName scaleName("silhouetteScale");
    static const FastName colorName("silhouetteColor");
    static const FastName exponentName("silhouetteExponent");
    constexpr uint8 kOutlinedMark = 64;
    for (const Item& item : outlines)
    {
        DrawCall call;
        call.shader = GetOutlineShader(item.joints != nullptr);
        if (call.shader == nullptr)
        {
            continue;
        }
        // A property that the material lacks takes the value given by the caller: scale 2, white,
        // exponent 0.6.
        const auto property = [&](const FastName& name, const Vector4& absent) {
            const Vector4* value = item.material->GetPropertyValue(name);
            return value != nullptr ? *value : absent;
        };
        call.shader->SetUniform("world", *item.transform);
        call.shader->SetUniform("viewProjection", viewProjection);
        call.shader->SetUniform("eye", eye);
        SetJoints(*call.shader, item.joints);
        call.shader->SetUniform("silhouetteScale", property(scaleName, Vector4(2.0f, 0, 0, 0)).x);
        call.shader->SetUniform("silhouetteColor", property(colorName, Vector4(1.0f, 1.0f, 1.0f, 1.0f)));
        call.shader->SetUniform("silhouetteExponent", property(exponentName, Vector4(0.6f, 0, 0, 0)).x);

        RenderStateData& state = call.state = StateFor(Blending::Alpha);
        // Without a depth test the outline also shows through what stands in front of it; apart
        // from culling, only the stencil keeps parts of it back.
        state.state &= ~(RenderStateData::STATE_DEPTH_TEST | RenderStateData::STATE_DEPTH_WRITE);
        state.state |= RenderStateData::STATE_STENCIL_TEST | RenderStateData::STATE_CULL;
        // Drawn only where the mark's bit is not set. Both sides are masked: a stencil of 65 gives
        // 64 and is left out, a stencil of 1 gives 0 and is drawn.
        state.stencilFunc = CMP_NOTEQUAL;
        state.stencilRef = kOutlinedMark;
        state.stencilMask = kOutlinedMark;
        item.polygons->Bind(call);
        Gpu::Instance()->Draw(call);
    }
}

void RenderSystem::SetJoints(Shader& shader, const Vector<Matrix4>* joints)
{
    if (joints != nullptr && !joints->empty())
    {
        constexpr std::size_t kJointFloats = sizeof(Matrix4) / sizeof(float);
        shader.SetUniformFloats(shader.FindUniformIndexByName("joints"),
                                {reinterpret_cast<const float*>(joints->data()), joints->size() * kJointFloats});
    }
}

void RenderSystem::Submit(PolygonGroup& polygons, const NMaterial::Surface& surface, const Matrix4& transform,
                          const NMaterial* material, const Vector<Matrix4>* joints)
{
    DrawCall call;
    call.shader = GetShader(surface, joints != nullptr);
    if (call.shader == nullptr)
    {
        return;
    }
    call.shader->SetUniform("world", transform);
    if (joints != nullptr && !joints->empty())
    {
        constexpr std::size_t kJointFloats = sizeof(Matrix4) / sizeof(float);
        call.shader->SetUniformFloats(call.shader->FindUniformIndexByName("joints"),
                                      {reinterpret_cast<const float*>(joints->data()), joints->size() * kJointFloats});
    }
    call.shader->SetUniform("viewProjection", viewProjection);
    call.shader->SetUniform("eye", eye);
    // A material that switches vertex fog off is drawn as if the air were clear.
    static const FastName vertexFog(NMaterial::FLAG_VERTEXFOG);
    const bool fogged = material == nullptr || !material->IsFlagSwitchedOff(vertexFog);
    call.shader->SetUniform("fog", Vector4(environment.fogColor, fogged ? environment.fogDensity : 0.0f));
    if (surface.lit)
    {
        call.shader->SetUniform("keyDirection", environment.keyDirection);
        call.shader->SetUniform("keyColor", environment.keyColor);
        call.shader->SetUniform("skyColor", environment.skyColor);
        call.shader->SetUniform("groundColor", environment.groundColor);
    }
    call.state = StateFor(surface.blending);
    // These defaults change nothing. They are sent further down in any case, because the program
    // is shared and would otherwise keep the values of the batch drawn before.
    Vector4 flatColor(1.0f, 1.0f, 1.0f, 1.0f);
    Vector2 textureShift;
    float cutDistance = 0.0f;
    if (material != nullptr)
    {
        static const FastName flatColorFlag(NMaterial::FLAG_FLATCOLOR);
        static const FastName flatColorName(NMaterial::PARAM_FLAT_COLOR);
        static const FastName cutLeafFlag("CUT_LEAF");
        static const FastName cutDistanceName("cutDistance");
        const Vector4* color = material->GetPropertyValue(flatColorName);
        // The value alone is not enough: the flag has to be in effect too, so a colour left in a
        // material whose flag is off is ignored. The shift and the cut below follow the same rule.
        if (material->IsFlagEffective(flatColorFlag) && color != nullptr)
        {
            flatColor = *color;
        }
        static const FastName textureShiftFlag(NMaterial::FLAG_TEXTURESHIFT);
        static const FastName textureShiftName(NMaterial::PARAM_TEXTURE0_SHIFT);
        const Vector4* shift = material->GetPropertyValue(textureShiftName);
        if (material->IsFlagEffective(textureShiftFlag) && shift != nullptr)
        {
            textureShift = Vector2(shift->x, shift->y);
        }
        const Vector4* cut = material->GetPropertyValue(cutDistanceName);
        if (material->IsFlagEffective(cutLeafFlag) && cut != nullptr)
        {
            cutDistance = cut->x;
        }
        if (!material->IsStateFlagOn(NMaterial::kStateCull))
        {
            call.state.state &= ~RenderStateData::STATE_CULL;
        }
        if (material->IsStateFlagOn(NMaterial::kStateStencilTest))
        {
            const NMaterial::Stencil& stencil = material->GetStencil();
            // Numbers outside the range go to the nearest end before the cast: an operation of 5
            // becomes 2, and one of -1 becomes 0.
            const auto operation = [](int value) { return static_cast<eStencilOp>(std::clamp(value, 0, 2)); };
            call.state.state |= RenderStateData::STATE_STENCIL_TEST;
            call.state.stencilFunc = static_cast<eCmpFunc>(std::clamp(stencil.frontFunction, 0, 7));
            call.state.stencilRef = stencil.reference;
            call.state.stencilMask = stencil.mask;
            call.state.stencilFail = operation(stencil.operations[0]);
            call.state.stencilDepthFail = operation(stencil.operations[1]);
            call.state.stencilPass = operation(stencil.operations[2]);
        }
    }
    call.shader->SetUniform("flatColor", flatColor);
    call.shader->SetUniform("textureShift", textureShift);
    call.shader->SetUniform("cutDistance", cutDistance);
    call.textures[0] = surface.albedo.Get();
    if (surface.detail && surface.albedo)
    {
        call.textures[1] = surface.detail.Get();
        call.shader->SetUniform("detailScale", surface.detailScale);
    }
    polygons.Bind(call);
    Gpu::Instance()->Draw(call);
}

Shader* RenderSystem::GetOutlineShader(bool skinned)
{
    return GetShaderPair(outlineShaders, "~res:/Shaders/Silhouette", "SKINNED", skinned);
}

Shader* RenderSystem::GetShader(const NMaterial::Surface& surface, bool skinned)
{
    const bool lit = surface.lit && RenderManager::IsOptionEnabled(RenderOptions::LIGHTING_ENABLE);
    const auto quality = QualitySettingsSystem::Instance()->GetMaterialLevel(surface.qualityGroup);
    // Each row ties a bit of the variant number to the define that compiles the feature in. A new
    // feature needs a bit of its own, and room in the shader table for the numbers it adds.
    const struct
    {
        Variant flag;
        const char* define;
        bool wanted;
    } features[] = {
        {kTextured, "TEXTURED", surface.albedo && RenderManager::IsOptionEnabled(RenderOptions::TEXTURES_ENABLE)},
        {kLit, "LIT", lit},
        {kSheen, "SHEEN", lit && quality != QualitySettingsSystem::Level::Low && !IsMatte(surface.qualityGroup)},
        {kAdditive, "ADDITIVE", surface.blending == Blending::Additive},
        {kSkinned, "SKINNED", skinned},
        {kDetailed, "DETAIL",
         surface.albedo && surface.detail && RenderManager::IsOptionEnabled(RenderOptions::TEXTURES_ENABLE) &&
             quality != QualitySettingsSystem::Level::Low},
    };

    unsigned variant = 0;
    for (const auto& feature : features)
    {
        // The bits add up to the place in the table: a surface with texture and light alone gives
        // kTextured | kLit.
        variant |= feature.wanted ? feature.flag : 0;
    }
    // The variant is worked out for each draw, so a changed option or quality level just leads to
    // another place in the table, and a program is fetched when it is first wanted.
    if (!shaders[variant])
    {
        Vector<String> defines;
        for (const auto& feature : features)
        {
            if (feature.wanted)
            {
                defines.emplace_back(feature.define);
            }
        }
        shaders[variant] = ShaderCache::Instance()->Get("~res:/Shaders/Scene", defines);
    }
    return shaders[variant].Get();
}
} // namespace Pelma
