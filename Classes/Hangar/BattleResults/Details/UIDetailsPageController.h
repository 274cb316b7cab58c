#pragma once

#include "Classes/Hangar/BattleResults/UIBattleResultsPageController.h"

/// One tab of the details page. It holds the result that the details page had when it built its tabs.
class UIDetailsPageController : public UITabContentController
{
public:
    UIDetailsPageController(Pelma::UIControl* control, HangarContext* context);
    ~UIDetailsPageController() override;

    /// Null is allowed.
    virtual void SetBattleResult(BattleResultsStructs::FullResultData* result);
    virtual void Refresh() {}

protected:
    Pelma::RefPtr<BattleResultsStructs::FullResultData> battleResultData;
    Pelma::RefPtr<HangarContext> hangarContext;
};
