#pragma once

#include "Classes/Battle/Logic/AmmoType.h"
#include "Classes/Battle/Logic/GameLogicAware.h"
#include "Classes/Battle/Logic/InputPublisher.h"
#include "Classes/Battle/Logic/VehicleGun.h"
#include "Engine/UI/UIControl.h"

#include <map>
#include <vector>

class UIShellItemControl;

/// The HUD's shell selector: the kind loaded in the gun with its count, which unfolds into a row of every kind the
/// vehicle carries so that the player picks the next. A pick goes to the server; the display follows only when the
/// game logic reports the new current kind. A clip gun whose clip is partly spent also reloads it from the row.
class UIShellSelectorControl final : public Pelma::UIControl,
                                     public AmmoChangeListener,
                                     public VehicleGunEventsDelegate,
                                     public GameLogicAware,
                                     public InputPublisher
{
public:
    enum eDirection : std::int32_t
    {
        DIRECTION_LEFT = 0,  ///< the row unfolds to the left of a current item at the right edge
        DIRECTION_RIGHT = 1, ///< and to the right of one at the left edge
    };

    explicit UIShellSelectorControl(const Pelma::Rect& rect = {}, bool rectInAbsoluteCoordinates = false);

    void SetExpanded(bool expand, bool popMarker);
    bool IsExpanded() const { return expanded; }
    void SetDirection(eDirection newDirection);
    eDirection GetDirection() const { return direction; }
    void SetControlScale(float scale);
    void SetRect(const Pelma::Rect& rect, bool absolute = false) override;
    void UpdateBackground();
    void OnOptionsChanged();
    /// Set by the HUD while the arena waits for the battle: the row then stays open once every kind is known.
    void SetPreBattleLock(bool locked) { preBattleLock = locked; }

    void OnAmmoQuantityChanged(const AmmoType& ammo) override;
    void OnAmmoAdded(const AmmoType& ammo) override;
    void OnCurrentAmmoChanged(int index, bool hasShells) override;
    void ReloadingDone() override {}

    UIShellItemControl* GetCurrentItem() const { return currentItem.Get(); }
    const std::vector<Pelma::RefPtr<UIShellItemControl>>& GetRow() const { return row; }
    int GetClipSize() const { return clipSize; }

protected:
    ~UIShellSelectorControl() override;

    void OnGameLogicComes() override;
    void OnGameLogicLeaves() override;

private:
    void OnControlSlotPressed();
    void OnAmmoSlotPressed(int index);
    /// A folded row item leaves the selector.
    void OnCollape(UIShellItemControl* item);
    void PlaceCurrentItem();
    Pelma::Vector2 RowPlace(std::size_t positionInRow) const;
    UIShellItemControl* RowItem(int index) const;
    bool OffersClipReload(const AmmoType& ammo) const;
    std::size_t GunShellKinds() const;

    std::map<int, AmmoType> ammunition;
    int currentIndex = -1;
    VehicleGun* gun = nullptr;
    int clipSize = 1;
    int shellsInClip = 0;
    Pelma::RefPtr<UIShellItemControl> currentItem;
    std::vector<Pelma::RefPtr<UIShellItemControl>> row;
    bool preBattleLock = false;
    bool expanded = false;
    eDirection direction = DIRECTION_LEFT;
    float controlScale = 1.0f;
};
