/*
 * Reports a fire on the player's vehicle through the avatar and checks that the icon follows it,
 * whether the report comes before or after the icon is attached.
 */
#include "Classes/Battle/HUD/UIFireIcon.h"

#include "Tests/Unit/Classes/Battle/OwnVehicleBattle.h"

namespace
{
class FireIcon : public Testing::OwnVehicleBattle
{
public:
    static constexpr std::uint8_t kFireStarted = 3;
    static constexpr std::uint8_t kFireExtinguished = 35;

    void Report(std::uint8_t code)
    {
        Avatar().showVehicleDamageInfo(kTank, code, EXTRA_ENGINE, 0);
        RunFrames();
    }
};

TEST_F(FireIcon, AFireThatBurnsAlreadyShowsAsSoonAsTheIconIsAttached)
{
    // The fire starts before the icon exists, so the icon must read the present state when
    // attached instead of waiting for a report.
    Report(kFireStarted);
    UIFireIcon* fire = Add<UIFireIcon>();
    ASSERT_FALSE(fire->GetVisible());
    fire->SetGameLogic(facade.get());
    EXPECT_TRUE(fire->GetVisible());
    Report(kFireExtinguished);
    EXPECT_FALSE(fire->GetVisible());
    fire->SetGameLogic(nullptr);

    UIFireIcon* calm = Add<UIFireIcon>();
    calm->SetGameLogic(facade.get());
    EXPECT_FALSE(calm->GetVisible()) << "no fire, no icon";
    calm->SetGameLogic(nullptr);
}
} // namespace
