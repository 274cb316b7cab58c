#pragma once

#include "Engine/Core/Base/RefPtr.h"
#include "Engine/Core/Math/Color.h"
#include "Engine/Core/Math/Vector3.h"

#include <array>
#include <cstdint>
#include <vector>

struct Shot;

namespace Pelma
{
class AnimatedObject;
class Camera;
class Entity;
class NMaterial;
class PolygonGroup;
} // namespace Pelma

/// Colours one armour node of an enemy's live model by how hard the player's shell finds it to penetrate, from where
/// the camera looks. The node gets vertex-coloured copies of its meshes, drawn additively with a material that all
/// controllers share, and fades in and out as it is shown and hidden. Main thread only.
class ArmorNodeController
{
public:
    /// The options that tune the overlay, read once a frame.
    struct Tuning
    {
        Pelma::Color color{0.9f, 0.15f, 0.1f, 0.55f};
        Pelma::Color highExplosiveColor{0.95f, 0.64f, 0.23f, 0.45f};
        float minPossibleDamageOffset = 0.2f;
        float guaranteedDamageOffset = 0.2f;
        bool accurate = true;
        bool enabled = true;

        static Tuning FromOptions();
    };

    /// What a vertex's colour depends on apart from its own thickness and angle.
    struct Round
    {
        bool highExplosive = false;
        float caliber = 0.0f; ///< millimetres
        float normalizationAngle = 0.0f;
        float ricochetCos = 0.0f;
        float damage = 0.0f;          ///< the shell's armour damage
        float referenceDamage = 0.0f; ///< that of the reference shot's shell
        float penetration = 0.0f;     ///< millimetres at the camera's distance

        /// Null when either shot lacks its shell.
        static bool From(const Shot& shot, const Shot& reference, float distance, Round& round);
    };

    /// The shot's piercing power at a distance in metres: its value at 100 m up to there, then along the line through
    /// its values at 100 m and 500 m, never below 0.
    static float PenetrationAt(const Shot& shot, float distance);
    /// The colour of a vertex of armour `thickness` millimetres thick, seen at `cosAngle` to its normal, with the
    /// overlay faded to `fade`: bytes red, green, blue and alpha.
    static std::array<std::uint8_t, 4> VertexColor(const Tuning& tuning, const Round& round, float thickness,
                                                   float cosAngle, float fade);

    ArmorNodeController(Pelma::Entity* node, float thicknessOffset);
    ArmorNodeController(const ArmorNodeController&) = delete;
    ArmorNodeController& operator=(const ArmorNodeController&) = delete;
    ~ArmorNodeController();

    void SetShot(const Shot* shot, const Shot* referenceShot);
    /// Fades in from the current opacity, or out and then hides the node; showing a shown node, or hiding a hidden
    /// one, changes nothing.
    void SetShowArmor(bool show);
    /// Recolours the node for the camera, while it is visible and has its shots.
    void Update(const Pelma::Camera* camera);

    float GetFade() const { return fade; }
    bool IsNodeVisible() const;
    bool IsFadingIn() const { return fadingIn; }
    bool IsFadingOut() const { return fadingOut; }
    Pelma::Entity* GetNode() const { return node; }
    /// Shared by every controller while one exists.
    static Pelma::NMaterial* GetSharedMaterial();

private:
    void CopyGeometry();
    void SetNodeVisible(bool visible);

    Pelma::Entity* node;
    float fade = 0.0f;
    float thicknessOffset;
    const Shot* shot = nullptr;
    const Shot* referenceShot = nullptr;
    Pelma::RefPtr<Pelma::AnimatedObject> animations;
    bool fadingIn = false;
    bool fadingOut = false;
    std::vector<Pelma::RefPtr<Pelma::PolygonGroup>> groups;
};
