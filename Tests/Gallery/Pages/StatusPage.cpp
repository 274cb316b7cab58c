/*
 * Fills the battle widgets from fixed data by calling their models directly, in place of a server.
 * The vehicle is made first, because its extras, its shots and its descriptor string feed the
 * later steps. The damage panels and text lines are attached before the module events are sent,
 * and the kill feed joins between the player list and the kills. On destruction the listeners are
 * detached first, then the controls are removed, and the members go last.
 */
#include "Classes/Battle/DamagedModules/DamagePanelsChangeListener.h"
#include "Classes/Battle/DamagedModules/UIDamagedModules.h"
#include "Classes/Battle/Equipment/UIEquipmentControl.h"
#include "Classes/Battle/Equipment/UIShellSelectorControl.h"
#include "Classes/Battle/Logic/ClientArena.h"
#include "Classes/Battle/Logic/DamagedModules.h"
#include "Classes/Battle/Logic/NotificationQueue.h"
#include "Classes/Battle/Notifications/TextNotificationControl.h"
#include "Classes/Battle/Notifications/UIBattleNotifications.h"
#include "Classes/Chat/ChatCommandsMetaInfo.h"
#include "Classes/Common/Items/Components/Gun.h"
#include "Classes/Common/Items/Components/Shell.h"
#include "Classes/Common/Items/Equipment/Equipment.h"
#include "Classes/Common/Items/Items.h"
#include "Classes/Common/Items/Vehicles/VehicleCache.h"
#include "Classes/Common/Items/Vehicles/VehicleDescr.h"
#include "Classes/Options/GameOptions.h"
#include "Engine/Core/Base/ObjectRegistrator.h"
#include "Libs/pickle/PickleWriter.h"
#include "Libs/pickle/Val.h"
#include "Tests/Gallery/Pages/VehicleNamed.h"

#include <array>

using namespace Pelma;

namespace
{
constexpr char kVehicle[] = "ussr:Siskin";

/// Stacks the two damage panels above the bottom edge, the crew over the devices, as the bottom HUD does.
struct StackedPanels final : DamagePanelsChangeListener
{
    // Either call places both panels, since the crew's position depends on the height of the
    // devices.
    void PlaceDamagedParts(UIControl* devices, UIControl* crew) override { Stack(devices, crew); }
    void PlaceDamagedCrew(UIControl* devices, UIControl* crew) override { Stack(devices, crew); }
    void RemoveDamagedParts(UIControl* devices, UIControl*) override { devices->RemoveFromParent(); }
    void RemoveDamagedCrew(UIControl*, UIControl* crew) override { crew->RemoveFromParent(); }

    static void Stack(UIControl* devices, UIControl* crew)
    {
        // One panel may have no parent yet when the other is placed, so whichever parent is found
        // gives the area. With neither, the positions are worked out from a zero size.
        UIControl* area = devices->GetParent() ? devices->GetParent() : crew->GetParent();
        const Vector2 size = area ? area->GetSize() : Vector2();
        // Half sizes are used because a position is the center of a panel. In an area 168 high,
        // devices 40 high get y = 140 and span 120 to 160; a crew panel 30 high gets y = 97 and
        // spans 82 to 112. That leaves 8 units below the devices and 8 between the panels.
        devices->SetPosition({size.x / 2.0f, size.y - devices->GetSize().y / 2.0f - 8.0f});
        crew->SetPosition({size.x / 2.0f, size.y - devices->GetSize().y - crew->GetSize().y / 2.0f - 16.0f});
    }
};

// Compares the equipment's own ID, not the key of the map, and returns the first match or null.
// The cache keeps ownership of the result.
const Equipment* OfKind(int kind)
{
    for (const auto& [id, equipment] : VehicleCache::Instance()->GetEquipments())
    {
        if (equipment->GetEquipmentID() == kind)
        {
            return equipment.Get();
        }
    }
    return nullptr;
}
} // namespace

/// The own vehicle's status in a battle, without a server: both damage panels with a repair running, three text
/// lines, three consumables (one used up, two running), the open row of three shells and a full kill feed.
class StatusPage final : public UIControl
{
public:
    void LoadFromYamlNodeCompleted() override
    {
        // Comes first, as the vehicle and equipment lookups below depend on the item definitions.
        items.Init();
        commands = std::make_unique<ChatCommandsMetaInfo>(GameOptions::Instance());
        // The string is kept because it serves twice: to create the vehicle here and to describe
        // the vehicle of each player in the arena list.
        const std::string tank = VehicleDescr::CreateStockDescr(VehicleNamed(kVehicle)).GetVehicleStringDescr();
        vehicle = VehicleDescr::Create(tank);
        const Rect screen(Vector2(), GetSize());

        textLines = AddControl(MakeRef<TextNotificationControl>(Vector2(screen.dx / 2.0f, screen.dy - 190.0f)));
        textLines->OnDevOptionsChanged(GameOptions::Instance());
        // The model below was built with this queue, so the text lines listen before its first
        // event is sent.
        queue->AddListener(textLines);

        bottom = AddControl(MakeRef<UIControl>(Rect(screen.dx / 2.0f - 200.0f, screen.dy - 168.0f, 400.0f, 168.0f)));
        damage = MakeRef<UIDamagedModules>(bottom);
        damage->OnDevOptionsChanged(GameOptions::Instance());
        damage->AddDamagePanelsChangeListener(&panels);
        damage->BuildCrewIcons(vehicle.Get());
        // The panels must be a delegate of the model before the events below, or they would miss
        // these changes.
        model->AddDelegate(damage.Get());
        // The model is told about modules by the vehicle's own extras, so each kind is looked up
        // there first.
        const auto extra = [this](eExtrasTypes kind) { return vehicle->GetExtraByIndex(kind); };
        model->SetModuleEvent(extra(EXTRA_GUN), 5);
        model->SetModuleEvent(extra(EXTRA_ENGINE), 4);
        model->SetModuleEvent(extra(EXTRA_DRIVER), 5);
        // The repair comes after the gun's own event above; the engine and the driver get none.
        model->UpdateModuleRepair(extra(EXTRA_GUN), 50, 4.0f);

        consumables =
            AddControl(MakeRef<UIEquipmentControl>(Rect(screen.dx - 96.0f, screen.dy - 400.0f, 80.0f, 240.0f)));
        consumables->SetName("equipment_panel");
        // Each entry holds kind, count, stage and timing. The used-up one is READY with a count of
        // 0; the two running ones have a count of 1 and the timings 45 and 5.
        const std::array<std::tuple<int, unsigned, EQUIPMENT_STAGES::Enum, int>, 3> carried = {
            std::tuple{Equipment::LargeMedkit, 0u, EQUIPMENT_STAGES::READY, 0},
            std::tuple{Equipment::SmallRecoverKit, 1u, EQUIPMENT_STAGES::COOLDOWN, 45},
            std::tuple{Equipment::Afterburning, 1u, EQUIPMENT_STAGES::ACTIVE, 5}};
        for (std::size_t slot = 0; slot < carried.size(); ++slot)
        {
            const auto& [kind, count, stage, timing] = carried[slot];
            const Equipment* definition = OfKind(kind);
            // Slots 0 to 2 become the indexes 3 to 5, which follow the 0 to 2 of the three shells
            // below. An unknown kind yields an empty descriptor instead of a null access.
            records[slot] = EquipmentType(definition ? definition->compactDescr : ItemCompactDescr(),
                                          static_cast<int>(slot) + 3, count, stage, timing);
            consumables->UpdateEquipment(records[slot]);
        }

        shells =
            AddControl(MakeRef<UIShellSelectorControl>(Rect(screen.dx - 520.0f, screen.dy - 90.0f, 400.0f, 80.0f)));
        const std::vector<Shot>& shots = vehicle->gun->shots;
        for (std::size_t kind = 0; kind < shots.size(); ++kind)
        {
            // The amounts are 30 for kind 0, none for kind 1 and 30 - 20 = 10 for kind 2, so the
            // row also shows a shell that has run out.
            shells->OnAmmoAdded({shots[kind].shell->compactDescr, static_cast<std::int32_t>(kind),
                                 kind == 1 ? 0 : 30 - static_cast<std::int32_t>(kind) * 10, 0});
        }
        // Kind 0 can be made current only now that it has been added.
        shells->OnCurrentAmmoChanged(0, true);
        shells->SetExpanded(true, false);

        feed = AddControl(MakeRef<UIBattleNotifications>(Vector2(screen.dx / 2.0f, 16.0f)));
        feed->OnDevOptionsChanged(GameOptions::Instance());
        OC::Arr list;
        const std::pair<const char*, int> players[] = {{"Ann", 1}, {"Bob", 2}, {"Cid", 1}, {"Eve", 2}};
        // The ids follow the order of the list: Ann is 51, Bob 52, Cid 53 and Eve 54. The kills
        // below refer to them by these numbers.
        for (int id = 51; const auto& [name, team] : players)
        {
            // The fields are told apart by position alone, so their order and number must match
            // what the arena reads.
            list.append(OC::Tup{id, tank, name, team, true, true, false, std::uint64_t(1000 + id), std::string(), 0, 0,
                                false, OC::Arr{}});
            ++id;
        }
        arena->UpdateArena(ClientArena::UPDATE_VEHICLE_LIST, OC::Dumps(list));
        // The feed joins once the players are known but before the kills, so that each kill
        // reaches it as a new event.
        feed->SetArena(arena.Get());
        arena->AddDelegate(feed);
        // The pairs are victim and killer: Ann destroys Bob, Eve destroys Cid, and Eve then counts
        // as her own killer.
        for (const auto& [victim, killer] : {std::pair{52, 51}, std::pair{53, 54}, std::pair{54, 54}})
        {
            arena->UpdateArena(ClientArena::UPDATE_VEHICLE_KILLED, OC::Dumps(OC::Tup{victim, killer, 0}));
        }
    }

private:
    ~StatusPage() override
    {
        // Detaching needs pointers to controls that still exist, so it comes before
        // RemoveAllControls. The controls in turn go before the vehicle and the definitions below.
        arena->RemoveDelegate(feed);
        queue->RemoveListener(textLines);
        model->RemoveDelegate(damage.Get());
        damage->RemoveDamagePanelsChangeListener(&panels);
        RemoveAllControls();
    }

    // Declared first, so that the definitions outlive the vehicle.
    Items items;
    std::unique_ptr<ChatCommandsMetaInfo> commands;
    RefPtr<VehicleDescr> vehicle;
    RefPtr<NotificationQueue> queue = MakeRef<NotificationQueue>();
    // Takes the queue in its initializer, so it must stay declared after it.
    RefPtr<DamagedModules> model = MakeRef<DamagedModules>(queue.Get());
    // The name matches the first entry of the player list, which makes Ann the own player.
    RefPtr<ClientArena> arena = MakeRef<ClientArena>(1, ARENA_GUI_TYPE::RANDOM, "Ann");
    StackedPanels panels;
    // Members rather than locals, so the records handed to the consumables panel live as long as
    // the page.
    std::array<EquipmentType, 3> records;
    // The plain pointers here are children added with AddControl; the control tree owns them.
    TextNotificationControl* textLines = nullptr;
    UIControl* bottom = nullptr;
    RefPtr<UIDamagedModules> damage;
    UIEquipmentControl* consumables = nullptr;
    UIShellSelectorControl* shells = nullptr;
    UIBattleNotifications* feed = nullptr;
};

PELMA_REGISTER_CLASS(StatusPage);
