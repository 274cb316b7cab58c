/*
 * Shows the state of the player's modules and crew as two rows of icons that appear when something
 * is hurt. DamagedModulesUpdated hands a report to the first icon that watches its kind;
 * UpdatePanels then compares the icons' shown states with what is on screen, adds a panel that is
 * needed and tells the listener. UpdateModuleRepair moves the repair strip of a device icon.
 * Device icons are made in the constructor, crew icons once the vehicle is known in
 * OnGameLogicComes. The model and the battle events are registered with there and released in
 * OnGameLogicLeaves.
 */
#include "Classes/Battle/DamagedModules/UIDamagedModules.h"

#include "Classes/Battle/DamagedModules/DamagePanelsChangeListener.h"
#include "Classes/Battle/Logic/BattleEvents.h"
#include "Classes/Battle/Logic/ClientArena.h"
#include "Classes/Battle/Logic/GameLogicFacade.h"
#include "Classes/Common/Items/Extras/EntityExtra.h"
#include "Classes/Common/Items/Vehicles/VehicleDescr.h"
#include "Classes/Options/GameOptions.h"
#include "Classes/Utils/Gameplay/GameplayUtils.h"
#include "Engine/Core/Animation/Animation.h"
#include "Engine/Render/2D/Sprite.h"
#include "Engine/Render/Align.h"
#include "Engine/UI/UIControlBackground.h"

#include <array>
#include <string>

namespace
{
constexpr char kCrewSprite[] = "~res:/Gfx/UI/BattleScreenHUD/DamagedModulesDamageCrew";
constexpr char kDeviceSprite[] = "~res:/Gfx/UI/BattleScreenHUD/DamagedModulesDamageTankIcon";
constexpr char kDevicePanelSprite[] = "~res:/Gfx/UI/BattleScreenHUD/DamagedModulesDamageTankBg";
constexpr char kCrewPanelSprite[] = "~res:/Gfx/UI/BattleScreenHUD/DamagedModulesDamageCrewBg";
constexpr char kDamagedModulesGroup[] = "Damaged modules";

// The device sprite holds seven pictures, then the same damaged, then destroyed; the crew sprite is contused from 10.
constexpr int kDamagedOffset = 7;
constexpr int kDestroyedOffset = 14;
constexpr int kContusedOffset = 10;

using State = DamagedModule::eModuleState;
using FrameInfo = UIDamagedModules::FrameInfo;

/// Left to right on the device panel.
constexpr eExtrasTypes kDeviceOrder[] = {EXTRA_GUN,    EXTRA_TURRET_ROTATOR, EXTRA_AMMO_BAY,        EXTRA_LEFT_TRACK,
                                         EXTRA_ENGINE, EXTRA_FUEL_TANK,      EXTRA_SURVEYING_DEVICE};

// The table is indexed by the kind itself, so it must reach up to the highest kind it describes;
// kinds without a line of their own keep zeros.
constexpr std::size_t kKindCount = EXTRA_LOADER_2 + 1;

const std::array<FrameInfo, kKindCount>& FrameInfos()
{
    // Built once, at the first call. The two tracks share a picture, as do the two gunners and the
    // two loaders.
    static const std::array<FrameInfo, kKindCount> infos = [] {
        std::array<FrameInfo, kKindCount> table{};
        table[EXTRA_ENGINE] = {5, 4, 4};
        table[EXTRA_AMMO_BAY] = {0, 0, 0};
        table[EXTRA_FUEL_TANK] = {1, 0, 0};
        table[EXTRA_LEFT_TRACK] = table[EXTRA_RIGHT_TRACK] = {3, 5, 4};
        table[EXTRA_GUN] = {2, 7, 6};
        table[EXTRA_TURRET_ROTATOR] = {6, 3, 4};
        table[EXTRA_SURVEYING_DEVICE] = {4, 5, 6};
        table[EXTRA_COMMANDER] = {4, 0, 0};
        table[EXTRA_DRIVER] = {2, 0, 0};
        table[EXTRA_GUNNER_1] = table[EXTRA_GUNNER_2] = {3, 0, 0};
        table[EXTRA_LOADER_1] = table[EXTRA_LOADER_2] = {0, 0, 0};
        return table;
    }();
    return infos;
}

float PanelScale()
{
    // Scale 1 serves while there is no options object.
    return GameOptions::Instance() ? GameOptions::Instance()->hud.healthBarScale : 1.0f;
}

/// An icon or panel the size of its sprite, times the scale, that takes no touches.
void SizeToSprite(Pelma::UIControl* control, float scale)
{
    control->GetBackground()->SetDrawType(Pelma::UIControlBackground::DRAW_SCALE_PROPORTIONAL_ONE);
    if (const Pelma::Sprite* sprite = control->GetBackground()->GetSprite())
    {
        control->SetSize(sprite->GetSize() * scale);
    }
    control->SetInputEnabled(false);
}
} // namespace

// Icons

UIDamagedModules::DamagedEntityControl::DamagedEntityControl(Pelma::Sprite* sprite, eExtrasTypes kind, int frameOffset)
    : info(GetFrameInfo(kind))
    , frameOffset(frameOffset)
    , watchedKind(kind)
{
    SetSprite(sprite, info.frame);
    SizeToSprite(this, PanelScale());
    SetName("extra" + std::to_string(kind));
}

void UIDamagedModules::DamagedEntityControl::UpdateState(eExtrasTypes /*kind*/, const DamagedModule* entry)
{
    shownState = entry->GetModuleState();
    // Crew icons know two pictures: a commander is frame 4, or 4 + 10 = 14 in any state but
    // normal.
    SetSpriteFrame(info.frame + (shownState != DamagedModule::MODULE_STATE_NORMAL ? frameOffset : 0));
}

UIDamagedModules::DamagedModuleControl::DamagedModuleControl(Pelma::Sprite* sprite, eExtrasTypes kind,
                                                             int damagedOffset, int destroyedOffset)
    : DamagedEntityControl(sprite, kind, damagedOffset)
    , overlay(Pelma::MakeRef<Pelma::UIControl>())
    , destroyedOffset(destroyedOffset)
{
    // The repair strip: the damaged picture, drawn only inside a rect that rises from the bottom.
    overlay->SetSprite(sprite, info.frame + damagedOffset);
    SizeToSprite(overlay.Get(), PanelScale());
    overlay->SetClipContents(true);
    // The strip's lower edge stays put while the upper one rises, so the picture is aligned to the
    // bottom to keep its place.
    overlay->GetBackground()->SetAlign(Pelma::ALIGN_HCENTER | Pelma::ALIGN_BOTTOM);
    overlay->SetPosition(Pelma::Vector2(0.0f, GetSize().y));
}

void UIDamagedModules::DamagedModuleControl::UpdateState(eExtrasTypes /*kind*/, const DamagedModule* entry)
{
    const State previous = shownState;
    shownState = entry->GetModuleState();
    const Pelma::Vector2 size = GetSize();
    switch (shownState)
    {
    case DamagedModule::MODULE_STATE_DESTROYED:
        overlay->StopAnimations();
        AddControl(overlay.Get());
        // This is the strip at 0 %: with a height of 40 and a bottom inset of 6 it starts at 34
        // and is 6 high. A repeated report of destruction puts it back here until the next repair
        // report.
        overlay->SetRect(Pelma::Rect(0.0f, size.y - info.bottomInset, size.x, info.bottomInset));
        // Engine frames, for instance, are 5 when whole, 5 + 7 = 12 damaged and 5 + 14 = 19
        // destroyed.
        SetSpriteFrame(info.frame + destroyedOffset);
        break;
    case DamagedModule::MODULE_STATE_DAMAGED:
        overlay->RemoveFromParent();
        SetSpriteFrame(info.frame + frameOffset);
        break;
    default:
        overlay->RemoveFromParent();
        SetSpriteFrame(info.frame);
        break;
    }

    if (shownState != DamagedModule::MODULE_STATE_DESTROYED)
    {
        // A blink stopped part way can leave the icon half transparent, so white is set again
        // after it.
        StopAnimations();
        GetBackground()->SetColor(Pelma::Color::White);
    }
    else if (previous != DamagedModule::MODULE_STATE_DESTROYED)
    {
        GetBackground()->SetColor(Pelma::Color::White);
        const OptionCatalogue::DamagedModules& options = GameOptions::Instance()->damagedModules;
        // Started on the change into destroyed alone; later reports of the same state leave it
        // running. The minimum alpha is read now, so a changed option acts from the next blink.
        Pelma::Animation* blink = ColorAnimation(Pelma::Color(1.0f, 1.0f, 1.0f, UIDamagedModules::GetBlinkMinAlpha()),
                                                 options.blinkTime, Pelma::Interpolation::Linear, 0);
        blink->EnableReverse();
        blink->SetRepeatCount(options.blinkCount);
    }
}

void UIDamagedModules::DamagedModuleControl::ShowRepairProgress(eExtrasTypes /*kind*/, int percentDone,
                                                                float secondsLeft)
{
    const Pelma::Vector2 size = GetSize();
    const float top = info.topInset;
    const float bottom = info.bottomInset;
    const float done = static_cast<float>(percentDone) / 100.0f;
    overlay->StopAnimations();
    // The strip's top edge rises from h - B at 0 % to T at 100 %, always reaching down to the bottom.
    overlay->SetRect(Pelma::Rect(0.0f, (size.y - bottom) + done * (top - (size.y - bottom)), size.x,
                                 bottom + done * (size.y - top - bottom)));
    // Carries the strip on to 100 % in the time left, so that it keeps moving between reports; the
    // next report stops this and sets the reported height.
    overlay->RectAnimation(Pelma::Rect(0.0f, top, size.x, size.y - top), secondsLeft, Pelma::Interpolation::Linear, 0);
}

UIDamagedModules::DamagedChassisControl::DamagedChassisControl(Pelma::Sprite* sprite, int damagedOffset,
                                                               int destroyedOffset)
    : DamagedModuleControl(sprite, EXTRA_LEFT_TRACK, damagedOffset, destroyedOffset)
{
}

// One icon stands for both tracks, so reports of either come here.
bool UIDamagedModules::DamagedChassisControl::IsWatching(eExtrasTypes kind) const
{
    return kind == EXTRA_LEFT_TRACK || kind == EXTRA_RIGHT_TRACK;
}

void UIDamagedModules::DamagedChassisControl::UpdateState(eExtrasTypes kind, const DamagedModule* entry)
{
    // The other track counts only when it is worse off than the one shown.
    if (kind != watchedKind && entry->GetModuleState() < shownState)
    {
        return;
    }
    // An equal state passes too, so the icon then follows the track reported last. The test relies
    // on eModuleState values growing with the damage: with the left track destroyed, a merely
    // damaged right one is ignored.
    watchedKind = kind;
    DamagedModuleControl::UpdateState(kind, entry);
}

void UIDamagedModules::DamagedChassisControl::ShowRepairProgress(eExtrasTypes kind, int percentDone, float secondsLeft)
{
    if (kind != watchedKind)
    {
        // The track that is further behind is shown. If the left was last at 60, the right at 40
        // takes over, and the left at 70 is then ignored.
        if (percentDone >= lastPercent)
        {
            return;
        }
        watchedKind = kind;
    }
    lastPercent = percentDone;
    DamagedModuleControl::ShowRepairProgress(kind, percentDone, secondsLeft);
}

// Panels

const UIDamagedModules::FrameInfo& UIDamagedModules::GetFrameInfo(eExtrasTypes kind)
{
    // Static, because a reference to it is returned for a kind outside the table.
    static const FrameInfo kNone;
    return kind >= 0 && static_cast<std::size_t>(kind) < kKindCount ? FrameInfos()[kind] : kNone;
}

Pelma::RefPtr<Pelma::UIControl> UIDamagedModules::MakePanel(const char* sprite) const
{
    Pelma::RefPtr<Pelma::UIControl> panel = Pelma::MakeRef<Pelma::UIControl>();
    panel->SetSprite(Pelma::FilePath(sprite), 0);
    SizeToSprite(panel.Get(), iconScale);
    // The pivot is in the middle, so that whoever places the panel gives its centre.
    panel->SetPivotPoint(panel->GetSize() * 0.5f);
    return panel;
}

UIDamagedModules::UIDamagedModules(Pelma::UIControl* parent)
    : container(Pelma::MakeRef<Pelma::UIControl>())
    , crewSprite(Pelma::Sprite::Create(kCrewSprite))
    , deviceSprite(Pelma::Sprite::Create(kDeviceSprite))
    , iconScale(PanelScale())
{
    const Pelma::Vector2 size = parent->GetSize();
    container->SetName("UIDamagedModules");
    container->SetInputEnabled(false);
    container->SetSize(size);
    // Its bottom centre sits on the parent's.
    container->SetPosition(Pelma::Vector2(size.x / 2.0f, size.y));
    // Position and pivot are the same point, (500, 600) for a parent of 1000 by 600. At scale 1
    // the container covers the parent, and SetAdditionalScale grows it from the bottom centre.
    container->SetPivotPoint(Pelma::Vector2(size.x / 2.0f, size.y));
    parent->AddControl(container.Get());

    // The panels are made here but stay off the container until UpdatePanels or OnGameLogicComes
    // adds them.
    devicePanel = MakePanel(kDevicePanelSprite);
    devicePanel->SetName("devicePanel");
    crewPanel = MakePanel(kCrewPanelSprite);
    crewPanel->SetName("crewPanel");

    for (eExtrasTypes kind : kDeviceOrder)
    {
        Pelma::RefPtr<DamagedModuleControl> icon =
            kind == EXTRA_LEFT_TRACK
                ? Pelma::MakeRef<DamagedChassisControl>(deviceSprite.Get(), kDamagedOffset, kDestroyedOffset)
                : Pelma::MakeRef<DamagedModuleControl>(deviceSprite.Get(), kind, kDamagedOffset, kDestroyedOffset);
        devicePanel->AddControl(icon.Get());
        deviceIcons.push_back(icon);
    }
    LayoutRow(devicePanel.Get(), iconScale);
}

UIDamagedModules::~UIDamagedModules()
{
    // Must come while the object is whole: the model and the battle events were given pointers to
    // it.
    SetGameLogic(nullptr);
    container->RemoveFromParent();
}

void UIDamagedModules::LayoutRow(Pelma::UIControl* panel, float scale)
{
    const auto& icons = panel->GetChildren();
    const float count = static_cast<float>(icons.size());
    const Pelma::Vector2 panelSize = panel->GetSize();
    for (std::size_t index = 0; index < icons.size(); ++index)
    {
        const Pelma::Sprite* sprite = icons[index]->GetBackground()->GetSprite();
        const Pelma::Vector2 spriteSize = sprite ? sprite->GetSize() : Pelma::Vector2();
        // Centres the row, taking the icons to be of one width. A panel 400 wide with seven icons
        // of 50 at scale 1 leaves (400 - 350) / 2 = 25, so they stand at 25, 75 and so on up to
        // 325. Each child counts as an icon, so a panel must hold nothing else.
        icons[index]->SetPosition(Pelma::Vector2((panelSize.x - scale * spriteSize.x * count) / 2.0f +
                                                     scale * spriteSize.x * static_cast<float>(index),
                                                 (panelSize.y - scale * spriteSize.y) / 2.0f));
    }
}

void UIDamagedModules::BuildCrewIcons(const VehicleDescr* vehicle)
{
    // Filled once; while the vehicle is unknown the list stays empty and a later call tries again.
    if (!crewIcons.empty() || vehicle == nullptr || vehicle->type == nullptr)
    {
        return;
    }
    for (const EntityExtra* member : vehicle->type->crewExtras)
    {
        // Radio operators have no icon: nothing reports them.
        if (member == nullptr || member->type == EXTRA_RADIOMAN_1 || member->type == EXTRA_RADIOMAN_2)
        {
            continue;
        }
        Pelma::RefPtr<DamagedEntityControl> icon =
            Pelma::MakeRef<DamagedEntityControl>(crewSprite.Get(), member->type, kContusedOffset);
        crewPanel->AddControl(icon.Get());
        crewIcons.push_back(icon);
    }
    LayoutRow(crewPanel.Get(), iconScale);
}

void UIDamagedModules::RemoveDamagePanelsChangeListener(DamagePanelsChangeListener* old)
{
    // A former listener that signs off late must not clear its successor.
    if (listener == old)
    {
        listener = nullptr;
    }
}

void UIDamagedModules::SetForcedPanelInvisibility(bool crewHidden, bool devicesHidden)
{
    crewForcedHidden = crewHidden;
    devicesForcedHidden = devicesHidden;
    // A panel hidden this way is reported to the listener as removed, not taken off here.
    UpdatePanels();
}

void UIDamagedModules::SetAdditionalScale(float scale)
{
    container->SetScale(Pelma::Vector2(scale, scale));
}

float UIDamagedModules::GetAdditionalScale() const
{
    return container->GetScale().x;
}

void UIDamagedModules::OnDevOptionsChanged(const GameOptions* options)
{
    blinkMinAlpha = options->Get<float>({"Animation min alpha", kDamagedModulesGroup});
}

void UIDamagedModules::OnGameLogicComes()
{
    if (ClientArena* arena = gameLogic->GetClientArena())
    {
        // Done before the delegate is added, since a report that finds no icon is dropped.
        BuildCrewIcons(arena->GetPlayerVehicleDescr());
    }
    if (DamagedModules* model = gameLogic->GetDamagedModules())
    {
        model->AddDelegate(this);
    }
    if (gameLogic->battleEvents)
    {
        gameLogic->battleEvents->AddEvent(BattleEvents::EVENT_HIDE_PLAYER_CONTROLS,
                                          Pelma::Message(this, &UIDamagedModules::OnHidePlayerControls));
    }
    UpdatePanels();
    // Has to follow UpdatePanels, which would report an undamaged panel with a parent as removed.
    if (GameOptions::Instance()->damagedModules.bottomHudAlwaysShow)
    {
        container->AddControl(devicePanel.Get());
        container->AddControl(crewPanel.Get());
        if (listener)
        {
            listener->PlaceDamagedCrew(devicePanel.Get(), crewPanel.Get());
            listener->PlaceDamagedParts(devicePanel.Get(), crewPanel.Get());
        }
    }
}

void UIDamagedModules::OnGameLogicLeaves()
{
    if (DamagedModules* model = gameLogic->GetDamagedModules())
    {
        model->RemoveDelegate(this);
    }
    if (gameLogic->battleEvents)
    {
        gameLogic->battleEvents->RemoveEvent(BattleEvents::EVENT_HIDE_PLAYER_CONTROLS,
                                             Pelma::Message(this, &UIDamagedModules::OnHidePlayerControls));
    }
}

void UIDamagedModules::DamagedModulesUpdated(const DamagedModule* entry)
{
    const eExtrasTypes kind = entry->GetEntityExtra()->type;
    if (GameplayUtils::IsCrewExtra(kind))
    {
        for (const auto& icon : crewIcons)
        {
            if (icon->IsWatching(kind))
            {
                icon->UpdateState(kind, entry);
                break;
            }
        }
    }
    else
    {
        for (const auto& icon : deviceIcons)
        {
            if (icon->IsWatching(kind))
            {
                icon->UpdateState(kind, entry);
                break;
            }
        }
    }
    UpdatePanels();
}

void UIDamagedModules::UpdateModuleRepair(const EntityExtra* extra, int percentDone, float secondsLeft)
{
    for (const auto& icon : deviceIcons)
    {
        // Crew kinds match nothing here and are ignored. The panels need no update, since progress
        // does not change a shown state.
        if (icon->IsWatching(extra->type))
        {
            icon->ShowRepairProgress(extra->type, percentDone, secondsLeft);
            return;
        }
    }
}

void UIDamagedModules::UpdatePanels()
{
    enum class Change
    {
        None,
        Placed,
        Removed
    };
    const auto update = [this](Pelma::UIControl* panel, const auto& icons, bool forcedHidden) {
        bool damaged = false;
        for (const auto& icon : icons)
        {
            damaged |= icon->GetShownState() != DamagedModule::MODULE_STATE_NORMAL;
        }
        if (damaged && !forcedHidden)
        {
            if (panel->GetParent() == nullptr)
            {
                container->AddControl(panel);
                return Change::Placed;
            }
            return Change::None;
        }
        // Reported while the panel is still on the container, as the listener takes it off. Until
        // it does, further calls report Removed again, so the listener has to bear repeats.
        return panel->GetParent() != nullptr ? Change::Removed : Change::None;
    };
    // Both panels are settled before the listener hears of either, so it finds newly placed ones
    // already on the container.
    const Change crew = update(crewPanel.Get(), crewIcons, crewForcedHidden);
    const Change devices = update(devicePanel.Get(), deviceIcons, devicesForcedHidden);
    if (listener == nullptr)
    {
        return;
    }
    // Crew first, then devices; only a panel that came or went is told, so that the listener never stacks a panel
    // that has nothing to show.
    if (crew == Change::Removed)
    {
        listener->RemoveDamagedCrew(devicePanel.Get(), crewPanel.Get());
    }
    else if (crew == Change::Placed)
    {
        listener->PlaceDamagedCrew(devicePanel.Get(), crewPanel.Get());
    }
    if (devices == Change::Removed)
    {
        listener->RemoveDamagedParts(devicePanel.Get(), crewPanel.Get());
    }
    else if (devices == Change::Placed)
    {
        listener->PlaceDamagedParts(devicePanel.Get(), crewPanel.Get());
    }
}

void UIDamagedModules::OnHidePlayerControls()
{
    if (crewPanel->GetParent())
    {
        // Here the panel goes at once instead of being left to the listener. The next UpdatePanels
        // puts it back if something is still damaged and the panel is not forced hidden.
        crewPanel->RemoveFromParent();
        if (listener)
        {
            listener->RemoveDamagedCrew(devicePanel.Get(), crewPanel.Get());
        }
    }
    if (devicePanel->GetParent())
    {
        devicePanel->RemoveFromParent();
        if (listener)
        {
            listener->RemoveDamagedParts(devicePanel.Get(), crewPanel.Get());
        }
    }
}
