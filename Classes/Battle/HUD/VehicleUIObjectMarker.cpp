/*
 * Builds and animates the marker itself: class icon, health bar, names, vehicle picture with
 * level, and a side row for damage numbers, fire and explosion icons. The constructor creates the
 * lasting controls once; PickSettings then chooses the options for the marker's state and
 * BuildContent puts the enabled controls into the column. A change that alters sizes only sets
 * layoutDirty, and the next Update measures the texts and places the side row. RefreshBaseColor
 * keeps the base colours that the later animations start from or return to. Controls of the side
 * row are made when needed and dropped by their animations' end events.
 */
#include "Classes/Battle/HUD/VehicleUIObjectMarker.h"

#include "Classes/Common/Items/Vehicles/Tank.h"
#include "Classes/Common/Items/Vehicles/VehicleDescr.h"
#include "Classes/Options/GameOptions.h"
#include "Classes/Options/Player/MarkerOptions.h"
#include "Classes/UICommon/Layout/UIHorizontalBox.h"
#include "Classes/Utils/Gameplay/GameplayUtils.h"
#include "Classes/Utils/UIHelpers.h"
#include "Engine/Core/Animation/Animation.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/Render/2D/RenderSystem2D.h"
#include "Engine/Render/2D/Sprite.h"
#include "Engine/Render/Align.h"
#include "Engine/Render/Text/Font.h"
#include "Engine/Render/Text/TextBlock.h"
#include "Engine/UI/Controls/UIStaticText.h"

#include <algorithm>
#include <array>
#include <cwchar>

using Pelma::Color;
using Pelma::RefPtr;
using Pelma::UIControl;
using Pelma::UIControlBackground;
using Pelma::UIStaticText;
using Pelma::Vector2;

namespace
{
constexpr char NAME_FONT[] = "KestrinCondC_Bold_%d";
constexpr char MARKER_FONT[] = "KestrinCondC_Bold_%d_markers";
const Color TEXT_COLOR{232.0f / 255.0f, 232.0f / 255.0f, 232.0f / 255.0f, 1.0f};
// Alpha is 0, so an icon animated to this colour turns green while it vanishes.
const Color EXTINGUISHED_END{0.1f, 1.0f, 0.1f, 0.0f};

// The word completes the class icon's path: 3 gives OTM_IconSPG. Any index outside the table, such
// as the -1 passed for a missing tank, gives an empty word instead of reading past the array.
const char* ClassWord(int tankClass)
{
    static const std::array<const char*, 5> words = {"Light", "Medium", "Heavy", "SPG", "AtSPG"};
    return tankClass >= 0 && tankClass < static_cast<int>(words.size()) ? words[static_cast<size_t>(tankClass)] : "";
}

Color WithAlpha(Color colour, float alpha)
{
    colour.a = alpha;
    return colour;
}

template <class T>
T Option(const char* group, const char* key)
{
    // Without GameOptions the value is T{}, which is 0 for the float options.
    return GameOptions::Instance() != nullptr ? GameOptions::GetOptionValue<T>(group, key) : T{};
}

void Detach(UIControl* control)
{
    if (control != nullptr && control->GetParent() != nullptr)
    {
        control->GetParent()->RemoveControl(control);
    }
}

RefPtr<UIControl> Plain(const Pelma::Rect& rect = {})
{
    auto control = Pelma::MakeRef<UIControl>(rect);
    control->SetInputEnabled(false);
    return control;
}

/// How far right of the middle the vehicle's picture stands, in whole units. The fit was made for pictures drawn on a
/// larger empty canvas: it grows with the share of the frame that the drawing covers and with the room left on its
/// right. The engine keeps every frame whole, so the drawing covers it all, from its left edge.
float VehicleIconShift(const Pelma::Sprite* sprite)
{
    // This also keeps the division by the frame's area below from dividing by zero.
    if (sprite == nullptr || sprite->GetWidth() <= 0.0f || sprite->GetHeight() <= 0.0f)
    {
        return 0.0f;
    }
    const Vector2 frame = sprite->GetSize();
    const Vector2 drawing = frame;
    constexpr float drawingLeft = 0.0f;
    // With the drawing equal to the frame, coverage is 1. If nothing is left on the right either,
    // the shift is 15.42 - 2.41 = 13.01, which the cast cuts to 13.
    const float coverage = (drawing.x * drawing.y) / (frame.x * frame.y);
    const float roomOnTheRight = sprite->GetWidth() - (drawing.x + drawingLeft);
    return static_cast<float>(static_cast<int>(coverage * 15.42f - 2.41f + roomOnTheRight * 0.5f));
}
} // namespace

void OverTargetMarkersOptions::UpdateOptions()
{
    fadeTime = Option<float>("Hit markers", "Marker fade time");
    waitTime = Option<float>("Hit markers", "Marker wait time");
    damageFontSize = Option<float>("Hit markers", "Marker font size");
    nicknameFontSize = Option<float>("Over target markers", "Nickname font size");
    healthBarWidth = Option<float>("Over target markers", "Health bar width");
    healthBarHeight = Option<float>("Over target markers", "Health bar height");
    healthBarFontSize = Option<float>("Over target markers", "Health bar font size");
}

OverTargetMarkersOptions& VehicleUIObjectMarker::Options()
{
    // One set serves all markers. Every constructor refreshes it, so animations started later on
    // older markers use the new times too.
    static OverTargetMarkersOptions options;
    return options;
}

VehicleUIObjectMarker::VehicleUIObjectMarker(const VehicleDescr* descr, const std::wstring& playerName,
                                             BattleUIObject::eTankTeam markerTeam, bool isSquadMate)
    : UIVerticalBox({}, 1.0f, GROW_HCENTER, GROW_UP, FILL_REVERSED, ALIGNMENT_CENTER, true, true)
    , squadMate(isSquadMate)
    , team(markerTeam)
{
    SetName("VehicleUIObjectMarker");
    const Tank* tank = descr != nullptr && descr->type != nullptr ? descr->type->tank : nullptr;
    maximumHealth = descr != nullptr ? descr->maxHealth : 0;
    // Health starts at the maximum, so the first ChangeHealth below finds no loss to show.
    currentHealth = maximumHealth;

    OverTargetMarkersOptions& options = Options();
    // The fonts and the bar's size below are taken from these options, so they must be read first.
    options.UpdateOptions();
    nameFont = CloneFontFromMostSuitablePreset(NAME_FONT, options.nicknameFontSize, true, 1);
    damageFont = CloneFontFromMostSuitablePreset(MARKER_FONT, options.damageFontSize, true, 0);

    // The container has no size of its own and only serves as an anchor, which UpdateMarkerRect
    // moves to the column's right edge; the row inside it grows to the right from there.
    damageContainer = Plain();
    damageRow = Pelma::MakeRef<UIHorizontalBox>(Pelma::Rect(), 1.0f, UIBox::GROW_RIGHT, UIBox::GROW_VCENTER,
                                                UIBox::FILL_IN_ORDER, UIHorizontalBox::ALIGNMENT_CENTER, true, true);
    damageRow->SetInputEnabled(false);
    damageContainer->AddControl(damageRow.Get());

    iconRow = Plain();

    const std::string classSprite =
        std::string("~res:/Gfx/UI/BattleScreenHUD/OTM_Icon") + ClassWord(tank != nullptr ? tank->tankClass : -1);
    classIconPlate = Plain();
    classIconPlate->SetSprite("~res:/Gfx/UI/BattleScreenHUD/OTM_IconShadow", 0);
    classIcon = Plain();
    classIcon->SetSprite(classSprite, 0);
    classIcon->GetBackground()->SetAlign(Pelma::ALIGN_HCENTER | Pelma::ALIGN_VCENTER);
    // The icon takes its size from its sprite first, because the plate copies that size on the
    // next line.
    classIcon->SetSizeFromBg(false);
    classIconPlate->SetSize(classIcon->GetSize());
    classIconPlate->AddControl(classIcon.Get());
    // Stands in for the class icon when that is switched off, so that the column keeps a small
    // first element.
    classPlaceholder = Plain({0.0f, 0.0f, 3.0f, 3.0f});

    vehicleIcon = Plain();
    if (descr != nullptr && descr->type != nullptr)
    {
        vehicleIcon->SetSprite(descr->type->smallIconPath, 0);
    }
    vehicleIcon->GetBackground()->SetDrawType(UIControlBackground::DRAW_ALIGNED);
    vehicleIcon->GetBackground()->SetAlign(Pelma::ALIGN_LEFT | Pelma::ALIGN_BOTTOM);
    vehicleIcon->GetBackground()->SetShader(Pelma::RenderSystem2D::TEXTURE_ADD_FLAT_COLOR);
    vehicleIcon->SetSizeFromBg(false);
    const int level = tank != nullptr ? tank->level : 0;
    // Outside levels 1 to 10 levelIcon stays null, and BuildContent leaves it out.
    if (level >= 1 && level <= 10)
    {
        levelIcon = Plain();
        levelIcon->GetBackground()->SetPerPixelAccuracyType(UIControlBackground::PER_PIXEL_ACCURACY_ENABLED);
        levelIcon->GetBackground()->SetDrawType(UIControlBackground::DRAW_ALIGNED);
        levelIcon->GetBackground()->SetAlign(Pelma::ALIGN_HCENTER | Pelma::ALIGN_BOTTOM);
        // Each level takes every second frame: level 1 uses frame 0 and level 10 uses frame 18.
        levelIcon->SetSprite("~res:/Gfx/UI/BattleScreenHUD/Levels", 2 * level - 2);
        levelIcon->SetSizeFromBg(false);
    }

    const Vector2 barSize{options.healthBarWidth, options.healthBarHeight};
    healthFrame = Plain({Vector2(), barSize});
    healthFrame->SetSprite("~res:/Gfx/UI/BattleScreenHUD/OTM_HealthBar", 0);
    healthFrame->GetBackground()->SetDrawType(UIControlBackground::DRAW_SCALE_TO_RECT);
    // The two strips are stretched to their own width, so they need no clip, which would give every marker draw calls
    // of its own.
    healthDamage = Plain({Vector2(), barSize});
    healthDamage->SetSprite("~res:/Gfx/UI/BattleScreenHUD/OTM_HealthBar", 2);
    healthDamage->GetBackground()->SetDrawType(UIControlBackground::DRAW_SCALE_TO_RECT);
    // The damage strip goes in before the fill and the text after both. The fill covers the strip,
    // so only the part just lost shows beyond its end.
    healthFrame->AddControl(healthDamage.Get());
    healthFill = Plain({Vector2(), barSize});
    healthFill->SetSprite("~res:/Gfx/UI/BattleScreenHUD/OTM_HealthBar", 1);
    healthFill->GetBackground()->SetDrawType(UIControlBackground::DRAW_SCALE_TO_RECT);
    healthFill->GetBackground()->SetShader(Pelma::RenderSystem2D::TEXTURE_ADD_FLAT_COLOR);
    healthFrame->AddControl(healthFill.Get());
    healthText = Pelma::MakeRef<UIStaticText>(Pelma::Rect(Vector2(), barSize));
    healthText->SetInputEnabled(false);
    healthText->SetFont(CloneFontFromMostSuitablePreset(MARKER_FONT, options.healthBarFontSize, true, 1).Get());
    healthText->SetTextAlign(Pelma::ALIGN_HCENTER | Pelma::ALIGN_VCENTER);
    healthText->SetTextColor(TEXT_COLOR);
    healthFrame->AddControl(healthText.Get());
    // Needs the frame, both strips and the text made above; it gives them their first widths and
    // figures.
    ChangeHealth(maximumHealth, false);

    playerNamePlate = MakeNamePlate(playerName, playerNameText);
    std::wstring shortName;
    if (tank != nullptr)
    {
        shortName.assign(tank->shortUserString.begin(), tank->shortUserString.end());
    }
    vehicleNamePlate = MakeNamePlate(Pelma::LocalizationSystem::GetLocalizedString(shortName), vehicleNameText);

    // The settings have to be picked before the content is built from them.
    PickSettings();
    BuildContent();
}

VehicleUIObjectMarker::~VehicleUIObjectMarker() = default;

// Returns the shadow plate and hands the text out through `label`. The text must remain a direct
// child of the plate, because UpdateMarkerRect sizes the plate as the text's parent. nameFont has
// to be set before the call, and both name plates share that one font.
RefPtr<UIControl> VehicleUIObjectMarker::MakeNamePlate(const std::wstring& text, RefPtr<UIStaticText>& label)
{
    RefPtr<UIControl> plate = Plain();
    plate->SetSprite("~res:/Gfx/UI/BattleScreenHUD/OTM_NameShadow", 0);
    plate->GetBackground()->SetDrawType(UIControlBackground::DRAW_SCALE_TO_RECT);
    label = Pelma::MakeRef<UIStaticText>();
    label->SetInputEnabled(false);
    label->SetFont(nameFont.Get());
    label->SetFittingOption(Pelma::TextBlock::FITTING_ENLARGE);
    label->SetTextAlign(Pelma::ALIGN_HCENTER | Pelma::ALIGN_VCENTER);
    label->SetMultiline(false);
    label->SetText(text);
    plate->AddControl(label.Get());
    return plate;
}

eMarkerOptionsType VehicleUIObjectMarker::GetMarkerType() const
{
    // Death of the vehicle or of its crew outranks the team, so a dead ally and a dead enemy use
    // the same settings.
    if (!vehicleAlive || !crewAlive)
    {
        return MARKER_TYPE_DEAD;
    }
    return team == BattleUIObject::TEAM_OWN ? MARKER_TYPE_ALLY : MARKER_TYPE_ENEMY;
}

void VehicleUIObjectMarker::PickSettings()
{
    const MarkerOptions* markers =
        GameOptions::Instance() != nullptr ? GameOptions::Instance()->GetMarkerOptions() : nullptr;
    // The choice depends on the team and on both alive flags, so it must be repeated whenever one
    // of them changes. Without GameOptions the defaults of the standard mode apply.
    settings = markers != nullptr
                   ? markers->currentSettings.GetMarkerSettings(GetMarkerType(), markers->currentMode)
                   : MarkerOptions::defaultSettings.GetMarkerSettings(GetMarkerType(), MARKER_MODE_STANDARD);
}

// Empties the column and fills it again from the settings. The members keep the removed controls
// alive, so switching an element off and on again does not lose its state.
void VehicleUIObjectMarker::BuildContent()
{
    RemoveAllControls();
    AddControl(settings.IsVehicleTypeEnabled() ? classIconPlate.Get() : classPlaceholder.Get());
    if (settings.IsHealthEnabled())
    {
        AddControl(healthFrame.Get());
    }
    if (settings.IsPlayerNameEnabled())
    {
        AddControl(playerNamePlate.Get());
    }
    if (settings.IsVehicleNameEnabled())
    {
        AddControl(vehicleNamePlate.Get());
    }
    if (settings.IsIconEnabled() || settings.IsLevelEnabled())
    {
        iconRow->RemoveAllControls();
        // The row is as wide and as high as the larger of its icons: 40 by 20 and 16 by 24 give 40
        // by 24.
        Vector2 size;
        for (const auto& [enabled, icon] : {std::pair{settings.IsIconEnabled(), vehicleIcon.Get()},
                                            std::pair{settings.IsLevelEnabled(), levelIcon.Get()}})
        {
            if (enabled && icon != nullptr)
            {
                iconRow->AddControl(icon);
                size = {std::max(size.x, icon->GetSize().x), std::max(size.y, icon->GetSize().y)};
            }
        }
        iconRow->SetSize(size);
        // Both stand on the row's bottom edge, centred across it; the vehicle's picture is shifted to make up for
        // the empty room around the drawing.
        for (const RefPtr<UIControl>& icon : iconRow->GetChildren())
        {
            const float shift = icon == vehicleIcon ? VehicleIconShift(icon->GetBackground()->GetSprite()) : 0.0f;
            // In that example, with pivots at 0, the level icon stands at x = (40 - 16) / 2 = 12
            // and y = 0, and the vehicle's picture at y = 24 - 20 = 4. The pivot is added because
            // a control's position refers to it.
            icon->SetPosition({(size.x - icon->GetSize().x) / 2.0f + shift + icon->GetPivotPoint().x,
                               size.y - icon->GetSize().y + icon->GetPivotPoint().y});
        }
        AddControl(iconRow.Get());
    }
    AddControl(damageContainer.Get());
    // The alive flags or the team may have changed since the last build, and the colours depend on
    // them as well.
    RefreshBaseColor();
    layoutDirty = true;
}

// Distributes the colour table: entry 0 goes to the vehicle's picture, 1 to the health fill, 2 to
// both names, 3 to the class icon and the damage number, and 4 to the damage strip and the fire
// and explosion icons. hitColor and damageColor are kept because later animations need them.
void VehicleUIObjectMarker::RefreshBaseColor()
{
    GameplayUtils::MarkerColors colours{};
    GameplayUtils::SetupMarkerColors(colours, team == BattleUIObject::TEAM_OWN, vehicleAlive && crewAlive, squadMate,
                                     teamKiller);
    hitColor = GameplayUtils::MarkerColor(colours[3]);
    damageColor = GameplayUtils::MarkerColor(colours[4]);
    playerNameText->SetTextColor(GameplayUtils::MarkerColor(colours[2]));
    vehicleNameText->SetTextColor(GameplayUtils::MarkerColor(colours[2]));
    // A flash still running would go on to overwrite the colour set next.
    classIcon->StopAnimations();
    classIcon->GetBackground()->SetColor(hitColor);
    vehicleIcon->GetBackground()->SetColor(GameplayUtils::MarkerColor(colours[0]));
    healthFill->GetBackground()->SetShader(Pelma::RenderSystem2D::TEXTURE_ADD_FLAT_COLOR);
    healthFill->GetBackground()->SetColor(GameplayUtils::MarkerColor(colours[1]));
    healthDamage->GetBackground()->SetColor(damageColor);
}

void VehicleUIObjectMarker::ChangeHealth(int health, bool animate)
{
    // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
    // Damage beyond the remaining health is cut: from 100 down to -50 gives 0, and the number
    // shown is -100.
    const int clamped = std::clamp(health, 0, std::max(0, maximumHealth));
    const int old = currentHealth;
    currentHealth = clamped;

    const float frameWidth = healthFrame->GetSize().x;
    // A frame 80 wide with 250 of 1000 health gives 20; a maximum of 0 gives an empty bar instead
    // of a division by zero.
    float width =
        maximumHealth > 0 ? frameWidth * static_cast<float>(clamped) / static_cast<float>(maximumHealth) : 0.0f;
    if (vehicleAlive && crewAlive)
    {
        // While vehicle and crew live, a sliver of the bar stays visible however low the health
        // is; after death the bar may reach 0.
        width = std::max(width, kMinLivingFill);
    }
    healthFill->SetSize({width, healthFill->GetSize().y});
    // An earlier shrink is stopped where it stands, so the strip goes on from its present width
    // towards the new one.
    healthDamage->StopAnimations();
    wchar_t text[32];
    // Two ints of at most 11 characters each, the slash and the end mark fit into the 32.
    std::swprintf(text, std::size(text), L"%d/%d", currentHealth, maximumHealth);
    healthText->SetText(text);

    // Only a loss is animated: the fill jumps at once and the strip follows. Gains and silent
    // updates set both directly, so no strip is left showing.
    if (clamped < old && animate)
    {
        healthDamage->SizeAnimation({width, healthDamage->GetSize().y}, kDamageStripSeconds,
                                    Pelma::Interpolation::EasyOut, 0);
        // The difference is negative, so a fall from 1000 to 700 is printed as -300 without any
        // added sign.
        PlayDamageAnimation(clamped - old);
    }
    else
    {
        healthDamage->SetSize({width, healthDamage->GetSize().y});
    }
}

void VehicleUIObjectMarker::PlayDamageAnimation(int delta)
{
    // While a number is still on screen, further losses add up in it: -100 followed by -50 shows
    // -150. Once EndSideDamageAnimation has dropped it, counting starts afresh.
    if (damageText)
    {
        damageText->StopAnimations();
        accumulatedDamage += delta;
    }
    else
    {
        accumulatedDamage = delta;
        damageText = Pelma::MakeRef<UIStaticText>();
        damageText->SetInputEnabled(false);
        damageText->SetFont(damageFont.Get());
        damageText->SetMultiline(false);
        damageText->SetTextAlign(Pelma::ALIGN_HCENTER | Pelma::ALIGN_VCENTER);
        damageText->SetFittingOption(Pelma::TextBlock::FITTING_ENLARGE);
        damageText->SetShadowOffset({0.0f, -1.0f});
        damagePlate = Plain();
        damagePlate->SetSprite("~res:/Gfx/UI/BattleScreenHUD/OTM_NameShadow", 0);
        damagePlate->GetBackground()->SetDrawType(UIControlBackground::DRAW_SCALE_TO_RECT);
        damagePlate->AddControl(damageText.Get());
        damageRow->AddControl(damagePlate.Get());
        damageRow->BringChildBack(damagePlate.Get());
    }
    // Set on every hit, because a fade that was cut short leaves the text partly transparent. The
    // product tints the off-white: a full red of 1.0 becomes about 0.91.
    damageText->SetTextColor(
        {hitColor.r * TEXT_COLOR.r, hitColor.g * TEXT_COLOR.g, hitColor.b * TEXT_COLOR.b, hitColor.a * TEXT_COLOR.a});
    damageText->SetShadowColor(Option<Color>("Over target markers", "Damage Shadow color"));
    wchar_t text[32];
    std::swprintf(text, std::size(text), L"%d", accumulatedDamage);
    damageText->SetText(text);

    // The 10 units of extra width leave 5 on each side of the centred text.
    const Vector2 size = damageText->GetTextSize() + Vector2(10.0f, 0.0f);
    damageText->SetSize(size);
    damagePlate->GetBackground()->SetColor(Color::White);
    damagePlate->SetSize(size);
    damageRow->SetSize({});
    damageRow->Invalidate();

    const OverTargetMarkersOptions& options = Options();
    damageText->WaitAnimation(options.waitTime, 0);
    // The shadow fades on a track of its own and starts earlier than the text: with a wait time of
    // 2, after 1.6.
    damageText->WaitAnimation(options.waitTime * 0.8f, 1);
    damagePlate->WaitAnimation(options.waitTime, 0);
    damagePlate->ColorAnimation(WithAlpha(damagePlate->GetBackground()->GetColor(), 0.1f), options.fadeTime);
    // The end of the text's fade removes the text and the plate together, so the event hangs on
    // this animation only.
    damageText->TextColorAnimation(WithAlpha(damageText->GetTextColor(), 0.1f), options.fadeTime)
        ->AddEvent(Pelma::Animation::EVENT_ANIMATION_END, {this, &VehicleUIObjectMarker::EndSideDamageAnimation});
    damageText->ShadowColorAnimation(WithAlpha(damageText->GetShadowColor(), 0.1f), options.fadeTime,
                                     Pelma::Interpolation::EasyOut, 1);
}

// Clearing both references is what tells PlayDamageAnimation to build a new number for the next
// hit.
void VehicleUIObjectMarker::EndSideDamageAnimation()
{
    Detach(damageText.Get());
    Detach(damagePlate.Get());
    damageText = nullptr;
    damagePlate = nullptr;
    damageRow->Invalidate();
}

void VehicleUIObjectMarker::FlashClassIcon(const Color& from)
{
    // With the class icon switched off there is nothing in the column to flash.
    if (!settings.IsVehicleTypeEnabled())
    {
        return;
    }
    classIcon->StopAnimations();
    classIcon->GetBackground()->SetColor(from);
    // The flash returns to hitColor, the icon's resting colour from RefreshBaseColor, so a new
    // flash that cuts off an old one still ends right.
    classIcon->ColorAnimation(hitColor, kHitFlashSeconds, Pelma::Interpolation::EasyIn, 0);
}

void VehicleUIObjectMarker::PlayHitAnimation()
{
    FlashClassIcon(Color::White);
}

void VehicleUIObjectMarker::PlayRicochetAnimation()
{
    FlashClassIcon(Color::Black);
}

// Removes the icon at once, unlike StopFireAnimation, which lets it fade out first.
void VehicleUIObjectMarker::DropFireIcon()
{
    if (fireIcon)
    {
        fireIcon->StopAnimations();
        Detach(fireIcon.Get());
        fireIcon = nullptr;
    }
}

void VehicleUIObjectMarker::PlayFireAnimation()
{
    // A fire that starts again replaces the old icon, so the row holds one fire icon at most.
    DropFireIcon();
    fireIcon = Plain();
    fireIcon->SetSprite("~res:/Gfx/UI/BattleScreenHUD/OTM_IconFire", 0);
    fireIcon->SetSizeFromBg(false);
    // The icon starts almost transparent and fades in to the full damage colour.
    fireIcon->GetBackground()->SetColor(WithAlpha(damageColor, 0.1f));
    damageRow->AddControl(fireIcon.Get());
    fireIcon->ColorAnimation(damageColor, kFireFadeSeconds);
}

void VehicleUIObjectMarker::StopFireAnimation(bool extinguished)
{
    // Without a fire this does nothing, so callers such as StopVisual need not check whether one
    // is burning.
    if (!fireIcon)
    {
        return;
    }
    Pelma::Animation* fade = nullptr;
    if (extinguished)
    {
        // Putting the fire out cuts off a running fade, flashes the icon white and lets it vanish
        // in green; a fire that merely ends fades in its own colour.
        fireIcon->StopAnimations();
        fireIcon->GetBackground()->SetColor(Color::White);
        fade = fireIcon->ColorAnimation(EXTINGUISHED_END, kExtinguishedSeconds);
    }
    else
    {
        fade = fireIcon->ColorAnimation(WithAlpha(damageColor, 0.0f), kFireFadeSeconds);
    }
    // Both ways end in EndFireAnimation, which takes the icon out of the row.
    fade->AddEvent(Pelma::Animation::EVENT_ANIMATION_END, {this, &VehicleUIObjectMarker::EndFireAnimation});
}

void VehicleUIObjectMarker::EndFireAnimation()
{
    // The icon may already have been dropped by a new fire or an explosion.
    if (fireIcon)
    {
        Detach(fireIcon.Get());
        fireIcon = nullptr;
        damageRow->Invalidate();
    }
}

void VehicleUIObjectMarker::PlayAmmoBangAnimation()
{
    // The explosion's icon takes over from the fire's.
    DropFireIcon();
    // A second explosion takes the place of the first one's icon.
    if (ammoIcon)
    {
        ammoIcon->StopAnimations();
        Detach(ammoIcon.Get());
        ammoIcon = nullptr;
    }
    ammoIcon = Plain();
    ammoIcon->SetSprite("~res:/Gfx/UI/BattleScreenHUD/OTM_IconAmmo", 0);
    ammoIcon->SetSizeFromBg(false);
    ammoIcon->GetBackground()->SetColor(damageColor);
    damageRow->AddControl(ammoIcon.Get());
    const OverTargetMarkersOptions& options = Options();
    // Wait and fade share track 1, so the icon stays at full colour for the wait time and only
    // then fades; its end event removes it.
    ammoIcon->WaitAnimation(options.waitTime, 1);
    ammoIcon->ColorAnimation(WithAlpha(damageColor, 0.1f), options.fadeTime, Pelma::Interpolation::Linear, 1)
        ->AddEvent(Pelma::Animation::EVENT_ANIMATION_END, {this, &VehicleUIObjectMarker::EndAmmoBangAnimation});
}

void VehicleUIObjectMarker::EndAmmoBangAnimation()
{
    if (ammoIcon)
    {
        Detach(ammoIcon.Get());
        ammoIcon = nullptr;
        damageRow->Invalidate();
    }
}

void VehicleUIObjectMarker::Update(float timeElapsed)
{
    UIVerticalBox::Update(timeElapsed);
    // Several changes between two updates set the flag more than once but cost a single
    // measurement here.
    if (layoutDirty)
    {
        UpdateMarkerRect();
    }
}

void VehicleUIObjectMarker::UpdateMarkerRect()
{
    const bool arabic = Pelma::LocalizationSystem::GetCurrentLocale() == "ar";
    for (UIStaticText* text : {playerNameText.Get(), vehicleNameText.Get()})
    {
        Vector2 size = text->GetTextSize() + Vector2(10.0f, 0.0f);
        if (arabic)
        {
            // Arabic names get a fixed height instead of the measured one.
            size.y = 22.0f;
        }
        text->SetSize(size);
        // The parent is the shadow plate from MakeNamePlate, which has to match its text.
        text->GetParent()->SetSize(size);
    }
    // The old size is cleared so that the column can also shrink after an element has gone.
    SetSize({});
    Invalidate();
    // Comes after the resizing because it uses the column's size: 120 by 60 puts the anchor at
    // (120, 30), the middle of the right edge.
    damageContainer->SetPosition({GetSize().x, GetSize().y * 0.5f});
    layoutDirty = false;
}

void VehicleUIObjectMarker::OnDevOptionsChanged()
{
    const OverTargetMarkersOptions& options = Options();
    if (const RefPtr<Pelma::Font> fresh = CloneFontFromMostSuitablePreset(NAME_FONT, options.nicknameFontSize, true, 1))
    {
        // The shared font object is resized in place, which reaches every text that uses it. If no
        // fresh font is found, the old size stays.
        nameFont->SetSize(fresh->GetSize());
    }
    if (const RefPtr<Pelma::Font> fresh = CloneFontFromMostSuitablePreset(MARKER_FONT, options.damageFontSize, true, 1))
    {
        damageFont->SetSize(fresh->GetSize());
    }
    playerNameText->SetFont(nameFont.Get());
    vehicleNameText->SetFont(nameFont.Get());
    healthText->SetFont(CloneFontFromMostSuitablePreset(MARKER_FONT, options.healthBarFontSize, true, 1).Get());
    // New font sizes change the measured texts, so the plates have to be sized again at the next
    // Update.
    layoutDirty = true;
}

void VehicleUIObjectMarker::OnMarkerOptionsChanged()
{
    PickSettings();
    BuildContent();
}

void VehicleUIObjectMarker::SetVehicleAlive(bool alive)
{
    // An unchanged flag returns early, which spares a full rebuild of the column.
    if (alive == vehicleAlive)
    {
        return;
    }
    // The flag must change before PickSettings, which reads it through GetMarkerType.
    vehicleAlive = alive;
    PickSettings();
    BuildContent();
}

void VehicleUIObjectMarker::SetCrewAlive(bool alive)
{
    if (alive == crewAlive)
    {
        return;
    }
    crewAlive = alive;
    PickSettings();
    BuildContent();
}

void VehicleUIObjectMarker::SetVehicleTeam(BattleUIObject::eTankTeam newTeam)
{
    team = newTeam;
    PickSettings();
    BuildContent();
}

void VehicleUIObjectMarker::SetTeamKiller(bool isTeamKiller)
{
    if (isTeamKiller == teamKiller)
    {
        return;
    }
    teamKiller = isTeamKiller;
    // This flag affects colours only, so neither the settings nor the column's content need
    // rebuilding.
    RefreshBaseColor();
}
