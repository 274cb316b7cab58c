/*
 * Checks the turret yaw and gun pitch that kv_getShotAngles answers. For targets in reach it flies
 * the shell from the muzzle and measures the miss, so the solver is held to ballistics worked out
 * apart from it; beyond reach it checks the minimisation cycles and the elevation. The answer
 * points to storage that the next call overwrites, so the angles are read before another call.
 */
#include "Libs/ballistics/ShotAngles.h"

#include <gtest/gtest.h>

#include <cmath>

using NQ::Vector3;

namespace
{
constexpr float kGravity = 9.81f;
const Vector3 kTurretPivot{0.f, 1.8f, -0.2f};
const Vector3 kGunOffset{0.f, 0.3f, 0.9f};

Matrix World(float yaw, float pitch, float roll, const Vector3& place)
{
    Matrix world;
    world.setRotate(yaw, pitch, roll);
    world.translation(place);
    return world;
}

/// Flies the shell in the world, step by step, and answers how close it comes to the target.
float ClosestApproach(const Matrix& world, float yaw, float pitch, float speed, const Vector3& target)
{
    Matrix turret;
    turret.setRotateY(yaw);
    // Yaw swings the x and z of the gun offset about the turret pivot but leaves its height alone,
    // so y is added unturned.
    const Vector3 muzzleLocal =
        kTurretPivot + Vector3(0.f, kGunOffset.y, 0.f) + turret.applyVector({kGunOffset.x, 0.f, kGunOffset.z});
    // Negative pitch points up: -0.5 gives (0, 0.48, 0.88) before the turret turns it.
    const Vector3 directionLocal = turret.applyVector({0.f, -std::sin(pitch), std::cos(pitch)});
    const Vector3 start = world.applyPoint(muzzleLocal);
    const Vector3 velocity = world.applyVector(directionLocal) * speed;
    float closest = 1e9f;
    // At 800 units a second a step covers 0.008, so the nearest sample lies about 0.004 at most
    // from the closest point, within the caller's 0.01.
    constexpr float kStep = 1e-5f;
    for (float t = 0.f; t < 60.f; t += kStep)
    {
        const Vector3 at = start + velocity * t + Vector3(0.f, -0.5f * kGravity * t * t, 0.f);
        const float distance = (at - target).length();
        // A growing distance ends the flight, but not within 5 of the target, where rounding could
        // make it grow for one step.
        if (distance > closest && distance > 5.f)
        {
            break;
        }
        closest = std::min(closest, distance);
    }
    return closest;
}
} // namespace

TEST(ShotAngles, PutsTheShellOnATargetInReachHoweverTheVehicleStands)
{
    const struct
    {
        Matrix world;
        Vector3 target;
        float speed;
    } cases[] = {
        {Matrix::identity, {40.f, 0.f, 300.f}, 800.f},
        {Matrix::identity, {-120.f, 3.f, -40.f}, 250.f},
        {World(0.7f, 0.08f, -0.05f, {100.f, 4.f, -30.f}), {-60.f, 0.f, 350.f}, 600.f},
        {World(-2.5f, -0.1f, 0.1f, {0.f, 10.f, 0.f}), {30.f, -5.f, 30.f}, 400.f},
    };
    for (const auto& [world, target, speed] : cases)
    {
        const float* angles =
            kv_getShotAngles(kTurretPivot, kGunOffset, world, speed, kGravity, 0.f, 0.f, target, true);
        EXPECT_EQ(Aim::lastMinimizationCycles(), 0) << target.x;
        EXPECT_LT(ClosestApproach(world, angles[0], angles[1], speed, target), 0.01f) << target.x << " " << target.z;
    }
}

TEST(ShotAngles, KeepsTheAnglesForATargetOnTheGunOrAMatrixWithoutInverse)
{
    const Vector3 gunPivot = kTurretPivot + Vector3(0.f, kGunOffset.y, 0.f);
    const float* angles = kv_getShotAngles(kTurretPivot, {0.f, 0.3f, 0.3f}, Matrix::identity, 500.f, kGravity, 0.25f,
                                           -0.1f, gunPivot + Vector3(0.4f, 0.f, 0.f), true);
    EXPECT_FLOAT_EQ(angles[0], 0.25f);
    EXPECT_FLOAT_EQ(angles[1], -0.1f);

    angles = kv_getShotAngles(kTurretPivot, kGunOffset, Matrix(), 500.f, kGravity, 1.f, 0.2f, {0.f, 0.f, 100.f}, true);
    EXPECT_FLOAT_EQ(angles[0], 1.f);
    EXPECT_FLOAT_EQ(angles[1], 0.2f);
}

TEST(ShotAngles, MinimisesTheMissBeyondReachLessTheFartherTheTarget)
{
    constexpr float kSpeed = 100.f;
    // The longest range from a height h above the target is v/g * sqrt(v^2 + 2gh).
    const float height = kTurretPivot.y + kGunOffset.y;
    const float longest = kSpeed / kGravity * std::sqrt(kSpeed * kSpeed + 2.f * kGravity * height);
    const struct
    {
        float beyond;
        int cycles;
    } cases[] = {{30.f, 3}, {50.f, 2}, {-30.f, 0}};
    for (const auto& [beyond, cycles] : cases)
    {
        // At zero yaw the muzzle is 0.9 - 0.2 = 0.7 ahead of the origin, which adds to the range
        // of about 1021.5: 30 beyond is z = 1052.2.
        const Vector3 target{0.f, 0.f, longest + kGunOffset.z + kTurretPivot.z + beyond};
        const float* angles =
            kv_getShotAngles(kTurretPivot, kGunOffset, Matrix::identity, kSpeed, kGravity, 0.f, 0.f, target, true);
        EXPECT_EQ(Aim::lastMinimizationCycles(), cycles) << beyond;
        // Beyond reach the gun stands near the elevation of longest range, 45 degrees up.
        EXPECT_NEAR(angles[0], 0.f, 1e-3f) << beyond;
        // 45 degrees is -0.785 rad. For the target 30 short of the limit the flatter arc still
        // needs about -0.66, so one bound serves all cases.
        EXPECT_LT(angles[1], -0.5f) << beyond;
    }
}

TEST(ShotAngles, EachCallOverwritesTheLastAnswer)
{
    const float* first = kv_getShotAngles(kTurretPivot, kGunOffset, Matrix::identity, 800.f, kGravity, 0.f, 0.f,
                                          {100.f, 0.f, 0.f}, true);
    // Copied now, because first points to the same storage as second and would read about -1.5708
    // after the next call.
    const float firstYaw = first[0];
    const float* second = kv_getShotAngles(kTurretPivot, kGunOffset, Matrix::identity, 800.f, kGravity, 0.f, 0.f,
                                           {-100.f, 0.f, 0.f}, true);
    EXPECT_EQ(first, second);
    EXPECT_NEAR(firstYaw, 1.5708f, 0.05f);
    EXPECT_NEAR(second[0], -1.5708f, 0.05f);
}
