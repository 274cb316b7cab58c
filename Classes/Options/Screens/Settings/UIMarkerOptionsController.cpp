/*
 * Edits which parts of a vehicle's marker are shown and tries the choice on a sample marker. A
 * walk of the page finds the switches, and the name of a switch's parent is the key of its flag.
 * The current type and mode pick one slot of a working copy; edits go there, and SaveOptions moves
 * the whole copy into the store. A change of type or mode saves the switches to the old slot, then
 * loads them from the new one. Changed rows reach the preview through a timer, while the effect
 * buttons act on it directly.
 */
#include "Classes/Options/Screens/Settings/UIMarkerOptionsController.h"

#include "Classes/Battle/HUD/VehicleUIObjectMarker.h"
#include "Classes/Common/Items/ItemCompactDescr.h"
#include "Classes/Common/Items/Vehicles/VehicleCache.h"
#include "Classes/Common/Items/Vehicles/VehicleDescr.h"
#include "Classes/Framework/Sound/UISounds.h"
#include "Classes/NQ/Account/AccountSingleton.h"
#include "Classes/Options/GameOptions.h"
#include "Classes/Options/Player/MarkerOptions.h"
#include "Classes/Options/Screens/Settings/UISpinnerStaticTextAdapter.h"
#include "Classes/UICommon/Buttons/UITabSwitcher.h"
#include "Engine/Core/Math/Random.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/UI/Controls/UISwitch.h"

#include <cstdint>
#include <typeinfo>

using namespace Pelma;

namespace
{
constexpr char kAlivePreview[] = "~res:/Gfx/UI/EditorMarkersScreen/markerPreviewAlive";
constexpr char kDeadPreview[] = "~res:/Gfx/UI/EditorMarkersScreen/markerPreviewDead";
// The order must follow eMarkerOptionsMode, because OnModeChanged casts the spinner's index to a
// mode. A new mode needs a name here: a missing one would leave a null pointer for InitSpinner to
// append.
constexpr const char* kModeNames[MARKER_MODE_COUNT] = {"Standard", "Alternate"};
/// What a hit takes: at least this much, and up to this much more.
constexpr int kHitDamage = 250;
// The roll is taken modulo this value, so it adds 0 to 49 and a hit costs 250 to 299.
constexpr int kHitSpread = 50;
/// A battle's marker is small: the preview shows it larger.
constexpr float kPreviewScale = 2;

MarkerOptions& Markers()
{
    return *GameOptions::Instance()->GetMarkerOptions();
}

void PlaySound(void (UISounds::*play)(BaseObject*, void*, void*), BaseObject* caller = nullptr,
               void* callerData = nullptr)
{
    if (UISounds* sounds = UISounds::Instance())
    {
        (sounds->*play)(caller, nullptr, callerData);
    }
}

std::wstring PlayerName()
{
    const AccountSingleton* account = AccountSingleton::Instance();
    const std::string name = account ? account->GetPlayerName() : std::string();
    return LocalizationSystem::GetLocalizedStringQuiet(name);
}

// The number itself travels in the pointer, so nothing is allocated or freed. FromUserData turns
// it back; the pointer must not be dereferenced.
void* AsUserData(int amount)
{
    return reinterpret_cast<void*>(static_cast<std::intptr_t>(amount));
}

int FromUserData(void* userData)
{
    return static_cast<int>(reinterpret_cast<std::intptr_t>(userData));
}
} // namespace

// Calls the action with each matching control and its parent's name, which the switches use as
// their flag's key. A control of a class derived from Control does not match and is searched like
// a container.
template <class Control>
void UIMarkerOptionsController::ForEach(void (UIMarkerOptionsController::*action)(Control*, const std::string&))
{
    // The walk of the general tab: exactly the engine's class, and nothing inside one.
    const auto walk = [&](const auto& self, UIControl* root) -> void {
        const UIControl::Children children = root->GetChildren();
        for (const RefPtr<UIControl>& child : children)
        {
            if (const UIControl& each = *child; typeid(each) == typeid(Control))
            {
                (this->*action)(static_cast<Control*>(child.Get()), root->GetName());
            }
            else
            {
                self(self, child.Get());
            }
        }
    };
    walk(walk, page);
}

UIMarkerOptionsController::UIMarkerOptionsController(UIControl* markersPage)
    : page(markersPage)
    , refreshTimer(this)
{
    const std::pair<const char*, void (UIMarkerOptionsController::*)(BaseObject*, void*, void*)> buttons[] = {
        {"Hit", &UIMarkerOptionsController::OnHitButtonPressed},
        {"Ammo", &UIMarkerOptionsController::OnAmmoButtonPressed},
        {"Fire", &UIMarkerOptionsController::OnFireButtonPressed}};
    for (const auto& [name, handler] : buttons)
    {
        if (UIControl* button = page->FindByName(name))
        {
            button->AddEvent(UIControl::EVENT_TOUCH_UP_INSIDE, {this, handler});
        }
    }

    typeSwitcher = page->FindByName<UITabSwitcher>("markerTypeSwitcher");
    if (typeSwitcher)
    {
        typeSwitcher->SetDelegate(this);
    }
    // The copy must be filled before the switches are set up, because InitSwitch shows its flags.
    workingCopy = Markers().currentSettings;
    ForEach<UISwitch>(&UIMarkerOptionsController::InitSwitch);
    ForEach<UISpinner>(&UIMarkerOptionsController::InitSpinner);

    VehicleUIObjectMarker::Options().UpdateOptions();
    // Without the cache or the vehicle there is no preview: maxHealth stays 0, the effect buttons
    // do nothing, and the flags can still be edited.
    if (VehicleCache::Instance())
    {
        previewVehicle = VehicleDescr::CreateTop(
            ItemCompactDescr(ItemType::Vehicle, static_cast<Nations::eNationId>(kPreviewNation), kPreviewVehicleId));
    }
    if (previewVehicle)
    {
        preview = MakeRef<VehicleUIObjectMarker>(previewVehicle.Get(), PlayerName(), BattleUIObject::TEAM_OWN, false);
        maxHealth = previewVehicle->maxHealth;
        preview->ChangeHealth(maxHealth / 2, false);
        if (UIControl* point = page->FindByName("MarkerPoint"))
        {
            point->AddControl(preview.Get());
            preview->SetScale({kPreviewScale, kPreviewScale});
        }
    }
    if (typeSwitcher)
    {
        typeSwitcher->SelectTabByTag(currentType, false);
    }
    ScheduleRefresh();
}

UIMarkerOptionsController::~UIMarkerOptionsController()
{
    // The listener goes first, so the refresh timer has no way back into an object being
    // destroyed. The fire timer's callback also points here, so it is stopped too.
    refreshTimer.SetListener(nullptr);
    refreshTimer.Stop();
    fireTimer.Stop();
}

// --- Switches and the mode ---

void UIMarkerOptionsController::InitSwitch(UISwitch* control, const std::string& key)
{
    SyncSwitch(control, key);
    control->AddEvent(UIControl::EVENT_VALUE_CHANGED, {this, &UIMarkerOptionsController::OnSwitchChanged});
    control->AddEvent(UIControl::EVENT_VALUE_CHANGED, {control, [](BaseObject* caller, void*, void* callerData) {
                                                           PlaySound(&UISounds::TriggerSwitch, caller, callerData);
                                                       }});
}

void UIMarkerOptionsController::SyncSwitch(UISwitch* control, const std::string& key)
{
    // Left means off, so the flag is inverted here and again in SaveSwitch: an enabled flag puts
    // the switch on the right, and the right is saved as true.
    control->SetIsLeftSelected(!workingCopy.GetMarkerSettings(currentType, currentMode).isFlagEnabledByKey(key));
}

// Writes to the slot of the current type and mode, so it has to run before either of them changes.
void UIMarkerOptionsController::SaveSwitch(UISwitch* control, const std::string& key)
{
    workingCopy.GetMarkerSettings(currentType, currentMode).SetFlagByKey(!control->GetIsLeftSelected(), key);
}

void UIMarkerOptionsController::InitSpinner(UISpinner* control, const std::string&)
{
    std::vector<UISpinnerStaticTextAdapter::Item> items;
    for (const char* mode : kModeNames)
    {
        items.emplace_back(LocalizationSystem::GetLocalizedString(std::string("MARKER_SETTINGS_LABEL_") + mode),
                           std::wstring());
    }
    control->SetAdapter(MakeRef<UISpinnerStaticTextAdapter>(items, MARKER_MODE_STANDARD).Get());
    currentMode = MARKER_MODE_STANDARD;
    control->AddEvent(UIControl::EVENT_VALUE_CHANGED, {this, &UIMarkerOptionsController::OnModeChanged});
    control->AddEvent(UIControl::EVENT_VALUE_CHANGED, {control, [] { PlaySound(&UISounds::PlayButtonChoose); }});
}

void UIMarkerOptionsController::OnSwitchChanged(BaseObject* caller, void*, void*)
{
    auto* control = dynamic_cast<UISwitch*>(caller);
    if (control && control->GetParent())
    {
        // A key that names no flag changes nothing.
        SaveSwitch(control, control->GetParent()->GetName());
    }
    ScheduleRefresh();
}

void UIMarkerOptionsController::OnModeChanged(BaseObject* caller, void*, void*)
{
    const auto* spinner = dynamic_cast<UISpinner*>(caller);
    const auto* adapter = spinner ? dynamic_cast<UISpinnerStaticTextAdapter*>(spinner->GetAdapter()) : nullptr;
    if (!adapter)
    {
        return;
    }
    // With the mode changed first, the switches of the old mode would be saved over the flags of
    // the new one.
    ForEach<UISwitch>(&UIMarkerOptionsController::SaveSwitch);
    currentMode = static_cast<eMarkerOptionsMode>(adapter->GetSelectedIndex());
    ForEach<UISwitch>(&UIMarkerOptionsController::SyncSwitch);
    ScheduleRefresh();
}

void UIMarkerOptionsController::TabSwitcherSelectTab(UIControl* tab)
{
    // The tabs' tags must equal the eMarkerOptionsType values; SetCurrentMarkerOptionsType ignores
    // a tag out of range.
    SetCurrentMarkerOptionsType(static_cast<eMarkerOptionsType>(tab->GetTag()));
}

void UIMarkerOptionsController::SetCurrentMarkerOptionsType(eMarkerOptionsType type)
{
    if (type < MARKER_TYPE_ENEMY || type >= MARKER_TYPE_COUNT)
    {
        return;
    }
    ForEach<UISwitch>(&UIMarkerOptionsController::SaveSwitch);
    currentType = type;
    ForEach<UISwitch>(&UIMarkerOptionsController::SyncSwitch);
    const bool dead = type == MARKER_TYPE_DEAD;
    // A live type starts at half health, as in the constructor: 1000 becomes 500. Leaving the dead
    // type restores the health the same way.
    SetPreviewHealth(dead ? 0 : maxHealth / 2, false);
    if (preview)
    {
        preview->SetVehicleAlive(!dead);
        preview->SetVehicleTeam(type == MARKER_TYPE_ALLY ? BattleUIObject::TEAM_OWN : BattleUIObject::TEAM_ENEMY);
    }
    ScheduleRefresh();
}

// --- The preview ---

void UIMarkerOptionsController::ScheduleRefresh()
{
    // At the next update, however many changes come in this frame.
    if (!refreshTimer.IsActive())
    {
        refreshTimer.Start(0, false);
    }
}

void UIMarkerOptionsController::OnTimer(Timer* timer)
{
    if (timer == &refreshTimer)
    {
        RefreshPreview();
    }
}

void UIMarkerOptionsController::RefreshPreview()
{
    // What the switches show is taken as the truth, so the working copy is brought level with them
    // before the marker reads it.
    ForEach<UISwitch>(&UIMarkerOptionsController::SaveSwitch);
    if (UIControl* background = page->FindByName("Preview"))
    {
        background->SetSprite(currentType == MARKER_TYPE_DEAD ? kDeadPreview : kAlivePreview);
    }
    if (preview)
    {
        preview->SetSettings(workingCopy.GetMarkerSettings(currentType, currentMode));
        preview->BuildContent();
        // In the middle of its place, whatever rows it shows now.
        if (const UIControl* point = preview->GetParent())
        {
            const Vector2 shown = preview->GetSize() * kPreviewScale;
            // The size and the pivot are unscaled, so both are multiplied, and the pivot is added
            // because the position places that point. With a place 200 wide, a marker 60 wide and
            // a pivot at 10, this gives (200 - 120) / 2 + 20 = 60, which leaves 40 on each side.
            preview->SetPosition((point->GetSize() - shown) / 2 + preview->GetPivotPoint() * kPreviewScale);
        }
    }
}

void UIMarkerOptionsController::SetPreviewHealth(int health, bool animate)
{
    if (preview)
    {
        preview->ChangeHealth(health, animate);
    }
}

void UIMarkerOptionsController::OnHitButtonPressed(BaseObject*, void*, void*)
{
    if (!preview)
    {
        return;
    }
    // An odd roll is a ricochet, which leaves the health alone.
    if (Random::Rand() & 1)
    {
        preview->PlayRicochetAnimation();
        return;
    }
    preview->PlayHitAnimation();
    // A hit never destroys the preview: one that would brings it back to full health.
    const int health = preview->GetCurrentHealth() - kHitDamage - static_cast<int>(Random::Rand() % kHitSpread);
    // From 1000 a hit leaves 701 to 750. From 250 or less, any roll reaches zero and the health
    // returns to maxHealth.
    SetPreviewHealth(health <= 0 ? maxHealth : health, true);
}

void UIMarkerOptionsController::OnAmmoButtonPressed(BaseObject*, void*, void*)
{
    if (!preview)
    {
        return;
    }
    // The presses alternate: with health left the ammunition blows up and the health drops to 0,
    // and at 0 the health is filled again.
    if (preview->GetCurrentHealth() >= 1)
    {
        SetPreviewHealth(0, true);
        preview->PlayAmmoBangAnimation();
    }
    else
    {
        SetPreviewHealth(maxHealth, true);
    }
}

void UIMarkerOptionsController::OnFireButtonPressed(BaseObject*, void*, void*)
{
    if (!preview)
    {
        return;
    }
    fireTimer.Start(kFireTickSeconds, false,
                    {this, &UIMarkerOptionsController::OnFireTickEvent, AsUserData(maxHealth)});
    preview->PlayFireAnimation();
}

void UIMarkerOptionsController::OnFireTickEvent(BaseObject*, void* userData, void*)
{
    const int amount = FromUserData(userData);
    if (!preview)
    {
        return;
    }
    // Each second the fire takes half of what it took before, and it goes out before the vehicle would die.
    if (amount < 1)
    {
        preview->StopFireAnimation(true);
        return;
    }
    // From 1000 of 1000 the ticks leave 500, 250, 125, 63, 32, 17, 10, 7 and 6, as the halves
    // round down, and the fire ends once the amount is 0. From 500 of 1000 the first tick would
    // reach 0, so the fire goes out at 500.
    const int health = preview->GetCurrentHealth() - amount / 2;
    if (health < 1)
    {
        preview->StopFireAnimation(true);
        return;
    }
    SetPreviewHealth(health, true);
    fireTimer.Start(kFireTickSeconds, false,
                    {this, &UIMarkerOptionsController::OnFireTickEvent, AsUserData(amount / 2)});
}

// --- The tab ---

void UIMarkerOptionsController::ReloadOptions()
{
    workingCopy = Markers().currentSettings;
    ForEach<UISwitch>(&UIMarkerOptionsController::SyncSwitch);
}

void UIMarkerOptionsController::SaveOptions()
{
    ForEach<UISwitch>(&UIMarkerOptionsController::SaveSwitch);
    MarkerOptions& markers = Markers();
    // The whole copy replaces the stored settings, with the types and modes not on show, so the
    // switches had to be saved into it first.
    markers.currentSettings = workingCopy;
    markers.SaveFlags();
    markers.CommitChanges();
}

void UIMarkerOptionsController::ResetOptions()
{
    // Only the store changes. ReloadOptions has to follow, or the working copy would keep the old
    // flags and the next SaveOptions would put them back.
    Markers().currentSettings = MarkerOptions::defaultSettings;
}
