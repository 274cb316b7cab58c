/*
 * Shows the current shell kind as one button and slides a row with the gun's kinds out from behind
 * it. Game logic callbacks feed it: OnAmmoAdded appends a row item and stores the record,
 * OnAmmoQuantityChanged refreshes both, and OnCurrentAmmoChanged moves the selection and closes or
 * opens the row. A press on another kind only sends a request through the input controller; the
 * display waits for the callback. The row, the ammunition map and currentIndex share the game's
 * slot numbers, so kinds have to be added in slot order before they can be selected.
 */
#include "Classes/Battle/Equipment/UIShellSelectorControl.h"

#include "Classes/Battle/Equipment/UIShellItemControl.h"
#include "Classes/Battle/Logic/AvatarGameLogic.h"
#include "Classes/Battle/Logic/ClientArena.h"
#include "Classes/Battle/Logic/GameLogicFacade.h"
#include "Classes/Battle/Logic/InputController.h"
#include "Classes/Common/Items/Components/Gun.h"
#include "Classes/Common/Items/Components/Shell.h"
#include "Classes/Common/Items/Vehicles/VehicleCache.h"
#include "Classes/Common/Items/Vehicles/VehicleDescr.h"
#include "Classes/Framework/Sound/SoundId.h"
#include "Classes/Framework/Sound/UISounds.h"
#include "Classes/Options/GameOptions.h"
#include "Classes/Utils/Gameplay/GameplayUtils.h"
#include "Engine/Core/Animation/Animation.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/Render/2D/SpriteDrawState.h"
#include "Engine/UI/Controls/UIStaticText.h"
#include "Engine/UI/UIControlBackground.h"

#include <cstdio>

namespace
{
constexpr float kItemSize = UIShellItemControl::ITEM_SIZE;
/// Row items stand this far apart, at scale 1: the scaled width of a shell and a gap.
constexpr float kStepPerScale = 50.0f;
constexpr float kStepGap = 10.0f;
// Position and colour run on separate tracks so that an item slides and fades at the same time.
constexpr int kMoveTrack = 0;
constexpr int kFadeTrack = 1;

const Pelma::Color kTransparent(1.0f, 1.0f, 1.0f, 0.0f);

const OptionCatalogue::AmmoControl* Options()
{
    return GameOptions::Instance() ? &GameOptions::Instance()->ammoControl : nullptr;
}
} // namespace

UIShellSelectorControl::UIShellSelectorControl(const Pelma::Rect& rect, bool rectInAbsoluteCoordinates)
    : UIControl(rect, rectInAbsoluteCoordinates)
    , currentItem(Pelma::MakeRef<UIShellItemControl>(Pelma::Rect(0.0f, 0.0f, kItemSize, kItemSize)))
{
    SetInputEnabled(false, false);
    const Pelma::Vector2 size = GetSize();
    currentItem->SetPosition(Pelma::Vector2(size.x - kItemSize, (size.y - kItemSize) / 2.0f));
    currentItem->selected = true;
    currentItem->SetSpriteFrame(UIShellItemControl::FRAME_SHELLS_LEFT);
    currentItem->GetArrow()->SetSprite(Pelma::FilePath(UIShellItemControl::KEYS_SPRITE),
                                       UIShellItemControl::FRAME_ARROW);
    // Set by hand, as the item's own UpdateBackground would put FRAME_SELECTED_HIGHLIGHT on the
    // ring; UpdateIcon then adds the ring because of this flag.
    currentItem->highlightShown = true;
    currentItem->GetHighlight()->SetSpriteFrame(UIShellItemControl::FRAME_CURRENT_HIGHLIGHT);
    currentItem->UpdateIcon();
    // Its frames stay as they are set here.
    currentItem->frozen = true;
    currentItem->SetName("CurrentItem");
    currentItem->AddEvent(Pelma::UIControl::EVENT_TOUCH_UP_INSIDE,
                          Pelma::Message(this, [this] { OnControlSlotPressed(); }));
    AddControl(currentItem.Get());
}

UIShellSelectorControl::~UIShellSelectorControl()
{
    // Detached here because a virtual call made from a base destructor would no longer reach this
    // class's OnGameLogicLeaves.
    SetGameLogic(nullptr);
}

void UIShellSelectorControl::UpdateBackground()
{
    const int flip = direction == DIRECTION_RIGHT ? Pelma::ESM_HFLIP : Pelma::ESM_NONE;
    currentItem->GetArrow()->SetSpriteFrame(UIShellItemControl::FRAME_ARROW);
    currentItem->GetArrow()->GetBackground()->SetModification(flip);
    currentItem->GetHighlight()->GetBackground()->SetModification(flip);
    // The button carries either the shell or the arrow: closed it shows the current kind, open it
    // shows the arrow.
    currentItem->showShell = !expanded;
    currentItem->showArrow = expanded;
    currentItem->UpdateIcon();
}

void UIShellSelectorControl::PlaceCurrentItem()
{
    const Pelma::Vector2 size = GetSize();
    const Pelma::Vector2 scale = currentItem->GetScale();
    // The scaled size counts here: at scale 0.5 in a 300 by 63 control the button stands at y =
    // 15.75, and at x = 268.5, or 0 for DIRECTION_RIGHT.
    const float y = (size.y - kItemSize * scale.y) / 2.0f;
    if (direction == DIRECTION_RIGHT)
    {
        currentItem->SetPosition(Pelma::Vector2(0.0f, y));
        currentItem->GetBackground()->SetModification(Pelma::ESM_HFLIP);
    }
    else
    {
        currentItem->SetPosition(Pelma::Vector2(size.x - kItemSize * scale.x, y));
        currentItem->GetBackground()->SetModification(Pelma::ESM_NONE);
    }
}

Pelma::Vector2 UIShellSelectorControl::RowPlace(std::size_t positionInRow) const
{
    const float sign = direction == DIRECTION_RIGHT ? 1.0f : -1.0f;
    // The current item takes the first place, so the row starts one step away. At scale 1 the step
    // is 60: from x = 237 going left, positions 0 and 1 land at 177 and 117.
    const float step = controlScale * kStepPerScale + kStepGap;
    const Pelma::Vector2 current = currentItem->GetPosition();
    return Pelma::Vector2(current.x + sign * step * static_cast<float>(positionInRow + 1), current.y);
}

void UIShellSelectorControl::SetDirection(eDirection newDirection)
{
    if (newDirection == direction)
    {
        return;
    }
    direction = newDirection;
    SetExpanded(false, false);
    UpdateBackground();
    PlaceCurrentItem();
}

void UIShellSelectorControl::SetRect(const Pelma::Rect& rect, bool absolute)
{
    UIControl::SetRect(rect, absolute);
    if (!currentItem)
    {
        return;
    }
    // RowPlace measures from the current item, so that one is placed first. A closed row needs no
    // move, since opening starts from the current item's position.
    PlaceCurrentItem();
    if (expanded)
    {
        for (std::size_t position = 0; position < row.size(); ++position)
        {
            row[position]->SetPosition(RowPlace(position));
        }
    }
}

void UIShellSelectorControl::SetControlScale(float scale)
{
    controlScale = scale;
    currentItem->SetScale(Pelma::Vector2(scale, scale));
    for (const auto& item : row)
    {
        item->SetScale(Pelma::Vector2(scale, scale));
    }
}

void UIShellSelectorControl::OnOptionsChanged()
{
    currentItem->OnOptionsChanged();
    for (const auto& item : row)
    {
        item->OnOptionsChanged();
    }
}

void UIShellSelectorControl::SetExpanded(bool expand, bool popMarker)
{
    // The pre-battle lock refuses closing but not opening. An early return also skips the marker's
    // pop.
    if (expand == expanded || (!expand && preBattleLock))
    {
        return;
    }
    expanded = expand;
    const OptionCatalogue::AmmoControl* options = Options();
    const float seconds = options ? options->toggleTime : 0.0f;
    const Pelma::Vector2 current = currentItem->GetPosition();
    for (std::size_t position = 0; position < row.size(); ++position)
    {
        UIShellItemControl* item = row[position].Get();
        // Stops a slide that is still under way, so that the old and the new direction do not get
        // mixed.
        item->StopAnimations(kMoveTrack);
        item->StopAnimations(kFadeTrack);
        if (expand)
        {
            item->SetPosition(current);
            item->GetBackground()->SetColor(kTransparent);
            // An item caught halfway through closing is still in the tree, so it is added only if
            // OnCollape has removed it or it was never shown. It goes to the back so that it
            // slides out from behind the current item.
            if (item->GetParent() != this)
            {
                AddControl(item);
                BringChildBack(item);
                item->UpdateIcon();
            }
            item->PositionAnimation(RowPlace(position), seconds, Pelma::Interpolation::Linear, kMoveTrack);
            item->ColorAnimation(Pelma::Color::White, seconds, Pelma::Interpolation::Linear, kFadeTrack);
        }
        else
        {
            item->PositionAnimation(current, seconds, Pelma::Interpolation::Linear, kMoveTrack)
                ->AddEvent(Pelma::Animation::EVENT_ANIMATION_END,
                           Pelma::Message(item, [this, item] { OnCollape(item); }));
            item->ColorAnimation(kTransparent, seconds, Pelma::Interpolation::Linear, kFadeTrack);
        }
    }
    UpdateBackground();
    if (popMarker && options)
    {
        Pelma::UIControl* marker = currentItem->GetTypeMarker();
        marker->StopAnimations();
        const float scale = options->reloadFinishScale;
        const float time = options->reloadFinishTime;
        // Both animations share track 0 and run in turn: a reloadFinishTime of 0.2 gives 0.2 of
        // growth and then 0.2 of shrinking.
        marker->ScaleAnimation(Pelma::Vector2(scale, scale), time, Pelma::Interpolation::Linear, 0);
        marker->ScaleAnimation(Pelma::Vector2(1.0f, 1.0f), time, Pelma::Interpolation::Linear, 0);
    }
}

UIShellItemControl* UIShellSelectorControl::RowItem(int index) const
{
    // The first ammunition slot maps to row[0]; an index outside the row gives null, which the
    // callers check.
    const int position = index - GameplayUtils::_START_AMMO_SLOT_IDX;
    return position >= 0 && position < static_cast<int>(row.size()) ? row[position].Get() : nullptr;
}

bool UIShellSelectorControl::OffersClipReload(const AmmoType& ammo) const
{
    // shellsInClip has to be up to date before this is called. With a clip of 4, 2 loaded and a
    // quantity of 10 offer a reload; 0 or 4 loaded, or a quantity of 3, do not.
    return shellsInClip >= 1 && shellsInClip < clipSize && ammo.quantity >= clipSize;
}

std::size_t UIShellSelectorControl::GunShellKinds() const
{
    const ClientArena* arena = gameLogic ? gameLogic->GetClientArena() : nullptr;
    const VehicleDescr* vehicle = arena ? arena->GetPlayerVehicleDescr() : nullptr;
    return vehicle && vehicle->gun ? vehicle->gun->shots.size() : 0;
}

void UIShellSelectorControl::OnAmmoAdded(const AmmoType& ammo)
{
    const Shell* shell = VehicleCache::Instance() ? VehicleCache::Instance()->FindShell(ammo.descriptor) : nullptr;
    const Pelma::RefPtr<UIShellItemControl> item =
        Pelma::MakeRef<UIShellItemControl>(Pelma::Rect(0.0f, 0.0f, kItemSize, kItemSize));
    // A shell the definitions do not know shows as the first kind, without a name.
    item->SetIconFrame(shell ? shell->iconFrame : 0);
    if (shell)
    {
        item->SetShellName(Pelma::LocalizationSystem::GetLocalizedString(std::string_view(shell->abbreviation)));
    }
    item->SetCount(ammo.quantity);
    item->OnOptionsChanged();
    item->SetScale(Pelma::Vector2(controlScale, controlScale));
    const int index = ammo.index;
    item->AddEvent(Pelma::UIControl::EVENT_TOUCH_UP_INSIDE,
                   Pelma::Message(this, [this, index] { OnAmmoSlotPressed(index); }));
    char name[16];
    std::snprintf(name, sizeof(name), "shell%d", index);
    item->SetName(name);
    // The item goes to the end of the row but not into the control tree; SetExpanded adds it there
    // on the next opening. RowItem relies on the items standing in slot order.
    row.push_back(item);
    ammunition[index] = ammo;
}

void UIShellSelectorControl::OnAmmoQuantityChanged(const AmmoType& ammo)
{
    UIShellItemControl* item = RowItem(ammo.index);
    if (item == nullptr)
    {
        return;
    }
    const bool current = ammo.index == currentIndex;
    if (clipSize >= 2 && current)
    {
        shellsInClip = ammo.quantityInClip;
        item->clipReloadOffered = OffersClipReload(ammo);
        // SetCount ignores an unchanged quantity, so a change in the clip alone needs its own
        // update of the ring.
        item->UpdateBackground();
    }
    item->SetCount(ammo.quantity);
    if (current)
    {
        currentItem->SetCount(ammo.quantity);
        UpdateBackground();
    }
    ammunition[ammo.index] = ammo;
}

void UIShellSelectorControl::OnCurrentAmmoChanged(int index, bool /*hasShells*/)
{
    // The game logic reports no current shell as a number that names no kind.
    const auto stored = ammunition.find(index);
    UIShellItemControl* item = RowItem(index);
    if (index == AvatarGameLogic::NO_SHELL || stored == ammunition.end() || item == nullptr)
    {
        return;
    }
    const AmmoType& ammo = stored->second;
    shellsInClip = ammo.quantityInClip;
    currentItem->SetIconFrame(item->GetIconFrame());
    currentItem->GetNameText()->SetText(item->GetNameText()->GetText());
    currentItem->SetCount(ammo.quantity);
    // The old item is cleared before the new one is marked: when the same kind is reported again
    // both are one object, and the reverse order would leave it unselected.
    if (UIShellItemControl* previous = RowItem(currentIndex))
    {
        previous->selected = false;
        previous->showArrow = false;
        previous->clipReloadOffered = false;
        previous->UpdateBackground();
    }
    item->selected = true;
    if (clipSize >= 2)
    {
        item->clipReloadOffered = OffersClipReload(ammo);
    }
    item->UpdateBackground();
    currentIndex = index;
    // Opens only once all of the gun's kinds are in the row, because an item appended to an open
    // row would stay out of the control tree.
    if (preBattleLock && row.size() == GunShellKinds())
    {
        SetExpanded(true, false);
    }
    else
    {
        SetExpanded(false, true);
        UISounds::TriggerSound(SOUND_SHELLS_CHOOSE, true);
    }
    UpdateBackground();
}

void UIShellSelectorControl::OnControlSlotPressed()
{
    SetExpanded(!expanded, false);
    if (!preBattleLock)
    {
        // expanded already holds the new state here, so the sound matches what the row now does.
        UISounds::TriggerSound(expanded ? SOUND_SHELLS_OPEN : SOUND_SHELLS_CLOSE, true);
    }
}

void UIShellSelectorControl::OnCollape(UIShellItemControl* item)
{
    item->RemoveFromParent();
}

void UIShellSelectorControl::OnAmmoSlotPressed(int index)
{
    if (index != currentIndex)
    {
        // The display follows when the game logic reports the new current kind.
        if (inputController)
        {
            inputController->AmmoSelected(index);
        }
        return;
    }
    const auto stored = ammunition.find(index);
    // A press on the current kind can ask for a clip reload, for example with a clip of 4, 2
    // loaded and a quantity of 10. If the gun is already reloading or the quantity is below a full
    // clip, the press just closes the row.
    if (clipSize >= 2 && shellsInClip < clipSize && stored != ammunition.end() && stored->second.quantity >= clipSize &&
        gun != nullptr && !gun->IsReloading() && inputController)
    {
        inputController->ClipReload();
    }
    SetExpanded(false, false);
    UISounds::TriggerSound(SOUND_SHELLS_CLOSE, true);
}

void UIShellSelectorControl::OnGameLogicComes()
{
    // The clip size first, so that the replayed current kind is judged by it.
    const ClientArena* arena = gameLogic->GetClientArena();
    const VehicleDescr* vehicle = arena ? arena->GetPlayerVehicleDescr() : nullptr;
    // Kept at 1 or more: an unknown vehicle or a count of 0 gives 1, which fails the clipSize >= 2
    // tests and so leaves out the clip logic.
    clipSize = vehicle && vehicle->gun ? std::max(1, vehicle->gun->clip.count) : 1;
    gun = gameLogic->GetVehicleGun();
    if (gun)
    {
        gun->AddDelegate(this);
    }
    gameLogic->AddAmmoChangeListener(this);
}

void UIShellSelectorControl::OnGameLogicLeaves()
{
    gameLogic->RemoveAmmoChangeListener(this);
    if (gun)
    {
        // The pointer kept since OnGameLogicComes is used, so that the delegate is removed from
        // the same gun it was added to.
        gun->RemoveDelegate(this);
        gun = nullptr;
    }
}
