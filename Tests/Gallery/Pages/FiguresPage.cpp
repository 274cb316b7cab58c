/*
 * Shows how one changed module affects a stock vehicle's figures, on three sheets that each stay
 * on a different page. Loading creates the vehicle and ties four buttons to a module each. The
 * controllers that fill the sheets are made in WillAppear, and a tap then goes through TryOn,
 * which moves the mark and passes the module to all of them.
 */
#include "Classes/Common/Items/Items.h"
#include "Classes/Common/Items/Vehicles/VehicleDescr.h"
#include "Classes/Hangar/Params/UIHangarTankParamsController.h"
#include "Classes/Hangar/Params/UIPageControl.h"
#include "Engine/Core/Base/ObjectRegistrator.h"
#include "Tests/Gallery/Pages/VehicleNamed.h"

using namespace Pelma;

/// The three pages of a stock vehicle's figures side by side, while its best module of one kind is tried on.
class FiguresPage final : public UIControl
{
public:
    void LoadFromYamlNodeCompleted() override
    {
        items.Init();
        vehicle = VehicleDescr::CreateStock(VehicleNamed("ussr:Bustard"));
        const VehicleType& type = *vehicle->type;
        // The last entry of each list is taken as the best, so no list may be empty. The gun comes
        // from the turret that the stock vehicle carries, not from the best turret. The pointers
        // are borrowed from the vehicle and its type, which the page keeps alive.
        const std::pair<const char*, const VehicleComponent*> choices[] = {{"gun", vehicle->turret->guns.back().Get()},
                                                                           {"turret", type.turrets.back().Get()},
                                                                           {"engine", type.engines.back().Get()},
                                                                           {"chassis", type.chassis.back().Get()}};
        for (const auto& [button, module] : choices)
        {
            FindByName(button)->AddEvent(EVENT_TOUCH_UP_INSIDE, [this, button, module] { TryOn(button, module); });
        }
        // Matches the gun that WillAppear tries on first.
        MarkChoice("gun");
    }

    /// By now the sheets have their sizes, which the tables take.
    void WillAppear() override
    {
        // The page can appear more than once; without this, old controllers would pile up beside
        // the new ones.
        controllers.clear();
        for (int index = 0; const char* sheet : {"ratings", "details", "module"})
        {
            auto* pages = FindByName(sheet)->FindByName<UIPageControl>("pages");
            controllers.push_back(MakeRef<UIHangarTankParamsController>(pages, 1, false));
            controllers.back()->UpdateParamsWithChangedModule(vehicle.Get(), vehicle->turret->guns.back().Get());
            // The index grows with the sheets, so ratings shows page 0, details page 1 and module
            // page 2.
            pages->SetCurrentPage(index++);
        }
    }

private:
    void TryOn(const char* button, const VehicleComponent* module)
    {
        MarkChoice(button);
        for (const RefPtr<UIHangarTankParamsController>& controller : controllers)
        {
            controller->UpdateParamsWithChangedModule(vehicle.Get(), module);
        }
    }

    void MarkChoice(std::string_view chosen)
    {
        for (const char* button : {"gun", "turret", "engine", "chassis"})
        {
            // Compares characters, not addresses, because one side is a string_view. Every button
            // is set on each call, which clears the previous mark.
            FindByName(button)->SetSelected(button == chosen);
        }
    }

    Items items;
    RefPtr<VehicleDescr> vehicle;
    std::vector<RefPtr<UIHangarTankParamsController>> controllers;
};

PELMA_REGISTER_CLASS(FiguresPage);
