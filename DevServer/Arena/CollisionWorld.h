#pragma once

#include "DevServer/Arena/ArenaVehicle.h"

#include <memory>
#include <optional>

class ArenaMap;

namespace DevServer
{
/// The battle's solid things for ray tests and contacts: the ground, the obstacles and a box for each component of
/// each vehicle. Vehicles are moved into place before each test.
class CollisionWorld
{
public:
    struct Hit
    {
        NQ::Vector3 point;
        NQ::Vector3 normal;
        float fraction = 0.f;            ///< along the segment tested
        ArenaVehicle* vehicle = nullptr; ///< null for the ground or an obstacle
        Component component = Component::Hull;
        bool isObstacle = false;
    };

    explicit CollisionWorld(const ArenaMap& map);
    ~CollisionWorld();
    CollisionWorld(const CollisionWorld&) = delete;

    void AddVehicle(ArenaVehicle& vehicle);
    /// Puts every component of every vehicle where it stands now. Dead vehicles stay as wrecks.
    void Update();
    /// Puts one vehicle's components where it stands now, so that those that move after it in the same tick meet it
    /// there and not where it was.
    void Update(const ArenaVehicle& vehicle);

    /// The first thing between two points, but for `ignored`'s own boxes.
    std::optional<Hit> RayTest(const NQ::Vector3& from, const NQ::Vector3& to,
                               const ArenaVehicle* ignored = nullptr) const;

    /// How deep the vehicle's hull, placed as given, would reach into an obstacle or another vehicle's hull.
    struct Overlap
    {
        float depth = 0.f;     ///< of the deepest contact; 0 where it touches nothing
        NQ::Vector3 normal;    ///< along which that contact pushes the hull out
        NQ::Vector3 local;     ///< where that contact lies on the hull, from its box's middle along the box's own axes
        bool atCorner = false; ///< that contact lies on an upright edge of what the hull met
    };
    Overlap OverlapOf(const ArenaVehicle& vehicle, const Matrix& world) const;
    /// Whether the vehicle's hull, placed as given, would overlap an obstacle or another vehicle's hull.
    bool Blocked(const ArenaVehicle& vehicle, const Matrix& world) const
    {
        return OverlapOf(vehicle, world).depth > 0.f;
    }

private:
    struct Bodies;
    std::unique_ptr<Bodies> bodies;
};
} // namespace DevServer
