#include "Engine/Scene/Drawing/RenderSystem.h"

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
#include <tuple>

namespace Pelma
{
namespace
{
using Blending = NMaterial::Blending;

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

std::array<uint8, 4> ToBytes(const Color& color)
{
    const auto byte = [](float channel) { return static_cast<uint8>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}
} // namespace

void RenderSystem::Draw(const Scene& scene, const Camera& camera)
{
    environment = {};
    scene.ForEachComponent<EnvironmentComponent>([&](const auto& component) { environment = component.environment; });
    if (!RenderManager::IsOptionEnabled(RenderOptions::FOG_ENABLE))
    {
        environment.fogDensity = 0.0f;
    }
    viewProjection = camera.GetViewProjMatrix();
    eye = camera.GetPose().position;

    const Vector3& space = environment.fogColor;
    Gpu::Instance()->Clear(scene.GetClearBuffers(), Color(space.x, space.y, space.z));
    CollectVisible(scene);
    if (RenderManager::IsOptionEnabled(RenderOptions::OPAQUE_DRAW))
    {
        DrawOpaque();
    }
    if (RenderManager::IsOptionEnabled(RenderOptions::TRANSPARENT_DRAW))
    {
        DrawBlended();
    }
    if (RenderManager::IsOptionEnabled(RenderOptions::PARTICLES_DRAW))
    {
        DrawParticles(scene, camera);
    }
    DrawOutlines();
    merger.EndFrame();
}

void RenderSystem::CollectVisible(const Scene& scene)
{
    const Frustum frustum(viewProjection);
    const bool culls = RenderManager::IsOptionEnabled(RenderOptions::FRUSTUM_CULLING);
    opaque.clear();
    blended.clear();
    outlines.clear();
    static const FastName outline(NMaterialName::SILHOUETTE);
    static const FastName volume(NMaterialName::SHADOW_VOLUME);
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
                continue;
            }
            const AABBox3 box = batch.polygons->GetBoundingBox().GetTransformedBox(transform);
            if (!culls || frustum.Touches(box))
            {
                Vector<Item>& items = kind == outline                                              ? outlines
                                      : batch.material->GetEffectiveBlending() == Blending::Opaque ? opaque
                                                                                                   : blended;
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
                Submit(*item->polygons, material.GetSurface(), *item->transform, item->material, item->joints);
                continue;
            }
            parts.push_back({item->polygons, item->polygons->GetRevision(), *item->transform});
        }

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
    std::ranges::sort(blended, {}, [](const Item& item) { return std::pair(item.sortingKey, -item.distance); });
    for (const Item& item : blended)
    {
        NMaterial::Surface surface = item.material->GetSurface();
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
            particleQuads->SetData(std::exchange(vertices, {}), std::exchange(indices, {}));
            Submit(*particleQuads, surface, Matrix4::Identity, nullptr);
        }
    };
    for (const Gathered& gathered : quads)
    {
        if (surface.albedo.Get() != gathered.texture || surface.blending != gathered.blending ||
            vertices.size() + gathered.quad.corners.size() > PolygonGroup::kMaxVertices)
        {
            flush();
            surface.albedo = gathered.texture;
            surface.blending = gathered.blending;
        }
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
        state.state &= ~(RenderStateData::STATE_DEPTH_TEST | RenderStateData::STATE_DEPTH_WRITE);
        state.state |= RenderStateData::STATE_STENCIL_TEST | RenderStateData::STATE_CULL;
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
    call.shader->SetUniform("fog", Vector4(environment.fogColor, environment.fogDensity));
    if (surface.lit)
    {
        call.shader->SetUniform("keyDirection", environment.keyDirection);
        call.shader->SetUniform("keyColor", environment.keyColor);
        call.shader->SetUniform("skyColor", environment.skyColor);
        call.shader->SetUniform("groundColor", environment.groundColor);
    }
    call.state = StateFor(surface.blending);
    Vector4 flatColor(1.0f, 1.0f, 1.0f, 1.0f);
    Vector2 textureShift;
    float cutDistance = 0.0f;
    if (material != nullptr)
    {
        static const FastName flatColorFlag(NMaterial::kFlagFlatColor);
        static const FastName flatColorName(NMaterial::kParamFlatColor);
        static const FastName cutLeafFlag("CUT_LEAF");
        static const FastName cutDistanceName("cutDistance");
        const Vector4* color = material->GetPropertyValue(flatColorName);
        if (material->IsFlagEffective(flatColorFlag) && color != nullptr)
        {
            flatColor = *color;
        }
        static const FastName textureShiftFlag(NMaterial::kFlagTextureShift);
        static const FastName textureShiftName(NMaterial::kParamTexture0Shift);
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
    polygons.Bind(call);
    Gpu::Instance()->Draw(call);
}

Shader* RenderSystem::GetOutlineShader(bool skinned)
{
    RefPtr<Shader>& shader = outlineShaders[skinned ? 1 : 0];
    if (!shader)
    {
        shader = ShaderCache::Instance()->Get("~res:/Shaders/Silhouette",
                                              skinned ? Vector<String>{"SKINNED"} : Vector<String>{});
    }
    return shader.Get();
}

Shader* RenderSystem::GetShader(const NMaterial::Surface& surface, bool skinned)
{
    const bool lit = surface.lit && RenderManager::IsOptionEnabled(RenderOptions::LIGHTING_ENABLE);
    const auto quality = QualitySettingsSystem::Instance()->GetMaterialLevel(surface.qualityGroup);
    const struct
    {
        Variant flag;
        const char* define;
        bool wanted;
    } features[] = {
        {kTextured, "TEXTURED", surface.albedo && RenderManager::IsOptionEnabled(RenderOptions::TEXTURES_ENABLE)},
        {kLit, "LIT", lit},
        {kSheen, "SHEEN", lit && quality != QualitySettingsSystem::Level::Low},
        {kAdditive, "ADDITIVE", surface.blending == Blending::Additive},
        {kSkinned, "SKINNED", skinned},
    };

    unsigned variant = 0;
    for (const auto& feature : features)
    {
        variant |= feature.wanted ? feature.flag : 0;
    }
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
