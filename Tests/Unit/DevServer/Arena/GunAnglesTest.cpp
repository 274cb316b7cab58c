#include "Classes/Battle/Logic/VehicleGameLogic.h"
#include "Classes/Common/Items/Components/Gun.h"
#include "DevServer/Arena/Arena.h"
#include "DevServer/Arena/ArenaVehicle.h"

#include <gtest/gtest.h>

namespace
{
using DevServer::Arena;
using DevServer::ArenaVehicle;
using DevServer::VehicleSpec;

/// A gun that points higher and lower over the back of the hull than elsewhere, as the server moves it.
class SectoredGun : public testing::Test
{
public:
    SectoredGun()
    {
        gun->pitchLimits.basicMin = -0.1f;
        gun->pitchLimits.basicMax = 0.3f;
        gun->pitchLimits.back = {-0.2f, 0.35f, 0.5f};
        gun->pitchLimits.CalculateAbsolute();
        vehicle.spec = std::make_unique<VehicleSpec>();
        vehicle.spec->gun = gun.Get();
        vehicle.spec->minPitch = gun->pitchLimits.absoluteMin;
        vehicle.spec->maxPitch = gun->pitchLimits.absoluteMax;
    }

    /// Packed by the server, unpacked by a client that sees the vehicle.
    std::pair<float, float> Seen(float yaw, float pitch)
    {
        vehicle.turretYaw = yaw;
        vehicle.gunPitch = pitch;
        std::pair<float, float> seen;
        VehicleGameLogic::UnpackGunAngles(Arena::PackGunAngles(vehicle), gun->pitchLimits, seen.first, seen.second);
        return seen;
    }

    Pelma::RefPtr<Gun> gun = Pelma::MakeRef<Gun>();
    ArenaVehicle vehicle;
};

TEST_F(SectoredGun, OtherClientsSeeTheGunWhereTheServerPointsIt)
{
    ASSERT_LT(gun->pitchLimits.absoluteMin, gun->pitchLimits.basicMin) << "the sector widens the limits";
    constexpr float kPitchStep = 0.4f / 63.0f;
    constexpr float kYawStep = 2.0f * 3.14159265f / 1024.0f;
    struct Case
    {
        float yaw;
        float pitch;
        float seenPitch;
    };
    for (const Case& c :
         {Case{0.0f, -0.1f, -0.1f}, Case{1.0f, 0.3f, 0.3f}, Case{-2.0f, 0.1f, 0.1f}, Case{3.0f, 0.0f, 0.0f},
          // Beyond the basic limits, over the sector: told at the nearer limit.
          Case{3.1f, -0.2f, -0.1f}, Case{-3.1f, 0.35f, 0.3f}})
    {
        const auto [yaw, pitch] = Seen(c.yaw, c.pitch);
        EXPECT_NEAR(pitch, c.seenPitch, kPitchStep / 2.0f + 1e-6f) << c.yaw << ", " << c.pitch;
        EXPECT_NEAR(std::remainder(yaw - c.yaw, 2.0f * 3.14159265f), 0.0f, kYawStep / 2.0f + 1e-5f) << c.yaw;
    }
}
} // namespace
