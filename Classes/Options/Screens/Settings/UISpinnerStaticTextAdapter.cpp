/*
 * Shows a spinner's entries as text and puts the second string of the selected one into a label
 * beside the spinner.
 */
#include "Classes/Options/Screens/Settings/UISpinnerStaticTextAdapter.h"

#include "Engine/UI/Controls/UIStaticText.h"

using namespace Pelma;

UISpinnerStaticTextAdapter::UISpinnerStaticTextAdapter(const std::vector<Item>& items, int selected)
    : VectorSpinnerAdapter(items, selected)
{
}

void UISpinnerStaticTextAdapter::DisplaySelectedData(UISpinner* spinner)
{
    // The label is looked up again only for a different spinner; without one, the description is
    // skipped.
    if (spinner != shownSpinner)
    {
        shownSpinner = spinner;
        UIControl* container = spinner->GetParent();
        descriptionText = container ? container->FindByName<UIStaticText>("Description", false) : nullptr;
    }
    if (const Item* item = GetItem(CURRENT); item && descriptionText)
    {
        descriptionText->SetText(item->second);
    }
    VectorSpinnerAdapter::DisplaySelectedData(spinner);
}

void UISpinnerStaticTextAdapter::FillScrollableContent(UIControl* item, eItemOrder order)
{
    auto* text = item->FindByName<UIStaticText>("spinnerText");
    const Item* shown = GetItem(order);
    if (text)
    {
        // Without an item the text is cleared, so no old entry stays visible.
        text->SetText(shown ? shown->first : std::wstring());
    }
}
