/*
 * Finds the yaw and pitch that bring a shell onto a point by searching over yaw, pitch and flight
 * time in the vehicle's frame. kv_getShotAngles() builds a Problem, and the searches evaluate a
 * Trajectory at each estimate to see by how far it misses. A quick call takes what the fixed-point
 * search gives; a thorough one first judges the reach, then either tries the searches in turn or
 * goes on to minimising the miss. The angles and the cycle count live in file-level state that
 * later calls overwrite.
 */
#include "Libs/ballistics/ShotAngles.h"

#include <algorithm>
#include <array>
#include <cmath>

using NQ::Vector3;

namespace Aim
{
namespace
{
/// Far more than any miss on a map: the error of a search that has found nothing yet.
constexpr float NO_ESTIMATE = 1e8f;

// The cycles granted to the latest minimisation, not those it ran, since it may stop early. Every
// kv_getShotAngles() call sets it back to 0 first.
int minimizationCycles = 0;

using Vec = std::array<double, 3>;
using Mat = std::array<Vec, 3>; // Mat[row][column]

double dot(const Vec& a, const Vec& b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

double length(const Vec& v)
{
    return std::sqrt(dot(v, v));
}

double determinant(const Mat& m)
{
    return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
           m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
}

/// x with m x = b, by Cramer's rule; the caller has checked the determinant.
Vec solve(const Mat& m, const Vec& b, double det)
{
    Vec x{};
    for (int column = 0; column < 3; ++column)
    {
        Mat replaced = m;
        for (int row = 0; row < 3; ++row)
        {
            replaced[row][column] = b[row];
        }
        x[column] = determinant(replaced) / det;
    }
    return x;
}

/// The trajectory at one estimate, with what the searches need of its derivatives.
struct Trajectory
{
    Trajectory(const Problem& p, double yaw, double pitch, double time)
    {
        const double sy = std::sin(yaw), cy = std::cos(yaw), sp = std::sin(pitch), cp = std::cos(pitch);
        const double v = p.speed, t = time, vt = v * time;
        const double hx = p.offset.x, hz = p.offset.z;
        const double gx = p.gravity.x, gy = p.gravity.y, gz = p.gravity.z;
        // The muzzle is the offset turned by the yaw, at height 0 because the caller has already
        // taken the gun's height off the target. With yaw, pitch and offset 0, speed 100, gravity
        // (0, -10, 0), time 2 and target (0, 0, 200), the miss is (0, -20, 0): the right distance,
        // but 20 m too low.
        miss = {hx * cy + hz * sy + vt * sy * cp + 0.5 * gx * t * t - p.target.x,
                -vt * sp + 0.5 * gy * t * t - p.target.y,
                hz * cy - hx * sy + vt * cy * cp + 0.5 * gz * t * t - p.target.z};
        dYaw = {hz * cy - hx * sy + vt * cy * cp, 0.0, -hx * cy - hz * sy - vt * sy * cp};
        dPitch = {-vt * sy * sp, -vt * cp, -vt * cy * sp};
        dTime = {v * sy * cp + gx * t, -v * sp + gy * t, v * cy * cp + gz * t};
        yawYaw = {-hx * cy - hz * sy - vt * sy * cp, 0.0, hx * sy - hz * cy - vt * cy * cp};
        yawPitch = {-vt * cy * sp, 0.0, vt * sy * sp};
        yawTime = {v * cy * cp, 0.0, -v * sy * cp};
        pitchPitch = {vt * sy * cp, vt * sp, -vt * cy * cp};
        pitchTime = {-v * sy * sp, -v * cp, -v * cy * sp};
        timeTime = {gx, gy, gz};
    }

    double error() const { return length(miss); }

    Vec miss, dYaw, dPitch, dTime;
    Vec yawYaw, yawPitch, yawTime, pitchPitch, pitchTime, timeTime;
};

using Step = Vec (*)(const Trajectory&, bool& singular);

// Solves for the change of yaw, pitch and time that would cancel the miss if the trajectory were
// linear around the estimate. iterate() subtracts the result, so the miss goes in with its own
// sign.
Vec newtonStep(const Trajectory& at, bool& singular)
{
    const Mat jacobian{{{at.dYaw[0], at.dPitch[0], at.dTime[0]},
                        {at.dYaw[1], at.dPitch[1], at.dTime[1]},
                        {at.dYaw[2], at.dPitch[2], at.dTime[2]}}};
    const double det = determinant(jacobian);
    // Only an exact zero counts as singular. A nearly singular matrix can give a huge step, which
    // iterate() drops if it makes the miss larger.
    singular = det == 0.0;
    return singular ? Vec{} : solve(jacobian, at.miss, det);
}

// Looks for a point where the slope of the squared miss is zero, which can exist even when no
// angles hit. Such a point need not be a minimum, so this relies on iterate() to refuse a step
// that makes the miss larger.
Vec minimizationStep(const Trajectory& at, bool& singular)
{
    const std::array<const Vec*, 3> first{&at.dYaw, &at.dPitch, &at.dTime};
    const std::array<std::array<const Vec*, 3>, 3> second{{{&at.yawYaw, &at.yawPitch, &at.yawTime},
                                                           {&at.yawPitch, &at.pitchPitch, &at.pitchTime},
                                                           {&at.yawTime, &at.pitchTime, &at.timeTime}}};
    Vec gradient{};
    Mat hessian{};
    for (int i = 0; i < 3; ++i)
    {
        gradient[i] = 2.0 * dot(at.miss, *first[i]);
        for (int j = 0; j < 3; ++j)
        {
            hessian[i][j] = 2.0 * (dot(*first[i], *first[j]) + dot(at.miss, *second[i][j]));
        }
    }
    const double det = determinant(hessian);
    singular = det == 0.0;
    return singular ? Vec{} : solve(hessian, gradient, det);
}

/// Newton iterations that keep the last estimate that did not make the miss worse.
SearchResult iterate(const Problem& problem, int iterations, float tolerance, const SearchResult& start, Step step)
{
    SearchResult current = start;
    for (int i = 0; i < iterations; ++i)
    {
        bool singular = false;
        const Vec delta = step(Trajectory(problem, current.yaw, current.pitch, current.time), singular);
        if (singular)
        {
            return current;
        }
        const double yaw = current.yaw - delta[0], pitch = current.pitch - delta[1], time = current.time - delta[2];
        const auto error = static_cast<float>(Trajectory(problem, yaw, pitch, time).error());
        const SearchResult next{error, static_cast<float>(yaw), static_cast<float>(pitch), static_cast<float>(time)};
        if (error < tolerance)
        {
            return next;
        }
        // From a miss of 5 m, a step to 2 m is kept, and a next one to 3 m ends the search with
        // the 2 m estimate.
        if (error > current.error)
        {
            return current;
        }
        current = next;
    }
    return current;
}
} // namespace

Vector3 missVector(const Problem& problem, float yaw, float pitch, float time)
{
    const Vec miss = Trajectory(problem, yaw, pitch, time).miss;
    return {static_cast<float>(miss[0]), static_cast<float>(miss[1]), static_cast<float>(miss[2])};
}

// Alternates between two halves of the problem: the yaw from what the muzzle velocity must make up
// across the ground, then the flight time and pitch for that yaw. Each pass recomputes that
// remainder from the trajectory just found. A pass that is worse than the one before ends the
// search with the earlier angles.
SearchResult gaussSeidelSearch(const Problem& p, int iterations, float tolerance)
{
    const double r = 1.0 / p.speed;
    const double t0 = r * p.target.length();
    const auto startTime = static_cast<float>(t0);
    if (iterations < 1)
    {
        return {NO_ESTIMATE, 0.f, 0.f, startTime};
    }

    // What is left of the miss once the muzzle velocity is taken out, across the ground.
    double wx = 0.5 * p.gravity.x * t0 * t0 - p.target.x;
    double wz = 0.5 * p.gravity.z * t0 * t0 - p.target.z;
    SearchResult best{NO_ESTIMATE, 0.f, 0.f, startTime};
    SearchResult last = best;
    for (int i = 0; i < iterations; ++i)
    {
        const double c = r * wx, d = r * wz;
        const double yaw = std::atan2(-c, -d);
        const double sinYaw = std::sin(yaw), cosYaw = std::cos(yaw);

        // Divide by whichever of the yaw's sine and cosine is the larger, so that the division stays sound.
        double g = 0.0, fq = 0.0, q = 0.0;
        if (sinYaw * sinYaw > 0.1)
        {
            g = sinYaw, fq = sinYaw * sinYaw, q = c;
        }
        else if (cosYaw * cosYaw < 1e-8)
        {
            g = 0.0001, fq = 1e-8, q = d;
        }
        else
        {
            g = cosYaw, fq = cosYaw * cosYaw, q = d;
        }

        // The squared flight time solves a quadratic; its smaller root is the flatter trajectory.
        const double a = p.target.y * r, b = -0.5 * p.gravity.y * r;
        // With s the squared time, s = (a + b s)^2 + (q / g)^2; multiplied by fq, which is g^2,
        // this becomes k s^2 + j s + q^2 + a^2 fq = 0.
        const double j = (2.0 * a * b - 1.0) * fq;
        // The floor keeps the divisions by k sound when gravity has no vertical part and b is 0.
        const double k = std::max(b * b * fq, 1e-8);
        const double discriminant = j * j - 4.0 * k * (q * q + a * a * fq);
        double squaredTime = 0.0;
        if (discriminant < 0.0)
        {
            // Without a real root no flight time fits this yaw; the vertex of the quadratic is
            // where it comes nearest to zero.
            squaredTime = -j / (2.0 * k);
        }
        else
        {
            const double root = std::sqrt(discriminant);
            squaredTime = std::min((root - j) / (2.0 * k), (-j - root) / (2.0 * k));
        }
        squaredTime = std::max(squaredTime, 1e-8);
        const double t = std::sqrt(squaredTime);
        const double pitch = std::atan2(-(a + b * squaredTime) / t, -q / (g * t));

        const Trajectory at(p, yaw, pitch, t);
        const auto miss = static_cast<float>(at.error());
        const double vt = p.speed * t, cosPitch = std::cos(pitch);
        // Taking the velocity's share out again leaves the offset, gravity and target at the new
        // yaw and time. The offset first counts here, as the starting values leave it out.
        wx = at.miss[0] - vt * sinYaw * cosPitch;
        wz = at.miss[2] - vt * cosYaw * cosPitch;

        last = {miss, static_cast<float>(yaw), static_cast<float>(pitch), startTime};
        if (miss < tolerance)
        {
            return {miss, last.yaw, last.pitch, static_cast<float>(t)};
        }
        if (miss > best.error)
        {
            return best;
        }
        best = last;
    }
    return last;
}

SearchResult newtonSearch(const Problem& problem, int iterations, float tolerance, const SearchResult& start)
{
    return iterate(problem, iterations, tolerance, start, newtonStep);
}

SearchResult newtonMinimization(const Problem& problem, int iterations, float tolerance, const SearchResult& start)
{
    minimizationCycles = iterations;
    return iterate(problem, iterations, tolerance, start, minimizationStep);
}

int lastMinimizationCycles()
{
    return minimizationCycles;
}

} // namespace Aim

namespace
{
float shotAngles[2];

const float* answer(float yaw, float pitch)
{
    shotAngles[0] = yaw;
    shotAngles[1] = pitch;
    return shotAngles;
}

/// Solves a target within reach; falls back on minimising the miss when no search gets close enough.
Aim::SearchResult solveInReach(const Aim::Problem& problem)
{
    using namespace Aim;
    const SearchResult first = gaussSeidelSearch(problem, FIRST_APPROXIMATION_CYCLES, ACCEPTABLE_ERROR);
    if (first.error < ACCEPTABLE_ERROR)
    {
        return first;
    }
    const SearchResult newton = newtonSearch(problem, NEWTON_CYCLES, ACCEPTABLE_ERROR, first);
    if (newton.error < ACCEPTABLE_ERROR)
    {
        return newton;
    }
    const SearchResult belated = gaussSeidelSearch(problem, BELAY_APPROXIMATION_CYCLES, ACCEPTABLE_ERROR);
    if (belated.error < ACCEPTABLE_ERROR)
    {
        return belated;
    }
    // The minimisation only refines the estimate it is given, so it gets the nearer of the two.
    const SearchResult& start = belated.error > newton.error ? newton : belated;
    return newtonMinimization(problem, BELAY_MINIMIZATION_CYCLES, ACCEPTABLE_ERROR, start);
}

/// How many minimisation cycles a target beyond the longest range deserves; zero for one within it.
int cyclesBeyondReach(const Vector3& gunPivot, const Vector3& target, const Matrix& world, float offset, float speed,
                      float gravity)
{
    using namespace Aim;
    if (gravity <= 0.f)
    {
        return 0; // a straight line reaches everything
    }
    const Vector3 toTarget = gunPivot - target;
    // The gun's height above the target, with the gun's offset as far up as the vehicle's tilt can take it.
    const float height =
        gunPivot.y + offset * std::sqrt(world(0, 1) * world(0, 1) + world(2, 1) * world(2, 1)) - target.y;
    // With speed 100, gravity 10 and height 0, q is 20000, the flight time 14.14 s, the
    // elevation's sine 0.707 and the longest range 1000 m.
    const float q = 2.f * (speed * speed + gravity * height);
    if (q <= 0.f)
    {
        return FAR_MINIMIZATION_CYCLES;
    }
    // The flight time and the elevation's sine that give the longest range from that height.
    const float flightTime = std::sqrt(q) / gravity;
    const float elevation = (flightTime * flightTime * gravity * 0.5f - height) / (flightTime * speed);
    const float cosineSquared = 1.f - elevation * elevation;
    // The sine reaches 1 when the target is speed^2 / (2 gravity) above the gun, the top of a shot
    // straight up. Anything higher is out of reach at every distance.
    if (cosineSquared <= 0.f)
    {
        return FAR_MINIMIZATION_CYCLES;
    }
    // With a range of 1000 m and no offset, a target 1030 m away has a margin of 30 m and gets the
    // near count; one at 1050 m gets the far count.
    const float margin = std::sqrt(toTarget.x * toTarget.x + toTarget.z * toTarget.z) -
                         flightTime * std::sqrt(cosineSquared) * speed - offset;
    if (margin < 0.f)
    {
        return 0;
    }
    return margin < NEAR_MINIMIZATION_STRIP ? NEAR_MINIMIZATION_CYCLES : FAR_MINIMIZATION_CYCLES;
}
} // namespace

const float* kv_getShotAngles(const Vector3& turretPivot, const Vector3& gunOffset, const Matrix& vehicleWorld,
                              float speed, float gravity, float currentYaw, float currentPitch, const Vector3& target,
                              bool thorough)
{
    using namespace Aim;
    minimizationCycles = 0;
    Matrix inverse;
    if (speed <= 0.f || !inverse.invert(vehicleWorld))
    {
        return answer(currentYaw, currentPitch);
    }

    Problem problem;
    problem.target = inverse.applyPoint(target) - turretPivot;
    // The turret turns about the vehicle's y axis, so the gun's height does not change with the
    // yaw and can be taken off the target. That leaves a flat offset for the searches.
    problem.target.y -= gunOffset.y;
    // Turning gravity into the vehicle's frame accounts for the vehicle's tilt, so the searches
    // need not know of it.
    problem.gravity = inverse.applyVector({0.f, -gravity, 0.f});
    problem.offset = {gunOffset.x, 0.f, gunOffset.z};
    problem.speed = speed;
    const float offset = problem.offset.length();
    // No yaw can line the gun up with a target that is horizontally nearer than a sideways offset.
    const float ignored = std::max(offset, POINT_IGNORE_DIST);
    if (problem.target.lengthSquared() <= ignored * ignored)
    {
        return answer(currentYaw, currentPitch);
    }

    if (!thorough)
    {
        const SearchResult quick = gaussSeidelSearch(problem, MIN_APPROXIMATON_CYCLES, ACCEPTABLE_ERROR);
        // The error is not looked at, so these angles may miss by more than ACCEPTABLE_ERROR.
        return answer(quick.yaw, quick.pitch);
    }

    const Vector3 gunPivot = vehicleWorld.applyPoint(turretPivot + Vector3(0.f, gunOffset.y, 0.f));
    const int cycles = cyclesBeyondReach(gunPivot, target, vehicleWorld, offset, speed, gravity);
    if (cycles == 0)
    {
        const SearchResult solved = solveInReach(problem);
        return answer(solved.yaw, solved.pitch);
    }
    const SearchResult seed = gaussSeidelSearch(problem, MIN_APPROXIMATON_CYCLES, ACCEPTABLE_ERROR);
    const SearchResult nearest = newtonMinimization(problem, cycles, ACCEPTABLE_ERROR, seed);
    return answer(nearest.yaw, nearest.pitch);
}
