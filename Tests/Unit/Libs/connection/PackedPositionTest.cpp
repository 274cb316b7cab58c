/*
 * Packs positions and unpacks them again, checking that each coordinate comes back within the
 * error the format states for it, that magnitudes out of range stop at the limit, and that the
 * origin packs to zero bytes.
 */
#include "Libs/connection/Protocol/PackedPosition.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

TEST(PackedPosition, PackingPicksTheNearestTinyFloatAndStopsAtTheReach)
{
    // Horizontal magnitudes m are stored as m + 2 = 2^(e + 1) * (1 + f), f in 256ths.
    const struct
    {
        float value;
        float packed;
    } cases[] = {{0.f, 0.f},      {1.f, 1.f},       {-2.f, -2.f},   {6.1f, 6.f},
                 {100.3f, 100.f}, {-250.f, -250.f}, {509.f, 508.f}, {2000.f, 508.f}};
    for (const auto& [value, packed] : cases)
    {
        PackedXYZ position;
        position.packXYZ(value, 0.f, -value, 1.f);
        float x = 0.f, y = 1.f, z = 0.f;
        position.unpackXYZ(x, y, z, 1.f);
        float xError = 0.f, yError = 0.f, zError = 0.f;
        position.getXYZError(xError, yError, zError, 1.f);
        EXPECT_NEAR(x, packed, 1.f) << value;
        EXPECT_NEAR(z, -packed, 1.f) << value;
        // 100.3 + 2 = 102.3 = 64 * 1.598, so the nearest f is 153 / 256 and 100.25 comes back.
        // 2000 is held at 509, the largest magnitude.
        EXPECT_LE(std::fabs(x - std::clamp(value, -509.f, 509.f)), xError + 1e-4f) << value;
        EXPECT_EQ(y, 0.f);
    }

    PackedXYZ zero;
    zero.packXYZ(0.f, 0.f, 0.f, 1.f);
    const unsigned char none[5] = {};
    EXPECT_EQ(std::memcmp(&zero, none, sizeof(none)), 0) << "all zeros is the origin";

    PackedXYZ high;
    high.packXYZ(0.f, 12.34f, 0.f, 1.f);
    EXPECT_NEAR(high.y(), 12.34f, high.yError());
}
