/*
 * Common base of the details tabs: it keeps counted references to the battle result and the hangar
 * context for as long as the tab lives.
 */
#include "Classes/Hangar/BattleResults/Details/UIDetailsPageController.h"

#include "Classes/Hangar/HangarContext.h"
#include "Classes/NQ/Account/BattleResults/BattleResultsStructs.h"
#include "Engine/UI/UIControl.h"

UIDetailsPageController::UIDetailsPageController(Pelma::UIControl* control, HangarContext* context)
    : UITabContentController(control)
    , hangarContext(context)
{
}

UIDetailsPageController::~UIDetailsPageController()
{
    battleResultData.Reset();
    hangarContext.Reset();
}

void UIDetailsPageController::SetBattleResult(BattleResultsStructs::FullResultData* result)
{
    // Only stored, nothing is redrawn: tabs that read it in Init need it before.
    battleResultData = result;
}
