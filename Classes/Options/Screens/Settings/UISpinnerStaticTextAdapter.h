#pragma once

#include "Engine/UI/Controls/UISpinner.h"

#include <string>
#include <utility>

namespace Pelma
{
class UIStaticText;
}

/// Items of a label and a description. The label goes into each item's "spinnerText", the chosen item's description
/// into the "Description" beside the spinner.
class UISpinnerStaticTextAdapter : public Pelma::VectorSpinnerAdapter<std::pair<std::wstring, std::wstring>>
{
public:
    using Item = std::pair<std::wstring, std::wstring>;

    UISpinnerStaticTextAdapter(const std::vector<Item>& items, int selected);

    void DisplaySelectedData(Pelma::UISpinner* spinner) override;
    void FillScrollableContent(Pelma::UIControl* item, eItemOrder order) override;

protected:
    ~UISpinnerStaticTextAdapter() override = default;

private:
    Pelma::UISpinner* shownSpinner = nullptr;       // not held
    Pelma::UIStaticText* descriptionText = nullptr; // not held; beside `shownSpinner`
};
