/*
 * Checks that the dialog turns slider values into whole bot counts, cutting 3.7 down to 3, and
 * answers zero once a slider is gone from its tree.
 */
#include "Classes/Hangar/Prebattle/StartWithBotsDialog.h"

#include "Engine/UI/Controls/UISlider.h"
#include "Tests/Support/UI/UITest.h"

using StartWithBotsDialogTest = Testing::UITest;

TEST_F(StartWithBotsDialogTest, CountsWholeBotsAndNoneForAMissingSlider)
{
    const auto dialog = Pelma::MakeRef<StartWithBotsDialog>();
    dialog->FindByName<Pelma::UISlider>("AlliesSlider")->SetValue(3.7f);
    dialog->FindByName("EnemiesSlider")->RemoveFromParent();

    EXPECT_EQ(dialog->GetBotsAllies(), 3u);
    EXPECT_EQ(dialog->GetBotsEnemies(), 0u);
}
