/*
 * Makes the page itself the listener and delegate of its controls, so their callbacks arrive here.
 * Page changes and pulls are only noted with GalleryCore, while the list asks the page for its row
 * count, heights and cells. The table works on a vehicle model that the page holds, and a button
 * switches a filter on it.
 */
#include "Classes/UICommon/ControlBinder.h"
#include "Classes/UICommon/Scrolling/UIListPullRefresh.h"
#include "Classes/UICommon/Scrolling/UIParallaxSelector.h"
#include "Classes/UICommon/UITable/UITable.h"
#include "Engine/Core/Base/ObjectRegistrator.h"
#include "Engine/UI/Layout/UIYamlLoader.h"
#include "Tests/Gallery/GalleryCore.h"
#include "Tests/Gallery/Pages/VehicleTable.h"

using namespace Pelma;

/// Pages to swipe, a table to sort and a list to pull.
class CollectionsPage final : public UIControl, UIParallaxSelector::Listener, PullToRefreshDelegate, UIListDelegate
{
public:
    void LoadFromYamlNodeCompleted() override
    {
        const ControlBinder ui(this);
        auto* pager = ui.Get<UIParallaxSelector>("pager");
        pager->InitParallax({0.25f, 1}, "pages", this);
        pager->SetLimits(kOverscroll);

        ui.Get<UITable>("table")->SetModel(vehicles.Get());
        ui.OnTap("filter", {this, &CollectionsPage::ToggleFilter}, SOUND_BUTTON_CHECKBOX);

        auto* news = ui.Get<UIListPullRefresh>("news");
        // Two separate roles: the list delegate supplies the cells, and the refresh delegate hears
        // of the pull.
        news->SetDelegate(this);
        news->refreshDelegate = this;
    }

private:
    static constexpr float kOverscroll = 120;

    void ToggleFilter()
    {
        UIControl* filter = FindByName("filter");
        // The button's selected state is the only record of the filter, so it is flipped first and
        // then read. The model doubles as the filter, and null removes it.
        filter->SetSelected(!filter->GetSelected());
        FindByName<UITable>("table")->ApplyFilter(filter->GetSelected() ? vehicles.Get() : nullptr);
    }

    void OnParallaxPageChanged(int page) override { GalleryCore::Note("page " + std::to_string(page)); }
    void OnRefresh() override { GalleryCore::Note("refresh"); }

    // One row for the hint and one for each of the 19 headlines.
    int ElementsCount(UIList*) override { return 20; }
    int CellHeight(UIList*, int) override { return 56; }

    RefPtr<UIListCell> CellAtIndex(UIList* list, int index) override
    {
        static constexpr const wchar_t* kHeadlines[] = {
            L"Bastion joins the roster", L"Weekend: double credits",    L"New map: Ashford Quarry",
            L"Crews learn faster",       L"Wren gets a lighter gun",    L"Night battles on Saltmarsh",
            L"Squads of three are back", L"Pike 2 now in the shop",     L"Paint for every nation",
            L"Server upkeep on Tuesday", L"The hangar lights go warm",  L"Tracks wear out slower",
            L"Season two begins",        L"Gold at half price today",   L"New medal: Steel Wall",
            L"Maps change every hour",   L"Warden Mk II: armour notes", L"Crew skills reset for free",
            L"Ashford bridge is mended",
        };
        // A new cell is built from the theme on every call; none is reused.
        const RefPtr<UIListCell> cell = UIYamlLoader::CreateFromTheme<UIListCell>("Cell");
        cell->SetSize(list->GetSize());
        // Row 0 holds the hint, so headlines are shifted by one: row 1 takes entry 0 and row 19
        // takes entry 18. The remainder starts the list over if the row count is raised, with row
        // 20 taking entry 0 again.
        cell->SetText(index == 0 ? L"Pull down to refresh" : kHeadlines[(index - 1) % std::size(kHeadlines)]);
        return cell;
    }

    // Kept by the page because the table is handed plain pointers to it, both as model and as
    // filter.
    RefPtr<VehicleTable> vehicles = MakeRef<VehicleTable>();
};

PELMA_REGISTER_CLASS(CollectionsPage);
