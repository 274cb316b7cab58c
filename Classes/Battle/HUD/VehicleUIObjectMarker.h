#pragma once

#include "Classes/Battle/HUD/BattleUIObject.h"
#include "Classes/Options/Player/VehicleMarkerSettings.h"
#include "Classes/Options/Player/VehicleTypeSettings.h"
#include "Classes/UICommon/Layout/UIVerticalBox.h"
#include "Engine/Core/Base/RefPtr.h"
#include "Engine/Core/Math/Color.h"

#include <string>

class UIHorizontalBox;
class VehicleDescr;

namespace Pelma
{
class Font;
class UIStaticText;
} // namespace Pelma

/// Sizes, fonts and timings shared by every vehicle marker; developer options.
struct OverTargetMarkersOptions
{
    float fadeTime = 1.0f; ///< of a floating damage number and of the ammunition icon
    float waitTime = 0.0f; ///< before that fade
    float damageFontSize = 15.0f;
    float nicknameFontSize = 13.0f;
    float healthBarWidth = 66.0f;
    float healthBarHeight = 14.0f;
    float healthBarFontSize = 10.0f;

    /// A missing option reads 0.
    void UpdateOptions();
};

/// The marker over another vehicle: its class icon, a health bar with its numbers, the player's and the vehicle's
/// names, the vehicle's icon and level, and beside it a strip where damage numbers, fire and an exploding ammunition
/// rack show. The marker settings of its type (enemy, ally, dead) say which parts it shows; its bottom centre stays
/// where its owner puts it.
class VehicleUIObjectMarker final : public UIVerticalBox
{
public:
    static constexpr float kHitFlashSeconds = 0.8f;
    static constexpr float kDamageStripSeconds = 1.8f;
    static constexpr float kFireFadeSeconds = 0.6f;
    static constexpr float kExtinguishedSeconds = 3.0f;
    static constexpr float kMinLivingFill = 2.0f;

    VehicleUIObjectMarker(const VehicleDescr* descr, const std::wstring& playerName, BattleUIObject::eTankTeam team,
                          bool squadMate);

    static OverTargetMarkersOptions& Options();

    /// Clamped to 0..maximum. A drop with `animate` leaves a strip that shrinks after the fill, and a damage number.
    void ChangeHealth(int health, bool animate);
    /// Attaches the parts that the settings ask for.
    void BuildContent();
    void RefreshBaseColor();
    /// Fits the marker round its parts; each frame, while they changed.
    void UpdateMarkerRect();
    void OnDevOptionsChanged();
    void OnMarkerOptionsChanged();

    void PlayHitAnimation();
    void PlayRicochetAnimation();
    void PlayFireAnimation();
    void StopFireAnimation(bool extinguished);
    void PlayAmmoBangAnimation();
    /// `delta` is negative; drops within the fade of the last number add up in it.
    void PlayDamageAnimation(int delta);

    void SetVehicleAlive(bool alive);
    void SetCrewAlive(bool alive);
    void SetTeamKiller(bool teamKiller);
    void SetVehicleTeam(BattleUIObject::eTankTeam newTeam);

    void Update(float timeElapsed) override;

    int GetCurrentHealth() const { return currentHealth; }
    int GetMaximumHealth() const { return maximumHealth; }
    eMarkerOptionsType GetMarkerType() const;
    const VehicleMarkerSettings& GetSettings() const { return settings; }
    /// Shown at the next `BuildContent`, until the type or the options change; for a preview of settings not saved.
    void SetSettings(const VehicleMarkerSettings& shown) { settings = shown; }
    bool IsLayoutDirty() const { return layoutDirty; }
    const Pelma::Color& GetHitColor() const { return hitColor; }
    const Pelma::Color& GetDamageColor() const { return damageColor; }

    Pelma::UIControl* GetClassIconPlate() const { return classIconPlate.Get(); }
    Pelma::UIControl* GetClassIcon() const { return classIcon.Get(); }
    Pelma::UIControl* GetClassPlaceholder() const { return classPlaceholder.Get(); }
    Pelma::UIControl* GetVehicleIcon() const { return vehicleIcon.Get(); }
    Pelma::UIControl* GetLevelIcon() const { return levelIcon.Get(); }
    Pelma::UIControl* GetIconRow() const { return iconRow.Get(); }
    Pelma::UIControl* GetHealthBar() const { return healthFrame.Get(); }
    Pelma::UIControl* GetHealthFill() const { return healthFill.Get(); }
    Pelma::UIControl* GetHealthDamageStrip() const { return healthDamage.Get(); }
    Pelma::UIStaticText* GetHealthText() const { return healthText.Get(); }
    Pelma::UIControl* GetPlayerNamePlate() const { return playerNamePlate.Get(); }
    Pelma::UIStaticText* GetPlayerNameText() const { return playerNameText.Get(); }
    Pelma::UIControl* GetVehicleNamePlate() const { return vehicleNamePlate.Get(); }
    Pelma::UIStaticText* GetVehicleNameText() const { return vehicleNameText.Get(); }
    Pelma::UIControl* GetDamageContainer() const { return damageContainer.Get(); }
    UIHorizontalBox* GetDamageRow() const { return damageRow.Get(); }
    /// Null while none shows.
    Pelma::UIStaticText* GetDamageText() const { return damageText.Get(); }
    Pelma::UIControl* GetFireIcon() const { return fireIcon.Get(); }
    Pelma::UIControl* GetAmmoIcon() const { return ammoIcon.Get(); }

private:
    ~VehicleUIObjectMarker() override;

    void PickSettings();
    void FlashClassIcon(const Pelma::Color& from);
    Pelma::RefPtr<Pelma::UIControl> MakeNamePlate(const std::wstring& text, Pelma::RefPtr<Pelma::UIStaticText>& label);
    void DropFireIcon();
    void EndFireAnimation();
    void EndAmmoBangAnimation();
    void EndSideDamageAnimation();

    int maximumHealth = 0;
    int currentHealth = 0;
    int accumulatedDamage = 0;
    bool vehicleAlive = true;
    bool crewAlive = true;
    bool teamKiller = false;
    bool squadMate = false;
    BattleUIObject::eTankTeam team = BattleUIObject::TEAM_UNKNOWN;
    bool layoutDirty = false;
    Pelma::Color hitColor = Pelma::Color::White;
    Pelma::Color damageColor = Pelma::Color::White;
    VehicleMarkerSettings settings;
    Pelma::RefPtr<Pelma::Font> nameFont;
    Pelma::RefPtr<Pelma::Font> damageFont;

    Pelma::RefPtr<Pelma::UIControl> classIconPlate;
    Pelma::RefPtr<Pelma::UIControl> classIcon;
    Pelma::RefPtr<Pelma::UIControl> classPlaceholder;
    Pelma::RefPtr<Pelma::UIControl> vehicleIcon;
    Pelma::RefPtr<Pelma::UIControl> levelIcon;
    Pelma::RefPtr<Pelma::UIControl> iconRow;
    Pelma::RefPtr<Pelma::UIControl> healthFrame;
    Pelma::RefPtr<Pelma::UIControl> healthDamage;
    Pelma::RefPtr<Pelma::UIControl> healthFill;
    Pelma::RefPtr<Pelma::UIStaticText> healthText;
    Pelma::RefPtr<Pelma::UIControl> playerNamePlate;
    Pelma::RefPtr<Pelma::UIStaticText> playerNameText;
    Pelma::RefPtr<Pelma::UIControl> vehicleNamePlate;
    Pelma::RefPtr<Pelma::UIStaticText> vehicleNameText;
    Pelma::RefPtr<Pelma::UIControl> damageContainer;
    Pelma::RefPtr<UIHorizontalBox> damageRow;
    Pelma::RefPtr<Pelma::UIStaticText> damageText;
    Pelma::RefPtr<Pelma::UIControl> damagePlate;
    Pelma::RefPtr<Pelma::UIControl> fireIcon;
    Pelma::RefPtr<Pelma::UIControl> ammoIcon;
};
