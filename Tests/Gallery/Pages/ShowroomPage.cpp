/*
 * Puts a garage view under the control of three driver commands: one describes the vehicles, one
 * sets up the scene, one swaps the live view for a picture of it. Loading the page runs the same
 * handler as the "show" command, with an empty request. Item definitions are set up before the
 * first vehicle is created and outlive the controls that show it. A picture takes two requests,
 * the first to draw it and the second, with "reveal", to show it.
 */
#include "Classes/Common/Items/Items.h"
#include "Classes/Common/Items/Vehicles/VehicleCache.h"
#include "Classes/Common/Items/Vehicles/VehicleDescr.h"
#include "Classes/Hangar/View3D/UIHangar3DView.h"
#include "Classes/Utils/UIHelpers.h"
#include "Engine/Application/Driver/DriverCommand.h"
#include "Engine/Core/Base/ObjectRegistrator.h"
#include "Tests/Gallery/Pages/VehicleNamed.h"

using namespace Pelma;

namespace
{
constexpr char kPlainHangar[] = "~res:/3d/Maps/hangarlow/hv01.sc2";
constexpr char kPremiumHangar[] = "~res:/3d/Maps/hangar/hv1.sc2";
constexpr char kFirstVehicle[] = "ussr:Rook";

/// The name, the files and the names of the parts of every vehicle.
Json DescribeRoster(const YamlNode&)
{
    std::vector<Json> roster;
    for (int32_t nation = 0; nation < Nations::COUNT; ++nation)
    {
        for (const auto& [id, tank] : VehicleCache::Instance()->GetVehicleList().GetList(Nations::eNationId(nation)))
        {
            const VehicleType& type = *VehicleDescr::CreateStock(tank->compactDescr)->type;
            // Guns are gathered turret by turret without removing duplicates, so a gun that fits
            // two turrets is listed twice.
            std::vector<std::string> turrets;
            std::vector<std::string> guns;
            for (const RefPtr<Turret>& turret : type.turrets)
            {
                turrets.push_back(turret->partName);
                for (const RefPtr<Gun>& gun : turret->guns)
                {
                    guns.push_back(gun->partName);
                }
            }
            // The "casemate" flag comes from the vehicle's class, not from its turrets.
            roster.push_back(Json::Object({{"name", VehicleList::GetFullName(*tank)},
                                           {"model", type.modelPath},
                                           {"wreck", type.destroyedModelPath},
                                           {"casemate", tank->tankClass == Tank::AT_SPG},
                                           {"turrets", turrets},
                                           {"guns", guns}}));
        }
    }
    return roster;
}

RefPtr<VehicleDescr> CreateVehicle(const std::string& fullName, bool stock)
{
    // Throws a DriverError for an unknown name, so neither configuration is built then.
    const ItemCompactDescr vehicle = VehicleNamed(fullName);
    return stock ? VehicleDescr::CreateStock(vehicle) : VehicleDescr::CreateTop(vehicle);
}
} // namespace

/// The garage's 3D view with any vehicle in it.
class ShowroomPage final : public UIControl
{
public:
    void LoadFromYamlNodeCompleted() override
    {
        // Must come before Show, which already looks up and builds a vehicle.
        items.Init();
        view = FindByName<UIHangar3DView>("view");
        copy = FindByName("copy");
        // An empty request names no vehicle, so Show falls back to kFirstVehicle.
        Show(YamlNode());
    }

private:
    // The vehicle must go before its definitions.
    ~ShowroomPage() override { RemoveAllControls(); }

    Json Show(const YamlNode& request)
    {
        view->SetHangarScene(request["premium"].AsBool() ? kPremiumHangar : kPlainHangar);
        // The vehicle is looked up after the scene is set, so an unknown name ends the request
        // with the hangar already switched.
        view->SelectTank(CreateVehicle(request["vehicle"].AsString(kFirstVehicle), request["stock"].AsBool()).Get(),
                         request["destroyed"].AsBool());
        view->OnDevOptionsChanged();
        request["fanfares"].AsBool() ? view->OnFanfares() : view->EndFanfares();
        // An earlier snapshot may have left the copy visible and the view hidden, so both are put
        // back.
        copy->SetVisible(false);
        view->SetVisible(true);
        return {};
    }

    /// Draws the view off screen into a copy, which is shown in its place when asked for.
    Json TakeSnapshot(const YamlNode& request)
    {
        // Without "reveal" the view is drawn into the copy, which stays hidden. With it nothing is
        // drawn, and the picture from the earlier request appears.
        if (!request["reveal"].AsBool())
        {
            view->WillDisappear(); // as under a dialog, so that the camera holds still
            copy->SetSprite(RenderControlToSprite(view).Get());
        }
        copy->SetVisible(request["reveal"].AsBool());
        view->SetVisible(!request["reveal"].AsBool());
        return {};
    }

    // Declared first and so destroyed last, after the other members.
    Items items;
    // This pointer and the next are looked up by name on load and are not owned here.
    UIHangar3DView* view = nullptr;
    UIControl* copy = nullptr;
    // The commands are declared last, so they are destroyed first, and no handler that holds this
    // outlives the fields it uses.
    DriverCommand rosterCommand{"roster", DescribeRoster};
    DriverCommand showCommand{"show", [this](const YamlNode& request) { return Show(request); }};
    DriverCommand snapshotCommand{"snapshot", [this](const YamlNode& request) { return TakeSnapshot(request); }};
};

PELMA_REGISTER_CLASS(ShowroomPage);
