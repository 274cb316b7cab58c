/*
 * Makes trees and bushes near the camera translucent and cuts the leaves the camera is about to
 * enter. `EnableTrees` gathers them from the scene and starts them all as close ones. `Update`
 * then works through the close trees each frame and looks at the far ones every two seconds; the
 * two lists hold indices into `trees` and pass them to each other as the camera moves. A tree's
 * marks remember which render state its materials are in, so that blending, layer and the cut flag
 * are switched on a change and not each frame.
 */
#include "Classes/Battle/Ground/TreeFading.h"

#include "Classes/Battle/Ground/CollisionTypes.h"
#include "Classes/Options/GameOptions.h"
#include "Classes/Options/Store/OptionNames.h"
#include "Engine/Core/Data/KeyedArchive.h"
#include "Engine/Scene/Camera.h"
#include "Engine/Scene/Entity.h"
#include "Engine/Scene/Geometry/NMaterial.h"
#include "Engine/Scene/Geometry/PolygonGroup.h"
#include "Engine/Scene/Geometry/RenderObject.h"

#include <algorithm>
#include <cmath>
#include <cstring>

using Pelma::FastName;
using Pelma::Vector3;
using Pelma::Vector4;

namespace
{
const FastName& ForwardPass()
{
    static const FastName name(Pelma::NMaterial::kForwardPass);
    return name;
}

/// 1 / sqrt(x), by the bit trick and one step of Newton's method.
float FastInverseSquareRoot(float x)
{
    int32_t bits = 0;
    // Copying the bytes reads the float's bits without breaking the aliasing rules, which a
    // pointer cast would.
    std::memcpy(&bits, &x, sizeof(bits));
    bits = 0x5F3759DF - (bits >> 1);
    float y = 0.0f;
    std::memcpy(&y, &bits, sizeof(y));
    // The single step leaves an error under 0.2 percent, enough for a fade: for 4 it gives about
    // 0.499 instead of 0.5.
    return y * (1.5f - 0.5f * x * y * y);
}

void SetCutLeaf(TreeInfo& tree, bool on)
{
    static const FastName cutLeaf("CUT_LEAF");
    for (Pelma::NMaterial* material : tree.fading)
    {
        material->SetFlag(cutLeaf, on);
    }
}
} // namespace

void TreeInfo::FindCenter()
{
    // Leaves are told by the name of the parent material. The first such group stands for the
    // whole crown: its box gives the centre and size used for the distances, its vertices the
    // points used for the cut.
    for (std::size_t i = 0; i < fading.size(); ++i)
    {
        const Pelma::NMaterial* parent = fading[i]->GetParent();
        if (parent != nullptr && std::strstr(parent->GetName().c_str(), "leaf") != nullptr)
        {
            const Pelma::AABBox3& box = fadingGroups[i]->GetBoundingBox();
            leafCenter = box.GetCenter();
            leafSize = box.max - box.min;
            BatchLeaves(*fadingGroups[i]);
            return;
        }
    }
}

void TreeInfo::BatchLeaves(const Pelma::PolygonGroup& group)
{
    leafPoints.clear();
    for (const Pelma::PolygonGroup::Vertex& vertex : group.GetVertices())
    {
        // Each position is kept once, because a cut tree transforms all its points every frame.
        // The search is quadratic in the number of vertices, but runs only while trees are being
        // collected.
        if (std::ranges::find(leafPoints, vertex.position) == leafPoints.end())
        {
            leafPoints.push_back(vertex.position);
        }
    }
}

void TreeFading::EnableTrees(Pelma::Entity* entity)
{
    Collect(entity);
    closeTrees.clear();
    farTrees.clear();
    // Starting all trees as close lets the first update sort out those beyond 60 m, instead of
    // leaving near ones waiting for the far timer.
    for (int i = 0; i < static_cast<int>(trees.size()); ++i)
    {
        closeTrees.push_back(i);
    }
    farTimer = 2.0f;
}

void TreeFading::Collect(Pelma::Entity* entity)
{
    for (const Pelma::RefPtr<Pelma::Entity>& child : entity->GetChildren())
    {
        const Pelma::KeyedArchive* properties = child->GetCustomProperties();
        const int type = properties != nullptr && properties->IsKeyExists(kCollisionTypeKey)
                             ? properties->GetInt32(kCollisionTypeKey)
                             : CollisionType::None;
        if (type == CollisionType::Tree || type == CollisionType::TreeToo || type == CollisionType::Bush)
        {
            TreeInfo tree;
            tree.entity = child.Get();
            if (const Pelma::RenderObject* object = child->GetRenderObject())
            {
                // Leaves out the coarsest level of detail, unless it is the only one: a highest
                // index of 3 takes levels 0 to 2, a highest index of 0 still takes level 0.
                const int below = std::max(object->GetMaxLodIndex(), 1);
                for (const Pelma::RenderBatch& batch : object->GetRenderBatches())
                {
                    if (batch.lodIndex < below)
                    {
                        PrepareTreeMaterial(*batch.material);
                        // `fading` and `fadingGroups` grow together, since `FindCenter` uses one
                        // index for both.
                        tree.fading.push_back(batch.material.Get());
                        tree.fadingGroups.push_back(batch.polygons.Get());
                    }
                }
            }
            tree.FindCenter();
            trees.push_back(std::move(tree));
        }
        // Children are searched whatever the parent's type, so trees may sit at any depth.
        Collect(child.Get());
    }
}

void TreeFading::PrepareTreeMaterial(Pelma::NMaterial& material)
{
    static const FastName flatColor(Pelma::NMaterial::FLAG_FLATCOLOR);
    static const FastName flatColorValue(Pelma::NMaterial::PARAM_FLAT_COLOR);
    material.SetBlendFactors(ForwardPass(), 5, 6); // the source's alpha, and one minus it
    // The fade is written into the flat colour's alpha, so the material needs one. White leaves
    // the look unchanged, and a colour already in effect is kept.
    if (!material.IsFlagEffective(flatColor))
    {
        material.SetFlag(flatColor, true);
        material.SetPropertyValue(flatColorValue, Vector4(1, 1, 1, 1));
    }
    const Pelma::NMaterial* parent = material.GetParent();
    const bool trunk = parent != nullptr && std::strstr(parent->GetName().c_str(), "trunk") != nullptr;
    // Only trunks drop their back faces; leaves are drawn from both sides.
    material.SetStateFlag(ForwardPass(), Pelma::NMaterial::kStateCull, trunk);
}

void TreeFading::ReadSettings()
{
    // Without the options the settings in force stay as they are.
    if (GameOptions::Instance() == nullptr)
    {
        return;
    }
    SetSettings({GameOptions::GetOptionValue<float>(TREES_FADE_GROUP, TREES_FADE_MIN_ALPHA),
                 GameOptions::GetOptionValue<float>(TREES_FADE_GROUP, TREES_FADE_MIN_ALPHA_ARCADE),
                 GameOptions::GetOptionValue<float>(TREES_FADE_GROUP, TREES_FADE_MIN_DISTANCE),
                 GameOptions::GetOptionValue<float>(TREES_FADE_GROUP, TREES_FADE_MAX_DISTANCE)});
}

void TreeFading::SetSettings(const Settings& newSettings)
{
    settings = newSettings;
    minDistanceSquared = settings.minDistance * settings.minDistance;
    maxDistanceSquared = settings.maxDistance * settings.maxDistance;
    span = settings.maxDistance - settings.minDistance;
    // `span` divides in the fade formula, so equal distances must not leave it at zero.
    if (span == 0.0f)
    {
        span = 1.0f;
    }
}

void TreeFading::Update(float timeElapsed, const Pelma::Camera& camera, bool sniper)
{
    // Runs before the far pass, so a tree brought back by the timer gets its first fade in the
    // next frame.
    UpdateCloseTrees(camera, sniper);
    farTimer -= timeElapsed;
    if (farTimer <= 0.0f)
    {
        UpdateFarTrees(camera.GetPose().position);
        farTimer = 2.0f;
    }
}

float TreeFading::GetAlpha(const TreeInfo& tree)
{
    static const FastName flatColorValue(Pelma::NMaterial::PARAM_FLAT_COLOR);
    // All of a tree's materials are given the same alpha, so the first one answers for the tree;
    // without a material or a colour it counts as opaque.
    const Vector4* colour = tree.fading.empty() ? nullptr : tree.fading.front()->GetPropertyValue(flatColorValue);
    return colour != nullptr ? colour->w : 1.0f;
}

void TreeFading::UpdateCloseTrees(const Pelma::Camera& camera, bool sniper)
{
    static const FastName flatColorValue(Pelma::NMaterial::PARAM_FLAT_COLOR);
    static const FastName cutDistanceName("cutDistance");
    static const FastName alphaTest(Pelma::NMaterial::kAlphaTestLayer);
    static const FastName translucent(Pelma::NMaterial::kTranslucentLayer);
    const Vector3& eye = camera.GetPose().position;
    const Vector3& view = camera.GetPose().forward;
    const Pelma::Frustum frustum = camera.GetFrustum();
    const float zoom = camera.GetZoomFactor();
    const float minAlpha = sniper ? settings.minAlpha : settings.minAlphaArcade;

    // The trees that stay are gathered apart, because `closeTrees` must not change while it is
    // being walked.
    std::vector<int> stillClose;
    for (const int index : closeTrees)
    {
        TreeInfo& tree = trees[index];
        const Pelma::Matrix4& world = tree.entity->GetWorldTransform();
        const float squared = (world.TransformPoint(tree.leafCenter) - eye).SquareLength();
        // Leaves the close list beyond 60 m, while `UpdateFarTrees` takes a tree back only within
        // 40 m. The gap keeps a tree at the border from changing lists again and again.
        if (squared > 3600.0f)
        {
            farTrees.push_back(index);
            continue;
        }
        stillClose.push_back(index);
        if ((tree.marks & TreeInfo::FADING) != 0 && squared > maxDistanceSquared)
        {
            // Read before the marks are cleared, as it decides whether the leaves must be
            // restored.
            const bool wasCut = (tree.marks & TreeInfo::CUT) != 0;
            tree.marks = 0;
            for (Pelma::NMaterial* material : tree.fading)
            {
                material->SetStateFlag(ForwardPass(), Pelma::NMaterial::kStateBlend, false);
                material->SetRenderLayer(alphaTest);
            }
            if (wasCut)
            {
                SetCutLeaf(tree, false);
            }
            continue;
        }
        if ((tree.marks & TreeInfo::FADING) == 0)
        {
            if (squared > maxDistanceSquared)
            {
                continue;
            }
            // On entering the fade range the materials move to the translucent layer with blending
            // on, without which the alpha written below would not show as transparency.
            tree.marks |= TreeInfo::FADING;
            for (Pelma::NMaterial* material : tree.fading)
            {
                material->SetStateFlag(ForwardPass(), Pelma::NMaterial::kStateBlend, true);
                material->SetRenderLayer(translucent);
            }
        }

        // Cut the leaves when the camera is within a fifth of the leaves' extent along the view.
        Pelma::Matrix4 inverse;
        // `leafSize` is measured in the tree's own space, so the view direction is taken there
        // too. If the transform has no inverse, the world direction has to do.
        Vector3 local = view;
        if (world.GetInverse(inverse))
        {
            local = inverse.TransformDirection(view);
        }
        const float extent = std::fabs(local.x) * tree.leafSize.x + std::fabs(local.y) * tree.leafSize.y +
                             std::fabs(local.z) * tree.leafSize.z;
        // Leaves reaching 10 m along the view, at a scale of 1, are cut within 2 m; a zoom of 2
        // halves that to 1 m. A zoom of zero or less counts as 1.
        const float threshold = 0.2f * extent * world.GetAxis(0).Length() / (zoom > 0.0f ? zoom : 1.0f);
        const float thresholdSquared = threshold * threshold;
        if ((tree.marks & TreeInfo::CUT) != 0 && squared > thresholdSquared)
        {
            tree.marks = 0;
            SetCutLeaf(tree, false);
        }
        else if ((tree.marks & TreeInfo::CUT) == 0 && squared < thresholdSquared)
        {
            tree.marks |= TreeInfo::CUT;
            SetCutLeaf(tree, true);
        }

        // Rises in a straight line from the near distance to the far one, but not below the
        // minimum. With distances 4 and 12 and a minimum of 0.2, a tree at 8 m gets 4 / 8 = 0.5,
        // while one at 5 m would get 0.125 and is held at 0.2.
        const float alpha =
            squared < minDistanceSquared
                ? minAlpha
                : std::min(1.0f,
                           std::max(minAlpha, (1.0f / FastInverseSquareRoot(squared) - settings.minDistance) / span));
        float cutDistance = 0.0f;
        const bool cut = (tree.marks & TreeInfo::CUT) != 0;
        if (cut)
        {
            // Gathers the squared distances of the leaf points in view; the root is taken once,
            // for the point chosen.
            scratch.clear();
            for (const Vector3& point : tree.leafPoints)
            {
                const Vector3 placed = world.TransformPoint(point);
                if (frustum.IsPointInside(placed, 0.01f))
                {
                    scratch.push_back((placed - eye).SquareLength());
                }
            }
            // Drops the two nearest points, so that one or two stray leaves do not set the
            // distance, but at least one point is left. Points at 1, 2, 3 and 5 m give 3.001;
            // points at 1 and 2 m give 2.001.
            for (int twice = 0; twice < 2 && scratch.size() >= 2; ++twice)
            {
                const auto smallest = std::ranges::min_element(scratch);
                *smallest = scratch.back();
                // The last entry has taken the smallest one's place, so removing the end is
                // enough; the order does not matter here.
                scratch.pop_back();
            }
            // With no leaf in sight, as though the nearest lay a kilometre away.
            cutDistance = std::sqrt(scratch.empty() ? 1000000.0f : *std::ranges::min_element(scratch)) + 0.001f;
        }
        for (Pelma::NMaterial* material : tree.fading)
        {
            // Only the alpha is replaced, so a material keeps its own tint.
            const Vector4* colour = material->GetPropertyValue(flatColorValue);
            const Vector4 base = colour != nullptr ? *colour : Vector4(1, 1, 1, 1);
            material->SetPropertyValue(flatColorValue, Vector4(base.x, base.y, base.z, alpha));
            if (cut)
            {
                material->SetPropertyValue(cutDistanceName, cutDistance);
            }
        }
    }
    closeTrees = std::move(stillClose);
}

void TreeFading::UpdateFarTrees(const Vector3& cameraPosition)
{
    std::vector<int> stillFar;
    for (const int index : farTrees)
    {
        // Measures from the entity's origin, not the leaves' centre as the close pass does, which
        // spares a point transform per far tree.
        const Vector3 origin = trees[index].entity->GetWorldTransform().GetTranslationVector();
        if ((origin - cameraPosition).SquareLength() < 1600.0f)
        {
            closeTrees.push_back(index);
        }
        else
        {
            stillFar.push_back(index);
        }
    }
    farTrees = std::move(stillFar);
}
