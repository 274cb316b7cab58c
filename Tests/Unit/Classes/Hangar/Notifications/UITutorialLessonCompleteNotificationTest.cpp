/*
 * Sets up the tutorial banner from its real layout with one lesson after another and checks that
 * the name fits the space it has. First the name's rectangle must end before the reward begins;
 * then, per lesson, the width of the text is compared with the width of its control. Localization
 * is started in the fixture's constructor, before any text is asked for.
 */
#include "Classes/Hangar/Notifications/UITutorialLessonCompleteNotification.h"

#include "Classes/Hangar/Notifications/HangarNotification.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/UI/Controls/UIStaticText.h"
#include "Tests/Support/UI/UITest.h"

using namespace Pelma;

namespace
{
class UITutorialLessonCompleteNotificationTest : public Testing::UITest
{
protected:
    UITutorialLessonCompleteNotificationTest() { LocalizationSystem::Init(); }
};
} // namespace

TEST_F(UITutorialLessonCompleteNotificationTest, TheNameOfEveryLessonFitsItsBannerWhole)
{
    LoadLayout("import: [UI/Tablet/NotificationPopup.yaml]\nbanner (TutorialLessonCompleteNotification): {}");
    auto* banner = Find<UITutorialLessonCompleteNotification>("banner");
    auto* name = banner->FindByName<UIStaticText>("LessonName");
    const UIControl* reward = banner->FindByName("Reward");
    ASSERT_TRUE(name && reward);
    // The name and the reward share a line, side by side.
    EXPECT_LE(name->GetRect().x + name->GetRect().dx, reward->GetRect().x);
    // Measured as it stands, without the shortening that would otherwise hide what does not fit.
    name->SetFittingOption(0);
    for (const auto lesson :
         {TutorialIds::LESSON_TURRET_UNLOCK, TutorialIds::LESSON_GUN_UNLOCK, TutorialIds::LESSON_EQUIPMENT,
          TutorialIds::LESSON_NEW_TANK_1, TutorialIds::LESSON_NEW_TANK_2, TutorialIds::LESSON_BATTLE_4,
          TutorialIds::LESSON_OPTIONAL_DEVICES, TutorialIds::LESSON_NEW_NATION})
    {
        // The temporary reference lives until the end of this statement, which keeps the
        // notification alive during Setup.
        banner->Setup(
            MakeRef<TutorialLessonCompleteNotification>(lesson, ShopPrices::TutorialLessonBonus{}, Nations::USSR)
                .Get());
        // Lets the interface process the new text before it is measured.
        RunFrames();
        EXPECT_LE(name->GetTextSize().x, name->GetSize().x) << TutorialIds::TutorialLessonNames[lesson];
        EXPECT_EQ(name->GetText().find(L"#"), std::wstring::npos);
    }
}
