#pragma once

#include "Engine/Core/Base/RefPtr.h"

class BattleResultsScreen;
class HangarContext;

namespace BattleResultsStructs
{
struct FullResultData;
}

namespace Pelma
{
class UIControl;
}

/// A page shown under a tab. It builds its content on the first showing (`Init`) and may tear it down (`Deinit`).
class UITabContentController
{
public:
    explicit UITabContentController(Pelma::UIControl* control);
    virtual ~UITabContentController();

    UITabContentController(const UITabContentController&) = delete;
    UITabContentController& operator=(const UITabContentController&) = delete;

    virtual void Init() = 0;
    virtual void Deinit() {}
    virtual void WillBecomeVisible() {}
    virtual void WillBecomeInvisible() {}

    Pelma::UIControl* GetControl() const { return control.Get(); }
    bool IsInitialized() const { return isInitialized; }

    /// Shows the page, building it first if this is its first showing.
    void Show();
    void Hide();

protected:
    Pelma::RefPtr<Pelma::UIControl> control;
    bool isInitialized = false;
};

/// One of the battle-results screen's pages, showing the result that the screen hands it.
class UIBattleResultsPageController : public UITabContentController
{
public:
    UIBattleResultsPageController(BattleResultsScreen* screen, Pelma::UIControl* control);
    ~UIBattleResultsPageController() override;

    /// Null is allowed.
    virtual void SetBattleResult(BattleResultsStructs::FullResultData* data);
    /// Rebuilds what the page shows from the result it now has.
    virtual void Refresh() {}

    HangarContext* GetHangarContext() const;

protected:
    Pelma::RefPtr<BattleResultsScreen> screen;
    Pelma::RefPtr<BattleResultsStructs::FullResultData> battleResultData;
};
