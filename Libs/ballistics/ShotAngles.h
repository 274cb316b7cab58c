#pragma once

#include "Libs/math/Matrix.h"
#include "Libs/math/Vector3.h"

/// Where a gun must point for its shell to pass through a point. Shared by the client's gun rotator and the
/// development server's bots. Angles are radians; yaw 0 faces the vehicle's +z, and a positive pitch points the gun
/// down.
namespace Aim
{

/// Below this distance from the gun's pivot (or the gun's horizontal offset, if larger) a target is ignored.
constexpr float POINT_IGNORE_DIST = 0.5f;
/// A miss (m) that ends a search as solved.
constexpr float ACCEPTABLE_ERROR = 0.01f;
constexpr int FIRST_APPROXIMATION_CYCLES = 2;
constexpr int NEWTON_CYCLES = 5;
constexpr int BELAY_APPROXIMATION_CYCLES = 5;
constexpr int BELAY_MINIMIZATION_CYCLES = 3;
/// The fixed-point search that seeds a minimisation of the miss.
constexpr int MIN_APPROXIMATON_CYCLES = 2;
/// A target up to NEAR_MINIMIZATION_STRIP metres beyond reach gets more minimisation than one farther off.
constexpr int NEAR_MINIMIZATION_CYCLES = 3;
constexpr int FAR_MINIMIZATION_CYCLES = 2;
constexpr float NEAR_MINIMIZATION_STRIP = 40.f;

struct SearchResult
{
    float error = 0.f; ///< the miss distance, m
    float yaw = 0.f;
    float pitch = 0.f;
    float time = 0.f; ///< flight time, s
};

/// The searches work on the target T relative to the gun's pivot, gravity g and the gun's horizontal offset H from
/// the turret axis, all in the vehicle's frame, for a shell leaving at `speed`.
struct Problem
{
    NQ::Vector3 target;
    NQ::Vector3 gravity;
    NQ::Vector3 offset;
    float speed = 0.f;
};

/// Where the shell is after `time`, less the target.
NQ::Vector3 missVector(const Problem& problem, float yaw, float pitch, float time);

/// A cheap fixed-point search, from the straight line to the target.
SearchResult gaussSeidelSearch(const Problem& problem, int iterations, float tolerance);
/// Newton's method on the miss vector, from `start`.
SearchResult newtonSearch(const Problem& problem, int iterations, float tolerance, const SearchResult& start);
/// Newton's method on the squared miss, for a target that cannot be hit; from `start`.
SearchResult newtonMinimization(const Problem& problem, int iterations, float tolerance, const SearchResult& start);

/// How many minimisation cycles a thorough solve used last; zero when a search solved it. For tests and tuning.
int lastMinimizationCycles();

} // namespace Aim

/// The turret yaw and gun pitch that bring a shell of `speed` under `gravity` onto the world point `target`.
/// `turretPivot` is the turret's joint in the vehicle frame, `gunOffset` the gun's place in the turret frame and
/// `vehicleWorld` the vehicle's world matrix. Without an answer (a singular matrix, a target on the gun) the current
/// angles come back. The pair lives in one static result that the next call overwrites.
const float* kv_getShotAngles(const NQ::Vector3& turretPivot, const NQ::Vector3& gunOffset, const Matrix& vehicleWorld,
                              float speed, float gravity, float currentYaw, float currentPitch,
                              const NQ::Vector3& target, bool thorough);
