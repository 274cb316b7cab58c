/*
 * Runs the life of a tab page: the first Show builds it through Init, and later ones only reveal
 * it until Deinit clears the flag. Hide keeps the content.
 */
#include "Classes/Hangar/BattleResults/UIBattleResultsPageController.h"

#include "Classes/Hangar/BattleResults/BattleResultsScreen.h"
#include "Classes/NQ/Account/BattleResults/BattleResultsStructs.h"
#include "Engine/UI/UIControl.h"

UITabContentController::UITabContentController(Pelma::UIControl* control)
    : control(control)
{
}

UITabContentController::~UITabContentController() = default;

void UITabContentController::Show()
{
    // Init itself must set isInitialized, or the page is rebuilt on each showing.
    if (!isInitialized)
    {
        Init();
    }
    WillBecomeVisible();
    control->SetVisible(true);
}

void UITabContentController::Hide()
{
    WillBecomeInvisible();
    control->SetVisible(false);
}

UIBattleResultsPageController::UIBattleResultsPageController(BattleResultsScreen* screen, Pelma::UIControl* control)
    : UITabContentController(control)
    , screen(screen)
{
}

UIBattleResultsPageController::~UIBattleResultsPageController()
{
    battleResultData.Reset();
    screen.Reset();
}

// Only stores the result; a page already built shows it after Refresh.
void UIBattleResultsPageController::SetBattleResult(BattleResultsStructs::FullResultData* data)
{
    battleResultData = data;
}

HangarContext* UIBattleResultsPageController::GetHangarContext() const
{
    return screen->GetHangarContext();
}
