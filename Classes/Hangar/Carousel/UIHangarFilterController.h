#pragma once

#include "Engine/Core/Base/Message.h"

#include <map>
#include <string>
#include <vector>

class HangarFilter;
class UICategoryFilter;

namespace Pelma
{
class UIControl;
}

/// Connects the buttons of the filter panel to a filter, which it saves after every change.
class UIHangarFilterController final : public Pelma::BaseObject
{
public:
    UIHangarFilterController(Pelma::UIControl* panel, HangarFilter* filter);

    /// The buttons follow at the next `RefreshAllButtons`.
    void SetFilter(HangarFilter* newFilter);
    void SetFilterRefreshedMessage(const Pelma::Message& message) { refreshedMessage = message; }
    void SetResetAllIfAllSelected(bool reset);

    void RefreshAllButtons();
    void RefreshFavoriteButton();
    void RefreshMultiplyXPButton();

private:
    /// Nations, classes or levels.
    struct Category
    {
        UICategoryFilter* row;
        std::map<std::string, unsigned> valueByButton;
        bool (HangarFilter::*isEnabled)(unsigned) const;
        void (HangarFilter::*setEnabled)(unsigned, bool);
    };

    /// The places of the rows in `categories`.
    enum CategoryIndex
    {
        NATIONS,
        CLASSES,
        LEVELS,
    };

    void OnNationFilterChanged();
    void OnClassFilterChanged();
    void OnLevelFilterChanged();
    void OnCategoryChanged(const Category& category);
    void OnFavoriteButtonPressed();
    void OnMultiplyXPButtonPressed();
    void OnResetButtonPressed();
    void CommitChange();
    void RefreshResetButton();

    Pelma::RefPtr<HangarFilter> filter;
    Pelma::RefPtr<Pelma::UIControl> panel;
    std::vector<Category> categories;
    Pelma::Message refreshedMessage;
};
