/*
 * Slides the garage's side panel in and out and serves its list of rows, each drawn from an entry
 * in one vector. Filling that vector draws nothing: the caller adds or changes entries, then calls
 * Refresh, which reloads the list and sums the unread counts into the menu button's badge. A tap
 * goes back from the cell's tag to the entry and runs its action. The closing flag and the root's
 * visibility together tell whether the menu counts as open, and the menu button lives under the
 * root while the panel is out.
 */
#include "Classes/Hangar/Menu/UIHangarMenuController.h"

#include "Classes/Framework/Sound/UISounds.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Classes/UICommon/Indicators/UIUnreadIcon.h"
#include "Classes/UICommon/UIFormatter/UIFormat.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/UI/Controls/UIList.h"

#include <algorithm>
#include <cmath>

using namespace Pelma;

namespace
{
constexpr float kSlideSeconds = 0.3f;
constexpr Rect kRowRect{0, 0, 330, 77};
/// What a finger needs; a list too short for its rows even at this height scrolls.
constexpr float kLeastRowHeight = 60;
constexpr char kCellIdentifier[] = "HangarMenuCell";

// Serves both the rows and the menu button, so each must hold a control named UnreadNews. A text
// that is given goes in after the count and so takes its place.
void ShowBadge(UIControl* owner, int count, const std::wstring& text = {})
{
    auto* badge = ControlBinder(owner).Get<UIUnreadIcon>("UnreadNews");
    // A reused badge may have had a text in place of this very count, and a count is only written when it changes.
    badge->SetCount(-1);
    badge->SetCount(count);
    if (!text.empty())
    {
        badge->SetText(text);
    }
    badge->SetIconColor(UIUnreadIcon::NEWS_UNREAD_ICON_COLOR);
}
} // namespace

// The button's parent is noted here, before ShowMenu first moves the button, so that
// ReturnMenuButton knows where it belongs.
UIHangarMenuController::UIHangarMenuController(UIControl* root, UIControl* menuButton)
    : root(root)
    , menuButton(menuButton)
    , menuButtonHome(menuButton->GetParent())
    , rowPrototype(MakeRef<UIControl>(kRowRect))
{
    ControlBinder::Load(rowPrototype.Get(), "HangarMenuCell.yaml");

    const ControlBinder ui(root);
    panel = ui.Get("menu");
    // Parked one panel width to the left, just out of sight: a panel 400 wide starts at x = -400
    // and slides to 0.
    panel->position.x = -panel->GetSize().x;
    menuList = ui.Get<UIList>("menuList");
    menuList->SetDelegate(this);
    serverName = ui.Get<UIStaticText>("serverName");
    playersOnline = ui.Get<UIStaticText>("playersOnline");

    root->SetVisible(false);
    root->AddEvent(UIControl::EVENT_TOUCH_UP_INSIDE, {this, &UIHangarMenuController::OnScreenPressed});
    // The back key and a touch outside the rows share one handler, so both close the menu in the
    // same way.
    ui.OnBackKey({this, &UIHangarMenuController::OnScreenPressed});
}

UIHangarMenuController::~UIHangarMenuController()
{
    // The list keeps a bare pointer to this object for its rows, so it must be let go before the
    // object dies.
    menuList->SetDelegate(nullptr);
    // Nobody will be there to hear a slide end.
    panel->StopAnimations();
    root->SetVisible(false);
    ReturnMenuButton();
}

// Always slides in from fully hidden, even when called during a closing slide. Clearing the flag
// makes IsMenuOpen true at once, before the slide has ended.
void UIHangarMenuController::ShowMenu()
{
    root->SetVisible(true);
    closing = false;
    panel->position.x = -panel->GetSize().x;
    SlideTo(0, {this, &UIHangarMenuController::OnMenuShown});
    menuList->Refresh();
    // So that it stays above the panel.
    root->AddControl(menuButton);
}

void UIHangarMenuController::CloseMenu()
{
    // Set before the message goes out, so that a listener asking IsMenuOpen already hears false.
    // The root itself stays visible until OnMenuHidden, or the slide could not be seen.
    closing = true;
    SlideTo(-panel->GetSize().x, {this, &UIHangarMenuController::OnMenuHidden});
    closeMessage(this);
}

void UIHangarMenuController::SlideTo(float x, const Message& onArrival)
{
    // Only one slide may drive the position at a time; without this, an opening and a closing one
    // would pull the panel both ways.
    panel->StopAnimations();
    panel->Animate(&panel->position.x, x, kSlideSeconds, Interpolation::EaseOut)
        ->AddEvent(Animation::EVENT_ANIMATION_END, onArrival);
}

void UIHangarMenuController::OnMenuHidden()
{
    // The flag has done its work once the root is hidden, as IsMenuOpen is then false through
    // visibility alone. The listener is told last, when the button is already back in its place.
    closing = false;
    root->SetVisible(false);
    ReturnMenuButton();
    hiddenMessage(this);
}

void UIHangarMenuController::ReturnMenuButton()
{
    // Does nothing unless the button is under the root now, so it may be called from both
    // OnMenuHidden and the destructor without moving a button that is already home.
    if (menuButtonHome && menuButton->GetParent() == root.Get())
    {
        menuButtonHome->AddControl(menuButton);
    }
}

bool UIHangarMenuController::IsMenuOpen() const
{
    return root->GetVisible() && !closing;
}

bool UIHangarMenuController::SwitchMenuState()
{
    IsMenuOpen() ? CloseMenu() : ShowMenu();
    // After CloseMenu the flag is true, after ShowMenu false, so it doubles as the answer to the
    // caller.
    return closing;
}

void UIHangarMenuController::OnScreenPressed()
{
    if (IsMenuOpen())
    {
        UISounds::TriggerSound(SOUND_BUTTON_CLOSE);
        CloseMenu();
    }
}

void UIHangarMenuController::AddItem(int icon, const std::string& titleKey, const Message& action, bool disabled,
                                     uint32 tag, bool closesMenu)
{
    // The values follow the field order of HangarMenuItem; the 0 and the empty braces are the
    // unread count and the badge text, which are filled in later through GetMenuItemByTag.
    items.push_back({icon, LocalizedString(titleKey), action, disabled, tag, 0, {}, closesMenu});
}

// The first row with the tag wins. The reference points into the vector, so it must not be kept
// across AddItem or RemoveAllItems.
UIHangarMenuController::HangarMenuItem& UIHangarMenuController::GetMenuItemByTag(uint32 tag)
{
    const auto found = std::ranges::find(items, tag, &HangarMenuItem::tag);
    return found != items.end() ? *found : placeholder;
}

void UIHangarMenuController::Refresh()
{
    menuList->Refresh();
    // Summed in 64 bits because the rows' 32-bit counts could overflow together; the total is then
    // capped at the largest int that the badge takes.
    int64 unread = 0;
    for (const HangarMenuItem& item : items)
    {
        unread += item.unread;
    }
    ShowBadge(menuButton.Get(), static_cast<int>(std::min<int64>(unread, std::numeric_limits<int>::max())));
}

void UIHangarMenuController::BindButton(std::string_view name, const Message& message)
{
    const ControlBinder ui(root.Get());
    // Drops the earlier handler, so that binding the same button again replaces its message
    // instead of sending both.
    ui.Get(name)->RemoveAllEvents();
    ui.OnTap(name, message, SOUND_BUTTON_OPEN);
}

void UIHangarMenuController::UpdatePlayersOnline(int first, int second)
{
    SetPlayersOnline(Format(L"%d / %d", first, second));
}

void UIHangarMenuController::SetPlayersOnline(const std::wstring& text)
{
    SetFormattedText(ControlBinder(root.Get()).Get<UIStaticText>("playersOnlineCaption"),
                     "#hangar:regionInfo/playersOnline", playersOnline.Get(), L"playersOnline", text);
}

void UIHangarMenuController::SetServerName(const std::wstring& name)
{
    SetFormattedText(ControlBinder(root.Get()).Get<UIStaticText>("serverNameCaption"), "#hangar:regionInfo/serverName",
                     serverName.Get(), L"serverName", name);
}

int UIHangarMenuController::ElementsCount(UIList* /*list*/)
{
    return static_cast<int>(items.size());
}

int UIHangarMenuController::CellWidth(UIList* /*list*/, int /*index*/)
{
    return static_cast<int>(kRowRect.dx);
}

// With 7 rows and 500 of room, 7 * 77 = 539 does not fit, so each row gets floor(500 / 7) = 71.
// With 8 rows and 400 of room the share of 50 is raised to 60, and the list scrolls. No list, no
// room or no rows gives the full 77, which also avoids dividing by zero.
int UIHangarMenuController::CellHeight(UIList* list, int /*index*/)
{
    // Where the list is too short for every row at its own height, as on a phone, the rows share what there is, so
    // that the last of them is not cut off by the menu's foot.
    const float room = list ? list->GetSize().y : 0.0f;
    const auto count = static_cast<float>(ElementsCount(list));
    if (count > 0 && room > 0 && room < kRowRect.dy * count)
    {
        return static_cast<int>(std::max(kLeastRowHeight, std::floor(room / count)));
    }
    return static_cast<int>(kRowRect.dy);
}

RefPtr<UIListCell> UIHangarMenuController::CreateCell()
{
    const auto cell = MakeRef<UIListCell>(kRowRect, kCellIdentifier);
    cell->AddControl(rowPrototype->Clone());
    // Bound once, when the cell is made. A reused cell keeps this handler and only gets a new tag,
    // so a tap is not handled twice.
    ControlBinder(cell.Get())
        .OnTap("bg", {this, &UIHangarMenuController::OnCellButtonTouchUpInside}, SOUND_BUTTON_OPEN);
    return cell;
}

// A reused cell still shows its former row, so everything that differs between rows is written
// again, including size and disabled state.
RefPtr<UIListCell> UIHangarMenuController::CellAtIndex(UIList* list, int index)
{
    RefPtr<UIListCell> cell = list->GetReusableCell(kCellIdentifier);
    if (!cell)
    {
        cell = CreateCell();
    }
    cell->SetTag(index);
    const Vector2 size(kRowRect.dx, static_cast<float>(CellHeight(list, index)));
    cell->SetSize(size);
    cell->GetChildren().front()->SetSize(size);
    // The list asks for the count only at its next update, and the rows may have been replaced since.
    const HangarMenuItem& item = index < ElementsCount(list) ? items[index] : placeholder;

    const ControlBinder ui(cell.Get());
    ui.SetText("title", item.title);
    ui.SetVisible("icon", item.icon != NO_ICON);
    // NO_ICON is -1, which is no frame number; such a row gets frame 0 on an icon that is hidden
    // anyway.
    ui.Get("icon")->SetSpriteFrame(std::max(item.icon, 0));
    ShowBadge(cell.Get(), static_cast<int>(item.unread), item.badgeText);
    UIControl* button = ui.Get("bg");
    button->SetDisabled(item.disabled);
    button->SetTag(index);
    return cell;
}

void UIHangarMenuController::OnCellButtonTouchUpInside(BaseObject* button)
{
    const auto index = static_cast<std::size_t>(static_cast<UIControl*>(button)->GetTag());
    // The rows may have become fewer since the cell was drawn. A negative tag turns into a huge
    // unsigned number and is turned away here too.
    if (index >= items.size())
    {
        return;
    }
    // A copy, because closing and acting may both replace the rows.
    const HangarMenuItem item = items[index];
    if (item.closesMenu)
    {
        CloseMenu();
    }
    item.action(this);
}
