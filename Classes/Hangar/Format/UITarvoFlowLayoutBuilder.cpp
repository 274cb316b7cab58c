/*
 * Turns amounts of currency into controls with a number and an icon, and appends them to the flow.
 * The named adders differ in nothing but the icon frame and all go through AddCurrency, so a
 * change there reaches every currency. GetAmountStyle is static so that amounts made without a
 * builder can look the same.
 */
#include "Classes/Hangar/Format/UITarvoFlowLayoutBuilder.h"

#include "Classes/Utils/Dates/TimeUtils.h"
#include "Classes/Utils/UIHelpers.h"
#include "Engine/Core/Time/DateTime.h"
#include "Engine/UI/Controls/UIStaticText.h"

using namespace Pelma;
using namespace UIHangarHelpers;

void UITarvoFlowLayoutBuilder::AddGold(int amount, IconSize iconSize, const TextStyle* style)
{
    AddCurrency(amount, CURRENCY_ICON_FRAME_GOLD, iconSize, style);
}

void UITarvoFlowLayoutBuilder::AddCredits(int amount, IconSize iconSize, const TextStyle* style)
{
    AddCurrency(amount, CURRENCY_ICON_FRAME_CREDIT, iconSize, style);
}

void UITarvoFlowLayoutBuilder::AddFreeXP(int amount, IconSize iconSize, const TextStyle* style)
{
    AddCurrency(amount, CURRENCY_ICON_FRAME_FREE_XP, iconSize, style);
}

void UITarvoFlowLayoutBuilder::AddXP(int amount, IconSize iconSize, const TextStyle* style)
{
    AddCurrency(amount, CURRENCY_ICON_FRAME_XP, iconSize, style);
}

void UITarvoFlowLayoutBuilder::AddCrewXP(int amount, IconSize iconSize, const TextStyle* style)
{
    AddCurrency(amount, CURRENCY_ICON_FRAME_CREW_XP, iconSize, style);
}

void UITarvoFlowLayoutBuilder::AddCurrency(int amount, int currency, IconSize iconSize, const TextStyle* style)
{
    // The temporary reference lives until the end of this statement, which keeps the control alive
    // while AddControl takes it over.
    AddControl(CreateCurrencyControl(amount, currency, iconSize, GetAmountStyle(amount, style)).Get());
}

// Works on a copy, so the caller's style stays as it was. An amount of -500 with a style keeps
// that style's font and changes just the colour; 500 without a style gets the default one in bold.
// Zero does not count as negative.
TextStyle UITarvoFlowLayoutBuilder::GetAmountStyle(int amount, const TextStyle* style)
{
    TextStyle result = style ? *style : TextStyle::Default;
    if (!style)
    {
        result.fontPreset = TextStyle::DefaultFontPresetBold;
    }
    if (amount < 0)
    {
        result.textColor = NEGATIVE_NUMBER_COLOR;
    }
    return result;
}

RefPtr<UIStaticText> UITarvoFlowLayoutBuilder::CreateUnixTimeLabel(int unixTime)
{
    constexpr int kFontSize = 21;
    return CreateLabel(TimeUtils::FormatDateTime(unixTime), GetFontPresetName(kFontSize, true));
}
