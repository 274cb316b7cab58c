/*
 * Builds the loading picture for one coming battle from a layout and keeps its two team tables up
 * to date. SetContext must come before LoadResources, which without a context stops once the bare
 * layout is on the screen. InitTable clones one row per vehicle and tags it with the vehicle's id;
 * after that every arena callback ends in RefreshTable, which finds the rows again by those tags,
 * restacks them and recolours them. UnloadResources ends the subscription and drops the context,
 * so the next battle needs SetContext again.
 */
#include "Classes/Battle/Screens/ArenaLoadingScreen.h"

#include "Classes/Battle/Logic/BattleContext.h"
#include "Classes/Common/Dossiers/DossierDescr.h"
#include "Classes/Common/Items/Vehicles/Tank.h"
#include "Classes/Common/Items/Vehicles/VehicleDescr.h"
#include "Classes/Common/Items/Vehicles/VehicleType.h"
#include "Classes/Framework/Sound/SfxSystem.h"
#include "Classes/NQ/Account/AccountRepository.h"
#include "Classes/NQ/Account/AccountSingleton.h"
#include "Classes/NQ/Account/Stats/StatsData.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Classes/UICommon/Info/UITipsView.h"
#include "Classes/UICommon/Wait/SpinAnimation.h"
#include "Classes/Utils/Gameplay/GameplayUtils.h"
#include "Engine/Core/Base/Logger.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/Core/Strings/UTF8Utils.h"
#include "Engine/Render/Align.h"
#include "Engine/Render/RenderManager.h"
#include "Engine/UI/Controls/UIStaticText.h"
#include "Engine/UI/Layout/UIPackage.h"
#include "Engine/UI/Layout/UIPackageLoader.h"

#include <algorithm>
#include <vector>

using namespace Pelma;

namespace
{
constexpr char kLayoutControl[] = "BattleLoadingScreen";
constexpr char kBackgroundsFolder[] = "~res:/Gfx/UI/BattleLoadingScreen/";
constexpr char kOwnRowSprite[] = "~res:/Gfx/UI/BattleLoadingScreen/YourTank";
constexpr char kLevelsSprite[] = "~res:/Gfx/UI/BattleScreenHUD/Levels";
constexpr char kTutorialBattleType[] = "Tutorial battle type";
constexpr int kLoadingFps = 30;
constexpr int kBattleFps = 60;
constexpr int kTutorialLogoFrame = 2;
constexpr int kMaxLevel = 10;

// The pointers are borrowed from the arena's own entries, so callers use the list at once and do
// not keep it. InitTable and RefreshTable both take their order from here, which keeps the first
// stacking and later ones alike.
std::vector<const ArenaVehicleInfo*> SortedVehicles(const ClientArena& arena)
{
    std::vector<const ArenaVehicleInfo*> vehicles;
    for (const auto& [id, info] : arena.GetVehiclesMap())
    {
        vehicles.push_back(info.Get());
    }
    std::sort(vehicles.begin(), vehicles.end(), GameplayUtils::CompareVehicle);
    return vehicles;
}

const Color& RowColor(const ArenaVehicleInfo& info)
{
    return info.isAvatarReady ? ArenaLoadingScreen::READY_COLOR : ArenaLoadingScreen::LOADING_COLOR;
}

// Null when the vehicle has no description yet, or its description has no type or no tank; callers
// must test the result.
const Tank* TankOf(const ArenaVehicleInfo& info)
{
    return info.vehicleDescr && info.vehicleDescr->type != nullptr ? info.vehicleDescr->type->tank : nullptr;
}

// Any link of the chain from the account to the dossier may be absent, and the count is then 0, so
// the tip is chosen as for a player without battles.
std::uint32_t PlayerBattleCount()
{
    const AccountSingleton* account = AccountSingleton::Instance();
    const AccountRepository* repository = account != nullptr ? account->GetAccountRepository() : nullptr;
    const StatsData* stats = repository != nullptr ? repository->GetStatsData() : nullptr;
    const DossierDescr* dossier = stats != nullptr ? stats->GetDossierDescr() : nullptr;
    return dossier != nullptr ? dossier->GetBattlesCount() : 0;
}
} // namespace

ArenaLoadingScreen::ArenaLoadingScreen()
{
    SetName("ArenaLoadingScreen");
}

ArenaLoadingScreen::~ArenaLoadingScreen() = default;

void ArenaLoadingScreen::SetContext(BattleContext* newContext)
{
    context = newContext;
}

bool ArenaLoadingScreen::IsTutorial() const
{
    return context && context->GetClientArena()->GetGuiType() == ARENA_GUI_TYPE::TRAINING;
}

void ArenaLoadingScreen::WillAppear()
{
    RenderManager::Instance()->SetFPS(kLoadingFps);
}

// Sets the battle's rate outright instead of restoring the one found in WillAppear: 30 frames a
// second while loading, 60 afterwards.
void ArenaLoadingScreen::WillDisappear()
{
    RenderManager::Instance()->SetFPS(kBattleFps);
}

void ArenaLoadingScreen::LoadResources()
{
    if (const RefPtr<UIPackage> package = UIPackageLoader().LoadPackage(LAYOUT))
    {
        layout = package->GetControl(kLayoutControl);
    }
    // An empty control stands in for a missing layout, so that layout is not null for the calls
    // below.
    if (!layout)
    {
        Logger::Error("ArenaLoadingScreen: no %s in %s", kLayoutControl, LAYOUT);
        layout = MakeRef<UIControl>();
    }
    AddControl(layout.Get());
    layout->UpdateLayout();
    // Without a battle there is no map, table or tip to show. arenaDelegate stays false, so
    // UnloadResources has no subscription to end.
    if (!context)
    {
        return;
    }

    const std::string serverName = context->GetMapServerName();
    if (SfxSystem* sounds = SfxSystem::Instance())
    {
        sounds->PlayMusic(FastName(serverName));
    }
    const ControlBinder ui(layout.Get());
    ui.SetText("mapName", LocalizedString(context->GetMapLocalName()));
    ui.Get("back")->SetSprite(FilePath(kBackgroundsFolder + serverName + "/BackgroundLoading"));
    // A training battle shows no teams: the table is not built, its panels are hidden, and
    // RefreshTable returns early by the same test.
    if (IsTutorial())
    {
        ui.Get("mapLogo")->SetSpriteFrame(kTutorialLogoFrame);
        for (const char* panel : {"tableLeftBg", "tableRightBg", "MapNameLeftBg", "MapNameRightBg"})
        {
            ui.SetVisible(panel, false);
        }
        ui.SetText("battleType", LocalizedString(kTutorialBattleType));
    }
    else
    {
        InitTable();
    }
    UIControl* progress = ui.Get("progress");
    progress->SetAngle(0);
    StartSpinning(progress);
    // Done after the map name and the rows have their texts, since only texts that are already set
    // can be measured ahead.
    PredrawTextBlocks(layout.Get());

    // Subscribed only once the rows exist, because every callback leads to RefreshTable. The flag
    // records that there is something to remove later.
    context->GetClientArena()->AddDelegate(this);
    arenaDelegate = true;
    tipsView = RefPtr<UITipsView>(ui.Get<UITipsView>("hint"));
    tipsView->ShowNextTip(PlayerBattleCount());
}

// Needs both context and layout. The tables start empty but for their prototypes, which stay in
// place as the origin for stacking.
void ArenaLoadingScreen::InitTable()
{
    ClientArena& arena = *context->GetClientArena();
    const ControlBinder ui(layout.Get());
    UIControl* tables[] = {ui.Get("tableLeftBg"), ui.Get("tableRightBg")};
    UIControl* prototypes[2];
    // The height already used on each side. With a prototype at y 10 and rows 40 high, the rows
    // land at 10, 50 and 90.
    float filled[2] = {0, 0};
    for (int side = 0; side < 2; ++side)
    {
        prototypes[side] = ControlBinder(tables[side]).Get("tableCellPrototype");
        // Hidden for more than looks: RefreshTable tells the prototype from its clones, which it
        // expects under the same name, by visibility alone.
        prototypes[side]->SetVisible(false);
    }

    const ArenaVehicleInfo* own = arena.GetVehicleInfo(arena.GetPlayerVehicleId());
    for (const ArenaVehicleInfo* info : SortedVehicles(arena))
    {
        const int side = info->team == arena.GetPlayerTeamId() ? 0 : 1;
        const RefPtr<UIControl> row = prototypes[side]->Clone();
        row->SetVisible(true);
        // The tag is the only link from a row back to its vehicle; RefreshTable searches by it.
        row->SetTag(info->vehicleId);
        if (info->vehicleId == arena.GetPlayerVehicleId())
        {
            Logger::Debug("%s %d", "InitTable", info->vehicleId);
            row->SetSprite(FilePath(kOwnRowSprite));
            row->GetBackground()->SetModification(0);
            row->GetBackground()->SetAlign(ALIGN_RIGHT | ALIGN_VCENTER);
        }
        tables[side]->AddControl(row.Get());
        const Vector2 origin = prototypes[side]->GetPosition();
        row->SetPosition(Vector2(origin.x, origin.y + filled[side]));
        filled[side] += row->GetSize().y;

        const ControlBinder cells(row.Get());
        const int squad = arena.GetPrebattleIndex(info->vehicleId);
        UIControl* squadColumn = cells.Get("squadColumn");
        squadColumn->SetVisible(squad >= 1);
        // An index below 1 hides the squad column. Otherwise frame 0 marks the player's own squad
        // and frame 1 any other; own may be null, and then every squad counts as another's.
        if (squad >= 1)
        {
            const bool ownSquad = own != nullptr && own->prebattleId == info->prebattleId;
            squadColumn->SetSpriteFrame(ownSquad ? 0 : 1);
            cells.SetText("squadNum", Format(L"%d", squad));
        }

        const Tank* tank = TankOf(*info);
        auto* name = cells.Get<UIStaticText>("nameColumn");
        name->SetText(UTF8Utils::EncodeToWideString(info->playerName));
        name->SetTextColor(RowColor(*info));
        auto* tankName = cells.Get<UIStaticText>("tankNameColumn");
        tankName->SetText(tank != nullptr ? LocalizedString(tank->userString) : std::wstring());
        tankName->SetTextColor(RowColor(*info));

        UIControl* icon = cells.Get("tankIconColumn");
        if (info->vehicleDescr && info->vehicleDescr->type != nullptr)
        {
            icon->SetSprite(info->vehicleDescr->type->smallIconPath);
        }
        icon->GetBackground()->SetModification(side == 1 ? 1 : 0);
        GameplayUtils::SetupTankIconByType(tank != nullptr ? tank->tankClass : Tank::UnknownClass, icon,
                                           !info->isAlive);

        UIControl* level = cells.Get("tankLevelColumn");
        level->GetBackground()->SetPerPixelAccuracyType(UIControlBackground::PER_PIXEL_ACCURACY_ENABLED);
        level->SetInputEnabled(false);
        // The frames go in steps of two: level 1 takes frame 0, level 5 frame 8 and level 10 frame
        // 18. A level outside 1 to 10 sets no sprite, which keeps the frame index in that range.
        if (tank != nullptr && tank->level >= 1 && tank->level <= kMaxLevel)
        {
            level->SetSprite(FilePath(kLevelsSprite), 2 * tank->level - 2);
        }
    }
}

// Changes rows that exist and adds none. A vehicle without a row is passed over and takes up no
// height, so the rows after it close up.
void ArenaLoadingScreen::RefreshTable()
{
    if (!context || !layout || IsTutorial())
    {
        return;
    }
    ClientArena& arena = *context->GetClientArena();
    const ControlBinder ui(layout.Get());
    UIControl* tables[] = {ui.Get("tableLeftBg"), ui.Get("tableRightBg")};
    float filled[2] = {0, 0};
    for (const ArenaVehicleInfo* info : SortedVehicles(arena))
    {
        const int side = info->team == arena.GetPlayerTeamId() ? 0 : 1;
        UIControl* row = nullptr;
        const UIControl* prototype = nullptr;
        for (const RefPtr<UIControl>& child : tables[side]->GetChildren())
        {
            if (child->GetName() == "tableCellPrototype")
            {
                if (child->GetVisible())
                {
                    // The scan goes on after a match, because the prototype, also needed for the
                    // position, may come later among the children.
                    row = child->GetTag() == info->vehicleId ? child.Get() : row;
                }
                else
                {
                    prototype = child.Get();
                }
            }
        }
        if (row == nullptr || prototype == nullptr)
        {
            continue;
        }
        row->SetPosition(Vector2(prototype->GetPosition().x, prototype->GetPosition().y + filled[side]));
        filled[side] += row->GetSize().y;
        const ControlBinder cells(row);
        cells.Get<UIStaticText>("nameColumn")->SetTextColor(RowColor(*info));
        cells.Get<UIStaticText>("tankNameColumn")->SetTextColor(RowColor(*info));
        cells.Get("tankIconColumn")->SetSpriteFrame(info->isAlive ? 1 : 0);
    }
}

void ArenaLoadingScreen::PredrawTextBlocks(UIControl* control)
{
    if (const auto* text = dynamic_cast<UIStaticText*>(control))
    {
        // The size itself is not used; asking for it is what makes the text block do its layout
        // now.
        text->GetTextBlock()->GetTextSize();
    }
    for (const RefPtr<UIControl>& child : control->GetChildren())
    {
        PredrawTextBlocks(child.Get());
    }
}

void ArenaLoadingScreen::UnloadResources()
{
    RemoveAllControls();
    layout.Reset();
    if (SfxSystem* sounds = SfxSystem::Instance())
    {
        sounds->StopCurrentMusic(false);
    }
    // The arena is reached through the context, so the subscription has to end before the context
    // is released below.
    if (context && arenaDelegate)
    {
        context->GetClientArena()->RemoveDelegate(this);
    }
    arenaDelegate = false;
    context.Reset();
    tipsView.Reset();
}
