/*
 * Paints an armour node with an additive overlay that grows stronger where the player's shell is
 * less likely to get through. A controller swaps the node's meshes for its own copies at
 * construction, and Update then recomputes each vertex colour from the options, the two shots and
 * the camera. SetShowArmor animates `fade`, which reaches the screen only through the colours
 * Update writes, so Update has to keep running while a fade lasts. The controllers share one
 * material and one white texture, counted by their constructors and destructors.
 */
#include "Classes/Battle/Visuals/ArmorNode.h"

#include "Classes/Common/Items/Components/Gun.h"
#include "Classes/Common/Items/Components/Shell.h"
#include "Classes/Options/GameOptions.h"
#include "Classes/Options/Store/OptionNames.h"
#include "Engine/Core/Animation/AnimatedObject.h"
#include "Engine/Render/Gpu/RenderState.h"
#include "Engine/Render/Gpu/Texture.h"
#include "Engine/Render/Gpu/TextureInvalidater.h"
#include "Engine/Render/PixelRect.h"
#include "Engine/Scene/Camera.h"
#include "Engine/Scene/Entity.h"
#include "Engine/Scene/Geometry/NMaterial.h"
#include "Engine/Scene/Geometry/PolygonGroup.h"
#include "Engine/Scene/Geometry/RenderObject.h"

#include <algorithm>
#include <cmath>
#include <string>

using namespace Pelma;

namespace
{
constexpr int kBlankSize = 16;
constexpr float kNearlyZero = 0.0000001f;

float Clamp01(float value)
{
    // A NaN, from a degenerate normal or a shell without figures, leaves the vertex clear.
    return value > 0.0f ? std::min(value, 1.0f) : 0.0f;
}

std::uint8_t ToByte(float channel)
{
    // The clamp comes first because casting a float outside the byte range is undefined. The cast
    // drops the fraction: 0.55 gives 140.25 and so 140.
    return static_cast<std::uint8_t>(Clamp01(channel) * 255.0f);
}

/// Gives the blank texture its white pixels back when the GPU has lost them. Its image is kept in memory, white, so
/// marking it changed uploads them again.
class BlankTextureInvalidator final : public TextureInvalidater
{
public:
    void InvalidateTexture(Texture* texture) override { texture->MarkChanged(PixelRect{0, 0, kBlankSize, kBlankSize}); }
    void AddTexture(Texture*) override {}
    void RemoveTexture(Texture*) override {}
};

/// The additive material and the white texture that every armour node draws with, while one exists.
struct SharedArmorResources
{
    int users = 0;
    RefPtr<NMaterial> material;
    RefPtr<Texture> texture;
    std::unique_ptr<BlankTextureInvalidator> invalidator;

    void Retain()
    {
        // The count rises even when the resources exist, so each Retain needs exactly one Release.
        if (users++ > 0)
        {
            return;
        }
        const std::vector<std::uint8_t> white(std::size_t(kBlankSize * kBlankSize * 4), 255);
        texture = Texture::CreateFromData(FORMAT_RGBA8888, white, kBlankSize, kBlankSize);
        invalidator = std::make_unique<BlankTextureInvalidator>();
        texture->SetInvalidater(invalidator.get());
        NMaterial::Surface surface;
        surface.albedo = texture;
        surface.lit = false;
        surface.blending = NMaterial::Blending::Additive;
        material = MakeRef<NMaterial>(FastName("ArmorNode_material"), surface);
        // The source is scaled by its alpha and added to the picture, so a vertex with alpha 0
        // changes nothing.
        material->SetBlendFactors(FastName(NMaterial::kForwardPass), BLEND_SRC_ALPHA, BLEND_ONE);
        // The colouring says what the shell can do at any distance: fog must not fade it.
        material->SetFlag(FastName(NMaterial::FLAG_VERTEXFOG), false);
    }

    void Release()
    {
        if (--users > 0)
        {
            return;
        }
        // Detached before the invalidator is destroyed: the texture is reference-counted, and
        // another holder could keep it alive with a dangling pointer.
        texture->SetInvalidater(nullptr);
        material = nullptr;
        texture = nullptr;
        invalidator.reset();
    }
};

SharedArmorResources& Shared()
{
    static SharedArmorResources shared;
    return shared;
}

/// Without the options store, the shipped fade time.
float OptionFloat(const char* key, float fallback = 0.3f)
{
    return GameOptions::Instance() ? GameOptions::GetOptionValue<float>(ARMOR_VISUALIZATION_GROUP, key) : fallback;
}

void SetHiddenBelow(Entity* entity, bool hidden)
{
    if (RenderObject* object = entity->GetRenderObject())
    {
        object->SetHidden(hidden);
    }
    // Entities without a render object are still walked through, so that their children are
    // reached.
    for (const RefPtr<Entity>& child : entity->GetChildren())
    {
        SetHiddenBelow(child.Get(), hidden);
    }
}
} // namespace

ArmorNodeController::Tuning ArmorNodeController::Tuning::FromOptions()
{
    Tuning tuning;
    // Without the store the struct's own defaults stand, not OptionFloat's single fallback for
    // every channel.
    if (GameOptions::Instance() == nullptr)
    {
        return tuning;
    }
    tuning.color =
        Color(OptionFloat(ARMOR_RED), OptionFloat(ARMOR_GREEN), OptionFloat(ARMOR_BLUE), OptionFloat(ARMOR_ALPHA));
    tuning.highExplosiveColor =
        GameOptions::GetOptionValue<Color>(ARMOR_VISUALIZATION_GROUP, ARMOR_HE_NON_PIERCABLE_PARTS_COLOR);
    tuning.minPossibleDamageOffset = OptionFloat(ARMOR_MIN_POSSIBLE_DAMAGE_OFFSET);
    tuning.guaranteedDamageOffset = OptionFloat(ARMOR_GUARANTEED_DAMAGE_OFFSET);
    tuning.accurate = GameOptions::GetOptionValue<bool>(ARMOR_VISUALIZATION_GROUP, ARMOR_ACCURATE);
    tuning.enabled = GameOptions::GetOptionValue<bool>(ARMOR_VISUALIZATION_GROUP, ARMOR_ENABLED);
    return tuning;
}

float ArmorNodeController::PenetrationAt(const Shot& shot, float distance)
{
    const float near = shot.piercingPower.empty() ? 0.0f : shot.piercingPower[0];
    const float far = shot.piercingPower.size() > 1 ? shot.piercingPower[1] : near;
    // With 200 at 100 m and 160 at 500 m, 300 m gives 200 + 200 * -40 / 400 = 180. The line runs
    // on past 500 m, hence the floor at 0. A shot with one figure keeps it at every distance.
    const float penetration = distance <= 100.0f ? near : near + (distance - 100.0f) * (far - near) / 400.0f;
    return std::max(penetration, 0.0f);
}

bool ArmorNodeController::Round::From(const Shot& shot, const Shot& reference, float distance, Round& round)
{
    // On false `round` is left untouched, so the caller must not colour with it.
    if (shot.shell == nullptr || reference.shell == nullptr)
    {
        return false;
    }
    const Shell& shell = *shot.shell;
    round.highExplosive = shell.kind == Shell::HIGH_EXPLOSIVE;
    round.caliber = static_cast<float>(shell.caliber);
    round.normalizationAngle = shell.normalizationAngle;
    round.ricochetCos = shell.ricochetAngleCos;
    round.damage = shell.armorDamage;
    round.referenceDamage = reference.shell->armorDamage;
    round.penetration = PenetrationAt(shot, distance);
    return true;
}

std::array<std::uint8_t, 4> ArmorNodeController::VertexColor(const Tuning& tuning, const Round& round, float thickness,
                                                             float cosAngle, float fade)
{
    const float t = thickness;
    const float pen = round.penetration;
    Color color = tuning.color;
    float alpha = 0.0f;
    if (!round.highExplosive)
    {
        const float cal = round.caliber;
        // Armour thinner than half the calibre strengthens normalization: a 100 mm shell on 40 mm
        // gets k = 1.4 * 100 / 80 = 1.75. From 50 mm up k is 1.
        const float k = 2.0f * t < cal ? 1.0f + (1.4f * cal / (2.0f * t) - 1.0f) : 1.0f;
        // Rounding can push the cosine just past 1, where acos gives NaN. The floor at 0 stops
        // normalization from turning the shell beyond the normal.
        const float angle = std::max(std::acos(std::min(cosAngle, 1.0f)) - round.normalizationAngle * k, 0.0f);
        const float effective = t / std::cos(angle);
        const float m = tuning.minPossibleDamageOffset;
        const float g = tuning.guaranteedDamageOffset;
        // With both offsets at 0.2 and 100 mm effective, a penetration of 80 gives q = 0, 100
        // gives 0.5 and 120 gives 1. Armour of no thickness counts as pierced, which also avoids a
        // division by zero.
        const float q = effective > kNearlyZero ? (pen - effective * (1.0f - m)) / (effective * (g + m)) : 1.0f;
        const float unpierced = Clamp01(1.0f - q);
        const float rc = round.ricochetCos;
        // Ricochet sets in over a narrow band: for a limit cosine of 0.4 it is 0 at 0.42 and
        // above, and 1 at 0.38 and below.
        float ricochet = rc > 0.0f ? Clamp01(1.0f - (cosAngle - 0.95f * rc) / (0.1f * rc)) : 0.0f;
        if (3.0f * t < cal)
        {
            ricochet -= 1.0f; // thin armour does not turn a shell aside
        }
        alpha = tuning.color.a * fade * std::max(unpierced, ricochet);
    }
    else
    {
        const float d = round.damage;
        // Damage 400, reference 300 and 50 mm give (200 - 65) / 300 = 0.45. Above about 154 mm the
        // same shell's m turns negative.
        const float m = (0.5f * d - 1.3f * t) / std::min(round.referenceDamage, 0.75f * d);
        const float effective = t / cosAngle;
        // n is either 0 or 1, so the mix below takes one colour whole, its alpha included:
        // highExplosiveColor for 1, the ordinary one for 0.
        const float n = m > 0.0f || effective < pen ? 1.0f : 0.0f;
        const float f = pen > 0.0f ? Clamp01((effective - 0.95f * pen) / (0.1f * pen)) : 1.0f;
        // An m of 0.45 holds the factor to 0.55 at most. A negative m lifts that limit above 1 and
        // leaves f to decide.
        const float factor = std::min(f, 1.0f - m * n);
        const Color& he = tuning.highExplosiveColor;
        color = Color(tuning.color.r * (1.0f - n) + he.r * n, tuning.color.g * (1.0f - n) + he.g * n,
                      tuning.color.b * (1.0f - n) + he.b * n, tuning.color.a * (1.0f - n) + he.a * n);
        alpha = factor * fade * color.a;
    }
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(alpha)};
}

ArmorNodeController::ArmorNodeController(Entity* node, float thicknessOffset)
    : node(node)
    , thicknessOffset(thicknessOffset)
    , animations(MakeRef<AnimatedObject>())
{
    // Must precede CopyGeometry, which hands the shared material to the node's batches.
    Shared().Retain();
    CopyGeometry();
    SetNodeVisible(false);
}

ArmorNodeController::~ArmorNodeController()
{
    // A running fade writes into `fade`, and its end handler captures this, so it is stopped
    // before the members go.
    animations->StopAnimations();
    animations = nullptr;
    Shared().Release();
}

NMaterial* ArmorNodeController::GetSharedMaterial()
{
    return Shared().material.Get();
}

void ArmorNodeController::CopyGeometry()
{
    RenderObject* object = node ? node->GetRenderObject() : nullptr;
    if (object == nullptr)
    {
        return;
    }
    for (std::size_t i = 0; i < object->GetRenderBatches().size(); ++i)
    {
        const RenderBatch& batch = object->GetRenderBatches()[i];
        if (!batch.polygons)
        {
            continue;
        }
        Vector<PolygonGroup::Vertex> vertices = batch.polygons->GetVertices();
        for (PolygonGroup::Vertex& vertex : vertices)
        {
            // Unit normals let Update read the dot product with the view as a cosine.
            vertex.normal = vertex.normal.Normalized();
            vertex.color = {0, 0, 0, 0};
        }
        auto group = MakeRef<PolygonGroup>();
        group->SetData(std::move(vertices), batch.polygons->GetIndices());
        object->ReplaceBatchGeometry(i, group, Shared().material);
        groups.push_back(group);
    }
}

bool ArmorNodeController::IsNodeVisible() const
{
    const RenderObject* object = node ? node->GetRenderObject() : nullptr;
    // Asks the node's own render object only, though SetNodeVisible also switches the children.
    return object != nullptr && !object->IsHidden();
}

void ArmorNodeController::SetNodeVisible(bool visible)
{
    if (node)
    {
        SetHiddenBelow(node, !visible);
    }
}

void ArmorNodeController::SetShot(const Shot* newShot, const Shot* newReference)
{
    // Bare pointers: both shots must outlive their use here or be replaced. Null stops the
    // recolouring.
    shot = newShot;
    referenceShot = newReference;
}

void ArmorNodeController::SetShowArmor(bool show)
{
    constexpr int32 kFadeTrack = 0;
    const bool visible = IsNodeVisible();
    // The flags let a fade be reversed midway, while a repeated call does not restart the one
    // under way.
    if (show && (!visible || fadingOut) && !fadingIn)
    {
        // Both fades drive the same float. Left running, the old fade-out would pull against this
        // one.
        animations->StopAnimations(kFadeTrack);
        fadingOut = false;
        fadingIn = true;
        Animation* fadeIn =
            animations->Animate(&fade, 1.0f, OptionFloat(ARMOR_APPEAR_TIME), Interpolation::EaseIn, kFadeTrack);
        fadeIn->AddEvent(Animation::EVENT_ANIMATION_END, {animations.Get(), [this] { fadingIn = false; }});
        // Shown at the start of the fade, because Update skips a hidden node and would never
        // colour it.
        SetNodeVisible(true);
    }
    else if (!show && visible && !fadingOut)
    {
        animations->StopAnimations(kFadeTrack);
        fadingIn = false;
        fadingOut = true;
        Animation* fadeOut =
            animations->Animate(&fade, 0.0f, OptionFloat(ARMOR_DISAPPEAR_TIME), Interpolation::EaseOut, kFadeTrack);
        fadeOut->AddEvent(Animation::EVENT_ANIMATION_END, {animations.Get(), [this] {
                                                               fadingOut = false;
                                                               SetNodeVisible(false);
                                                           }});
    }
}

void ArmorNodeController::Update(const Camera* camera)
{
    const Tuning tuning = Tuning::FromOptions();
    if (!tuning.enabled || !IsNodeVisible() || shot == nullptr || referenceShot == nullptr || camera == nullptr)
    {
        return;
    }
    Matrix4 toNode;
    // A transform without an inverse, such as one with zero scale, leaves the last colours in
    // place.
    if (!node->GetWorldTransform().GetInverse(toNode))
    {
        return;
    }
    // In the node's space the stored positions and normals serve as they are. The distance is to
    // the node's origin, so one penetration holds for the whole node.
    const Vector3 eye = toNode.TransformPoint(camera->GetPosition());
    const float distance = eye.Length();
    Round round;
    if (!Round::From(*shot, *referenceShot, distance, round))
    {
        return;
    }
    const Vector3 nodeView = distance > 0.0f ? -eye / distance : Vector3(0.0f, 1.0f, 0.0f);
    for (const RefPtr<PolygonGroup>& group : groups)
    {
        const Vector<PolygonGroup::Vertex>& vertices = group->GetVertices();
        for (std::size_t i = 0; i < vertices.size(); ++i)
        {
            const PolygonGroup::Vertex& vertex = vertices[i];
            const Vector3 view = tuning.accurate ? (vertex.position - eye).Normalized() : nodeView;
            // The view points away from the eye, so a normal facing it gives a negative product.
            // The absolute value treats both faces alike.
            const float cosAngle = std::abs(vertex.normal.DotProduct(view));
            // The texture coordinate's y carries the armour thickness, not a place in a picture.
            group->SetVertexColor(i, VertexColor(tuning, round, vertex.texCoord.y + thicknessOffset, cosAngle, fade));
        }
    }
}
