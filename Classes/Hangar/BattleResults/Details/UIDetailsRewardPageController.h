#pragma once

#include "Classes/Hangar/BattleResults/Details/UIDetailsPageController.h"
#include "Classes/Utils/ScopedSubscriptions.h"

#include <functional>
#include <vector>

class UIBox;

namespace Pelma
{
class BaseObject;
}

/// A list of what a battle paid, line by line, in two columns: without and with a premium account. The column of the
/// account the player had in the battle is opaque, the other faded. A banner below offers premium to a player without.
class UIDetailsRewardPageController : public UIDetailsPageController
{
public:
    static constexpr float kOtherAccountTypeAlpha = 0.25f;
    /// A table shorter than its panel spreads over it, each row up to this many times its own height.
    static constexpr float kMostRowGrowth = 1.5f;

    UIDetailsRewardPageController(Pelma::UIControl* control, HangarContext* context);
    ~UIDetailsRewardPageController() override;

    /// The concrete page has loaded its layout.
    void Init() override;

    /// Hidden when asked to be and both amounts are 0; negative amounts are red.
    void SetValue(Pelma::UIControl* row, int withoutPremium, int withPremium, bool hideWhenZero) const;
    void SetValue(Pelma::UIControl* row, int value, bool hideWhenZero) const;

    void InitPremiumBanner();

protected:
    virtual void InitContent() = 0;

    /// A direct child of the list.
    Pelma::UIControl* Row(const char* name) const;
    /// A group of rows: fills it, fits it to its rows, and says whether any of them shows.
    bool FillGroup(const char* group, const std::function<void(Pelma::UIControl* box)>& fill) const;
    bool IsPremiumBattle() const;

private:
    void SetColumnsAlpha(Pelma::UIControl* row) const;
    /// The rows take the panel's width and grow to fill its height, as far as they may; the panel then ends below
    /// the table. A table taller than the panel scrolls.
    void FitToPanel();
    void OnBuyPremiumPressed(Pelma::BaseObject* sender, void* userData, void* callerData);
    void OnAccountTypeUpdated(Pelma::BaseObject* sender, void* userData, void* callerData);

    struct FittedRow
    {
        Pelma::UIControl* control; ///< held by the list
        float height;              ///< as the layout draws it
    };

    Pelma::RefPtr<UIBox> list;
    std::vector<FittedRow> rows;
    float bannerRoom = 0; ///< below the panel, for the premium banner
    ScopedSubscriptions subscriptions;
};
