/*
 * Ties the switches, sliders and spinners of the general settings page to the stored player
 * options. A widget's option key is the name of its parent control, and one tree walk applies an
 * Init, Sync or Save method to the widgets of a given class. The constructor initialises them,
 * ReloadOptions copies the store into them, and SaveOptions copies them back, commits and passes
 * the results on to the battle controls layout. Choices that affect other widgets or the layout
 * are also kept in fields, which the spinner handler updates at once. Push notifications also go
 * through the account's bridge, which reports a registration back here.
 */
#include "Classes/Options/Screens/Settings/UIGeneralOptionsController.h"

#include "Classes/Framework/GameCore.h"
#include "Classes/Framework/Sound/SfxSystem.h"
#include "Classes/Framework/Sound/UISounds.h"
#include "Classes/Hangar/HangarContext.h"
#include "Classes/NQ/Account/AccountSingleton.h"
#include "Classes/Options/BattleControls/BattleControlsLayout.h"
#include "Classes/Options/GameOptions.h"
#include "Classes/Options/Graphics/GraphicsDetect.h"
#include "Classes/Options/Maps/MapsList.h"
#include "Classes/Options/Player/PlayerOptions.h"
#include "Classes/Options/Screens/Settings/UISpinnerStaticTextAdapter.h"
#include "Classes/UICommon/ControlEvents.h"
#include "Classes/UICommon/Dialogs/ErrorDialog.h"
#include "Classes/Utils/UIHelpers.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/Sound/SoundSystem.h"
#include "Engine/UI/Controls/UIScrollView.h"
#include "Engine/UI/Controls/UISlider.h"
#include "Engine/UI/Controls/UIStaticText.h"
#include "Engine/UI/Controls/UISwitch.h"
#include "Engine/UI/Screens/UIScreen.h"
#include "Engine/UI/UIControlSystem.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

using namespace Pelma;

namespace
{
// Names inside an option's container; the container itself is named after the option's key.
constexpr char kSliderName[] = "Slider";
constexpr char kIncreaseName[] = "ButtonRight";
constexpr char kDecreaseName[] = "ButtonLeft";
constexpr char kSpinnerName[] = "Spinner";
constexpr char kSelected[] = "selected";
constexpr char kLowVegetation[] = "LOW";
constexpr char kPushInstructionsLayout[] = "~res:/UI/Screens/Hangar/PushNotificationDialogs.yaml";
constexpr char kPushInstructionsPrototype[] = "PushNotificationsInstructionsDialog";
/// The offer of push notifications has been made once.
constexpr std::int32_t kPushOfferMade = 1;

/// Controls that the page may hold for other builds and that players are not offered.
constexpr const char* kRemovedControls[] = {"devOptionsButton", "TutorialStep", "TipsView", "graphicsOptionsButton",
                                            "devConsoleButton"};

// The key names both the stored option and the container on the page that holds its slider.
struct SliderRange
{
    const char* key;
    float min;
    float max;
};
constexpr SliderRange kSliderRanges[] = {
    {PLAYER_OPTIONS_JOYPAD_SENSITIVITY, 0.0f, 1.0f},
    {PLAYER_OPTIONS_SENSITIVITY, 0.5f, 1.5f},
    {PLAYER_OPTIONS_VOLUME, 0.0f, 1.0f},
};

PlayerOptions& Player()
{
    return *GameOptions::Instance()->GetPlayerOptions();
}

BattleControlsLayout& Layout()
{
    return *GameOptions::Instance()->GetBattleControlsLayout();
}

/// Silent while the sounds are not loaded, as in a program without them.
void PlaySound(void (UISounds::*play)(BaseObject*, void*, void*), BaseObject* caller = nullptr,
               void* callerData = nullptr)
{
    // A pointer to the wanted method is passed in, so this one null check covers the different
    // sounds.
    if (UISounds* sounds = UISounds::Instance())
    {
        (sounds->*play)(caller, nullptr, callerData);
    }
}

// Takes effect at once, before the value is stored, so the player hears the new volume while still
// in the settings.
void SetEffectsVolume(float volume)
{
    if (SoundSystem* sound = SoundSystem::Instance())
    {
        sound->SetGroupVolume(SfxSystem::SFX_SOUNDGROUP_FX, volume);
    }
}

/// A choice's node; null for anything else.
const KeyedArchive* ComboOf(const std::string& key)
{
    // The value has to be an archive and also pass the options' own test for a choice, so a plain
    // nested archive is not taken for one.
    const VariantType* value = Player().GetValue(key);
    const KeyedArchive* node =
        value && value->GetType() == VariantType::TYPE_KEYED_ARCHIVE ? value->AsKeyedArchive() : nullptr;
    return node && PlayerOptions::IsComboOption(node) ? node : nullptr;
}

// An absent option, or one that is not a choice, counts as its first entry.
int SelectedIndex(const std::string& key)
{
    const KeyedArchive* node = ComboOf(key);
    return node ? node->GetInt32(kSelected, 0) : 0;
}

// An absent value, or one of another type, reads as off.
bool StoredBool(const std::string& key)
{
    const VariantType* value = Player().GetValue(key);
    return value && value->GetType() == VariantType::TYPE_BOOLEAN && value->AsBool();
}

// An absent value, or one of another type, reads as 0, even for an option whose slider starts
// higher.
float StoredFloat(const std::string& key)
{
    const VariantType* value = Player().GetValue(key);
    return value && value->GetType() == VariantType::TYPE_FLOAT ? value->AsFloat() : 0.0f;
}

// Gives the handlers the option key of the widget that called them; it is empty for a widget
// without a parent, and then matches no option.
std::string ParentName(const UIControl* control)
{
    return control->GetParent() ? control->GetParent()->GetName() : std::string();
}

// Null also when the spinner has no adapter or one of another class, so callers have to test the
// result.
UISpinnerStaticTextAdapter* AdapterOf(const UISpinner* spinner)
{
    return dynamic_cast<UISpinnerStaticTextAdapter*>(spinner->GetAdapter());
}

// Looked up on each use, since there may be no account at the moment.
PushNotificationsBridge* PushBridge()
{
    AccountSingleton* account = AccountSingleton::Instance();
    return account ? account->GetPushNotificationsBridge() : nullptr;
}

// Without an account or a bridge the answer is no, so a true result also proves that the account
// exists.
bool IsRegisteredForPush()
{
    const PushNotificationsBridge* bridge = PushBridge();
    return bridge && bridge->IsRegisteredForPushNotifications();
}
} // namespace

// Walks the tree below root and calls the action with each matching widget and its parent's name
// as the key. A slider directly under the container named PLAYER_OPTIONS_VOLUME is thus handled
// with that key. The root itself is not tested.
template <class Control>
void UIGeneralOptionsController::DoForAllChildrenOfAppropriateType(
    UIControl* root, void (UIGeneralOptionsController::*action)(Control*, const std::string&))
{
    // A copy: an action may change the tree.
    const UIControl::Children children = root->GetChildren();
    for (const RefPtr<UIControl>& child : children)
    {
        // Exactly the engine's class: a subclass is some other widget, to be looked into.
        if (const UIControl& each = *child; typeid(each) == typeid(Control))
        {
            (this->*action)(static_cast<Control*>(child.Get()), root->GetName());
        }
        else
        {
            // The search goes deeper only through controls that do not match, so the inner parts
            // of a matched widget are left alone.
            DoForAllChildrenOfAppropriateType(child.Get(), action);
        }
    }
}

// The order matters: ranges before values, widgets filled from the store before the edit state is
// used, and the layout adjusted after both.
UIGeneralOptionsController::UIGeneralOptionsController(UIControl* generalPage)
    : page(generalPage)
{
    for (const SliderRange& range : kSliderRanges)
    {
        if (UIControl* container = page->FindByName(range.key))
        {
            if (auto* slider = container->FindByName<UISlider>(kSliderName))
            {
                // Set before InitSlider puts in the stored value, so that the value meets its real
                // range.
                slider->SetMinMaxValue(range.min, range.max);
            }
        }
    }
    if (UIControl* container = page->FindByName(PLAYER_OPTIONS_LEFT_SHOOT_BUTTON))
    {
        // Kept apart from the others because the joypad spinner has to disable and change it. It
        // stays null on a page without the option.
        leftShootSwitch = container->FindByName<UISwitch>("Switch");
    }

    // Grass in the sniper's view can be switched off only where the chosen preset draws grass above its lowest quality.
    if (UIControl* grass = page->FindByName(PLAYER_OPTIONS_SHOW_GRASS_IN_SNIPER);
        grass && GraphicsDetect::Instance() && GraphicsDetect::Instance()->GetLevel().vegetation == kLowVegetation)
    {
        // Done before the walks, so this switch is never filled or saved and the stored choice
        // stays as it was.
        grass->RemoveFromParent();
    }

    DoForAllChildrenOfAppropriateType<UISwitch>(page, &UIGeneralOptionsController::InitSwitch);
    DoForAllChildrenOfAppropriateType<UISlider>(page, &UIGeneralOptionsController::InitSlider);
    DoForAllChildrenOfAppropriateType<UISpinner>(page, &UIGeneralOptionsController::InitSpinner);

    // These three steps build on each other: the switch is disabled by the joypad type just read,
    // and the layout takes the fields together with the state InitSwitch gave the left shoot
    // switch.
    ReadEditState();
    SetLeftShootSwitchEnabled();
    CustomizeBattleControlsLayout();

    for (const char* name : kRemovedControls)
    {
        if (UIControl* control = page->FindByName(name))
        {
            control->RemoveFromParent();
        }
    }

    if (UIControl* mapButton = page->FindByName("selectMapButton"))
    {
        mapButton->AddEvent(UIControl::EVENT_TOUCH_UP_INSIDE, {this, &UIGeneralOptionsController::OnMapPressed});
        mapText = mapButton->FindByName<UIStaticText>("selectMapText");
        // The map is chosen elsewhere in this build.
        mapButton->SetVisible(false);
    }
    const MapsList* maps = MapsList::Instance();
    if (maps)
    {
        const VariantType* stored =
            GameOptions::ExtractValue(GameOptions::Instance()->GetOption({HIDDEN_SELECTED_MAP, HIDDEN_GROUP}));
        const std::string name = stored && stored->GetType() == VariantType::TYPE_STRING ? stored->AsString() : "";
        // A name that is missing, of another type or unknown to the list is expected to give a
        // negative index, and the default map is shown instead.
        const int index = maps->GetMapIndexByServerName(name);
        OnMapSelected(maps->GetMapLocalName(index < 0 ? MapsList::DEFAULT_MAP_INDEX : index));
    }

    if (UIControl* aligner = page->FindByName("Aligner"))
    {
        // Stretches the rows to the page's width and keeps their height; the children are aligned
        // again because the size changed under them.
        aligner->SetSize({page->GetSize().x, aligner->GetSize().y});
        aligner->ApplyAlignSettingsForChildren();
    }
    // The scrolled extent is that of the stretched rows, not of the layout's width.
    if (auto* scroll = page->FindByName<UIScrollView>("scrollView"))
    {
        scroll->RecalculateContentSize();
    }

    if (PushNotificationsBridge* bridge = PushBridge())
    {
        // The bridge calls OnRegisteredForPushNotifications on this object, so the destructor has
        // to take it off the list.
        bridge->AddListener(this);
    }
    if (GameCore* core = GameCore::GetCore())
    {
        core->AddEvent(GameCore::EVENT_RESUME, {this, [this] { OnAppResume(); }});
        core->AddEvent(GameCore::EVENT_SUSPEND, {this, [this] { OnAppSuspend(); }});
    }
}

UIGeneralOptionsController::~UIGeneralOptionsController()
{
    // The bridge is fetched again and not remembered, because the account may have gone since the
    // constructor ran.
    if (PushNotificationsBridge* bridge = PushBridge())
    {
        bridge->RemoveListener(this);
    }
}

void UIGeneralOptionsController::SetHangarContext(HangarContext* context)
{
    hangarContext = context;
}

// Numbers the part of the range the value lies in, so that a drag sounds once per step and not for
// each small change. In a range of 0.5 to 1.5 a step is 1 / kSliderSteps wide, counted from 0.5.
// An empty range gives 0.
int UIGeneralOptionsController::StepOf(const UISlider* slider)
{
    const float span = (slider->GetMaxValue() - slider->GetMinValue()) / kSliderSteps;
    return span > 0 ? static_cast<int>(std::trunc((slider->GetValue() - slider->GetMinValue()) / span)) : 0;
}

// Fills the fields from the store, not from the widgets, so it discards choices that have not been
// saved.
void UIGeneralOptionsController::ReadEditState()
{
    leftHanded = SelectedIndex(PLAYER_OPTIONS_LAYOUT) == PlayerOptions::LAYOUT_LEFT_HANDED;
    equipmentAlignment = SelectedIndex(PLAYER_OPTIONS_CONTROL_ALIGNMENT);
    // Any joypad type other than the static one counts as dissected.
    dissectedJoypad = SelectedIndex(PLAYER_OPTIONS_JOYPAD_TYPE) != PlayerOptions::JOYSTICK_STATIC;
    // Inverted, because it holds the switch's position, where left means off.
    leftShootRememberedOff = !StoredBool(PLAYER_OPTIONS_LEFT_SHOOT_BUTTON);
}

// The left shoot button goes only with the static joypad, so its switch is locked for the other
// types.
void UIGeneralOptionsController::SetLeftShootSwitchEnabled()
{
    if (leftShootSwitch)
    {
        leftShootSwitch->SetDisabled(dissectedJoypad, true);
    }
}

// --- Switches, sliders and spinners ---

void UIGeneralOptionsController::InitSwitch(UISwitch* control, const std::string& key)
{
    // Filled before the handler is attached, so setting the first value cannot sound like a press.
    SyncSwitch(control, key);
    control->AddEvent(UIControl::EVENT_VALUE_CHANGED, {control, [](BaseObject* caller, void*, void* callerData) {
                                                           PlaySound(&UISounds::TriggerSwitch, caller, callerData);
                                                       }});
}

void UIGeneralOptionsController::SyncSwitch(UISwitch* control, const std::string& key)
{
    // The left position means off: a stored true puts the switch to the right. SaveSwitch inverts
    // it the same way when writing.
    control->SetIsLeftSelected(!StoredBool(key));
}

void UIGeneralOptionsController::SaveSwitch(UISwitch* control, const std::string& key)
{
    Player().Set(key, !control->GetIsLeftSelected());
}

void UIGeneralOptionsController::InitSlider(UISlider* control, const std::string& key)
{
    SyncSlider(control, key);
    // Both kinds of release are handled, because the finger often leaves the slider during a drag.
    control->AddEvent(UIControl::EVENT_TOUCH_UP_INSIDE, {this, &UIGeneralOptionsController::OnSliderCommitChanges});
    control->AddEvent(UIControl::EVENT_TOUCH_UP_OUTSIDE, {this, &UIGeneralOptionsController::OnSliderCommitChanges});
    control->AddEvent(UIControl::EVENT_VALUE_CHANGED, {this, &UIGeneralOptionsController::OnSliderValueChanged});
    // The arrow buttons sit beside the slider in the same container; each gets the slider as user
    // data, so one pair of handlers serves all the sliders.
    if (UIControl* container = control->GetParent())
    {
        if (UIControl* increase = container->FindByName(kIncreaseName))
        {
            increase->AddEvent(EVENT_AUTO_REPEAT, {this, &UIGeneralOptionsController::OnIncreaseSliderValue, control});
        }
        if (UIControl* decrease = container->FindByName(kDecreaseName))
        {
            decrease->AddEvent(EVENT_AUTO_REPEAT, {this, &UIGeneralOptionsController::OnDecreaseSliderValue, control});
        }
    }
}

void UIGeneralOptionsController::SyncSlider(UISlider* control, const std::string& key)
{
    control->SetValue(StoredFloat(key));
    // Recorded after the value is set, so the next drag is compared with the step now shown and
    // not with an older one.
    sliderSteps[control] = StepOf(control);
}

void UIGeneralOptionsController::SaveSlider(UISlider* control, const std::string& key)
{
    Player().Set(key, control->GetValue());
}

// Builds the entries in the order of the option's strings, so the adapter's index is also the
// index that is stored. A string X gets the texts SETTINGS_LABEL_X and SETTINGS_DESCRIPTION_X.
void UIGeneralOptionsController::InitSpinner(UISpinner* control, const std::string& key)
{
    std::vector<UISpinnerStaticTextAdapter::Item> items;
    for (const std::string& value : Player().GetComboStrings(key))
    {
        items.emplace_back(LocalizationSystem::GetLocalizedString("SETTINGS_LABEL_" + value),
                           LocalizationSystem::GetLocalizedString("SETTINGS_DESCRIPTION_" + value));
    }
    control->SetAdapter(MakeRef<UISpinnerStaticTextAdapter>(items, ShownSpinnerIndex(key)).Get());
    control->AddEvent(UIControl::EVENT_VALUE_CHANGED, {this, &UIGeneralOptionsController::OnSpinner});
    control->AddEvent(UIControl::EVENT_VALUE_CHANGED, {control, [] { PlaySound(&UISounds::PlayButtonChoose); }});
}

int UIGeneralOptionsController::ShownSpinnerIndex(const std::string& key) const
{
    // Until the platform lets the game notify, it does not.
    if (key == PLAYER_OPTIONS_PUSH_NOTIFICATIONS_MODE && !IsRegisteredForPush())
    {
        return PlayerOptions::PUSH_OFF;
    }
    return SelectedIndex(key);
}

// Goes through ShownSpinnerIndex as InitSpinner does, so a reload also takes a changed push
// registration into account.
void UIGeneralOptionsController::SyncSpinner(UISpinner* control, const std::string& key)
{
    if (UISpinnerStaticTextAdapter* adapter = AdapterOf(control))
    {
        adapter->SetSelectedIndex(ShownSpinnerIndex(key));
    }
}

void UIGeneralOptionsController::SaveSpinner(UISpinner* control, const std::string& key)
{
    const UISpinnerStaticTextAdapter* adapter = AdapterOf(control);
    // Without registration the push spinner shows off whatever is stored, so saving it would
    // overwrite the player's stored mode with a value that is only displayed.
    if (!adapter || !ComboOf(key) || (key == PLAYER_OPTIONS_PUSH_NOTIFICATIONS_MODE && !IsRegisteredForPush()))
    {
        return;
    }
    Player().SetSelectedComboIndex(key, adapter->GetSelectedIndex());
}

// --- The tab ---

void UIGeneralOptionsController::ReloadOptions()
{
    // Only the widgets are refreshed; the fields read by ReadEditState keep the choices made in
    // the spinners.
    DoForAllChildrenOfAppropriateType<UISwitch>(page, &UIGeneralOptionsController::SyncSwitch);
    DoForAllChildrenOfAppropriateType<UISlider>(page, &UIGeneralOptionsController::SyncSlider);
    DoForAllChildrenOfAppropriateType<UISpinner>(page, &UIGeneralOptionsController::SyncSpinner);
}

void UIGeneralOptionsController::SaveOptions()
{
    DoForAllChildrenOfAppropriateType<UISwitch>(page, &UIGeneralOptionsController::SaveSwitch);
    DoForAllChildrenOfAppropriateType<UISlider>(page, &UIGeneralOptionsController::SaveSlider);
    DoForAllChildrenOfAppropriateType<UISpinner>(page, &UIGeneralOptionsController::SaveSpinner);
    // Committed once, after the three walks, so that the options go out together.
    Player().CommitChanges(true);
    // Comes after the walks because it reads the follow aim mode and the free camera option from
    // the store, which would still hold the old values before them.
    CustomizeBattleControlsLayout();
}

// Resets the store and the fields but leaves the widgets as they are. ReloadOptions has to show
// the defaults before any SaveOptions, which would otherwise write the old widget values back.
void UIGeneralOptionsController::ResetOptions()
{
    Player().ResetToDefault();
    ReadEditState();
}

// Hands the battle layout what it depends on, partly from the fields and partly from the store, so
// the fields must be read and the options saved before this call.
void UIGeneralOptionsController::CustomizeBattleControlsLayout()
{
    BattleControlsLayout& layout = Layout();
    layout.SetLeftHanded(leftHanded);
    layout.SetFollowAimSwitchVisible(SelectedIndex(PLAYER_OPTIONS_FOLLOW_AIM_MODE2) ==
                                     PlayerOptions::FOLLOW_AIM_MODE_MANUAL);
    layout.SetEquipmentAlign(static_cast<PlayerOptions::eControlAlignment>(equipmentAlignment));
    // The button appears only with a static joypad and the switch turned on, meaning not left; a
    // page without the switch hides it.
    layout.SetLeftShootButtonVisible(!dissectedJoypad && leftShootSwitch && !leftShootSwitch->GetIsLeftSelected());
    layout.SetJoypadVisible(!dissectedJoypad);
    layout.SetFreeCameraVisible(StoredBool(PLAYER_OPTIONS_LOOKBACK));
}

// --- Handlers ---

void UIGeneralOptionsController::OnSpinner(BaseObject* caller, void*, void*)
{
    // The handler serves every spinner set up here and tells them apart by key; options without a
    // branch need nothing until they are saved.
    auto* spinner = dynamic_cast<UISpinner*>(caller);
    UISpinnerStaticTextAdapter* adapter = spinner ? AdapterOf(spinner) : nullptr;
    if (!adapter)
    {
        return;
    }
    const std::string key = ParentName(spinner);
    const int index = adapter->GetSelectedIndex();
    if (key == PLAYER_OPTIONS_JOYPAD_TYPE)
    {
        dissectedJoypad = index != PlayerOptions::JOYSTICK_STATIC;
        SetLeftShootSwitchEnabled();
        if (leftShootSwitch && dissectedJoypad)
        {
            // Leaving the static joypad remembers the switch's position and turns it off, and
            // returning restores it. A switch that was on is remembered as false, set to left, and
            // put back to the right later.
            leftShootRememberedOff = leftShootSwitch->GetIsLeftSelected();
            leftShootSwitch->SetIsLeftSelected(true);
        }
        else if (leftShootSwitch)
        {
            leftShootSwitch->SetIsLeftSelected(leftShootRememberedOff);
        }
    }
    else if (key == PLAYER_OPTIONS_LAYOUT)
    {
        // Only noted here; the battle layout learns of it when SaveOptions runs.
        leftHanded = index == PlayerOptions::LAYOUT_LEFT_HANDED;
    }
    else if (key == PLAYER_OPTIONS_CONTROL_ALIGNMENT)
    {
        equipmentAlignment = index;
    }
    else if (key == PLAYER_OPTIONS_PUSH_NOTIFICATIONS_MODE)
    {
        const std::uint32_t mask = PushNotificationsBridge::GetPushNotificationsMaskForMode(
            static_cast<PlayerOptions::ePushNotificationsMode>(index));
        // Once registered, the new mode goes to the server at once and the spinner keeps the
        // choice. The account needs no test, because registration implies one.
        if (IsRegisteredForPush())
        {
            AccountSingleton::Instance()->PushSubscribe(mask);
            return;
        }
        // Off was chosen while nothing is registered, so there is nothing to ask the platform for.
        if (mask == 0)
        {
            return;
        }
        // Stored before the player answers, so the offer counts as made whatever the outcome.
        ApplicationData().SetInt32(GameOptions::PUSH_NOTIFICATIONS_OFFER_STATE, kPushOfferMade);
        GameOptions::Instance()->SaveApplicationData();
        PushNotificationsBridge* bridge = PushBridge();
        UIScreen* screen = UIControlSystem::Instance()->GetScreen();
        if (bridge && bridge->IsRegistrationSystemDialogAlreadyShown() && screen)
        {
            // The platform asks only once: after a refusal, the player is told where to allow it.
            const auto dialog =
                MakeRef<ErrorDialog>(screen->GetRect(), false, kPushInstructionsPrototype, kPushInstructionsLayout);
            dialog->Show(screen);
        }
        else if (bridge)
        {
            bridge->RegisterForPushNotifications();
        }
        // The spinner goes back to off until the registration is reported, since nothing can be
        // delivered before that.
        adapter->SetSelectedIndex(PlayerOptions::PUSH_OFF);
    }
}

// Arrives from the bridge when the platform has agreed. The spinner then shows the mode for all
// notifications, whichever one the player had picked before being asked.
void UIGeneralOptionsController::OnRegisteredForPushNotifications()
{
    UIControl* container = page->FindByName(PLAYER_OPTIONS_PUSH_NOTIFICATIONS_MODE);
    auto* spinner = container ? container->FindByName<UISpinner>(kSpinnerName) : nullptr;
    if (UISpinnerStaticTextAdapter* adapter = spinner ? AdapterOf(spinner) : nullptr;
        adapter && adapter->GetSelectedIndex() != PlayerOptions::PUSH_ALL)
    {
        adapter->SetSelectedIndex(PlayerOptions::PUSH_ALL);
    }
}

void UIGeneralOptionsController::OnSliderValueChanged(BaseObject* caller, void*, void*)
{
    const auto* slider = dynamic_cast<UISlider*>(caller);
    if (!slider)
    {
        return;
    }
    const int step = StepOf(slider);
    // The reference updates the map entry in place. InitSlider made an entry for each slider, so
    // the first change is compared with a real step.
    if (int& recorded = sliderSteps[slider]; recorded != step)
    {
        recorded = step;
        PlaySound(&UISounds::PlayDrag);
    }
}

void UIGeneralOptionsController::OnSliderCommitChanges(BaseObject* caller, void*, void*)
{
    const auto* slider = dynamic_cast<UISlider*>(caller);
    if (!slider)
    {
        return;
    }
    // The new volume is applied before the sound below, so the release plays at the level just
    // chosen.
    if (ParentName(slider) == PLAYER_OPTIONS_VOLUME)
    {
        SetEffectsVolume(slider->GetValue());
    }
    PlaySound(&UISounds::PlayDrag);
}

void UIGeneralOptionsController::OnIncreaseSliderValue(BaseObject*, void* userData, void*)
{
    StepSlider(static_cast<UISlider*>(userData), 1);
}

void UIGeneralOptionsController::OnDecreaseSliderValue(BaseObject*, void* userData, void*)
{
    StepSlider(static_cast<UISlider*>(userData), -1);
}

// Moves the slider by one step and keeps it in range: at a volume of 1, a further step up leaves
// it at 1. Nothing is stored until SaveOptions.
void UIGeneralOptionsController::StepSlider(UISlider* slider, float direction)
{
    const float span = (slider->GetMaxValue() - slider->GetMinValue()) / kSliderSteps;
    slider->SetValue(std::clamp(slider->GetValue() + direction * span, slider->GetMinValue(), slider->GetMaxValue()));
    if (ParentName(slider) == PLAYER_OPTIONS_VOLUME)
    {
        SetEffectsVolume(slider->GetValue());
    }
    PlaySound(&UISounds::PlayDrag);
}

void UIGeneralOptionsController::OnMapPressed(BaseObject*, void*, void*)
{
    UIScreen* screen = UIControlSystem::Instance()->GetScreen();
    const auto dialog = MapsListUI::CreateMapsListDialog(GetPathToUIYaml("MapsListDialog.yaml"), "MapsList");
    // This object receives the choice as the dialog's delegate, through OnMapSelected.
    dialog->SetDelegate(this);
    dialog->Show(screen);
}

void UIGeneralOptionsController::OnMapSelected(const std::string& localName)
{
    if (mapText)
    {
        // The argument is a localization key and not the text to show. Nothing is stored here; the
        // constructor calls this for the saved map as well.
        mapText->SetText(LocalizationSystem::GetLocalizedString(localName));
    }
}

// The player may have changed the notification permission outside the game, and reloading makes
// the push spinner check the registration again. The edits were stored by OnAppSuspend, so they
// come back with it.
void UIGeneralOptionsController::OnAppResume()
{
    ReloadOptions();
}

// Stores the open edits without waiting for the dialog to be confirmed, since a suspended program
// may be ended by the system.
void UIGeneralOptionsController::OnAppSuspend()
{
    SaveOptions();
}
