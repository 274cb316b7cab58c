#include "Classes/Hangar/Prebattle/StartWithBotsDialog.h"

#include "Engine/UI/Controls/UISlider.h"
#include "Tests/Support/UI/UITest.h"

using StartWithBotsDialogTest = Testing::UITest;

TEST_F(StartWithBotsDialogTest, CountsWholeBotsAndNoneForAMissingSlider)
{
    LoadLayout("dialog (StartWithBotsDialog): {AlliesSlider (Slider): {}}");
    auto* allies = Find<Pelma::UISlider>("AlliesSlider");
    allies->SetMaxValue(7.0f);
    allies->SetValue(3.7f);

    EXPECT_EQ(Find<StartWithBotsDialog>("dialog")->GetBotsAllies(), 3u);
    EXPECT_EQ(Find<StartWithBotsDialog>("dialog")->GetBotsEnemies(), 0u);
}
