#pragma once

#include "Classes/Hangar/UIHangarHelpers.h"
#include "Classes/UICommon/UIFormatter/UIFlowLayoutBuilder.h"

/// A flow layout that also takes amounts with their icons. Without a style they are bold; negative ones are always red.
class UITarvoFlowLayoutBuilder final : public UIFlowLayoutBuilder
{
public:
    using IconSize = UIHangarHelpers::eCurrencyIconSize;

    void AddGold(int amount, IconSize iconSize, const TextStyle* style = nullptr);
    void AddCredits(int amount, IconSize iconSize, const TextStyle* style = nullptr);
    void AddFreeXP(int amount, IconSize iconSize, const TextStyle* style = nullptr);
    void AddXP(int amount, IconSize iconSize, const TextStyle* style = nullptr);
    void AddCrewXP(int amount, IconSize iconSize, const TextStyle* style = nullptr);
    void AddCurrency(int amount, int currency, IconSize iconSize, const TextStyle* style = nullptr);

    static TextStyle GetAmountStyle(int amount, const TextStyle* style = nullptr);
    /// The local date and time.
    static Pelma::RefPtr<Pelma::UIStaticText> CreateUnixTimeLabel(int unixTime);
};
