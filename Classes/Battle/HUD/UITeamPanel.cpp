/*
 * Builds and updates the two kinds of control that make up a team's list: a row for one vehicle,
 * and the sliding panel that stacks the rows. A row is filled from its arena record once, at
 * construction; later setters change only colours, frames and texts, and some of them read the
 * record again to see whether the vehicle is alive. The panel sorts its children and then gives
 * each a slot by its place in that order, so sorting has to come before layout. Sizes go through
 * the scales from the game options, and the panel's horizontal place depends on its side and type.
 */
#include "Classes/Battle/HUD/UITeamPanel.h"

#include "Classes/Common/Items/Vehicles/Tank.h"
#include "Classes/Common/Items/Vehicles/VehicleDescr.h"
#include "Classes/Options/GameOptions.h"
#include "Classes/Utils/Gameplay/GameplayUtils.h"
#include "Classes/Utils/UIHelpers.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/Render/2D/Sprite.h"
#include "Engine/Render/2D/SpriteDrawState.h"
#include "Engine/Render/Align.h"
#include "Engine/Render/Text/TextBlock.h"
#include "Engine/UI/Controls/UIStaticText.h"

#include <algorithm>

using Pelma::Color;
using Pelma::RefPtr;
using Pelma::UIControl;
using Pelma::UIControlBackground;
using Pelma::UIStaticText;
using Pelma::Vector2;

namespace
{
// Opacity of a destroyed vehicle's texts.
constexpr float DEAD_ALPHA = 0.7f;
/// Of a row's names, before the horizontal scale.
constexpr float kVehicleNameWidth = 80.0f;
constexpr float kPlayerNameWidth = 80.0f;

// Falls back to 1 when the options do not exist, so the panels can be built without them.
float Scale(const char* key)
{
    return GameOptions::Instance() != nullptr ? GameOptions::GetOptionValue<float>("HUD", key) : 1.0f;
}

Color WithAlpha(Color colour, float alpha)
{
    colour.a = alpha;
    return colour;
}

RefPtr<UIStaticText> Text(const Pelma::Rect& rect, float size, bool bold, int align)
{
    auto text = Pelma::MakeRef<UIStaticText>(rect);
    text->SetInputEnabled(false);
    text->SetFont(CloneFontFromMostSuitablePreset(size, bold, 0).Get());
    text->SetTextAlign(align);
    text->SetTextColor(Color::White);
    return text;
}

// Any link of the chain may be null: the record, its descriptor or the type. The callers then get
// null and leave the matching parts of the row unset.
const Tank* TankOf(const ArenaVehicleInfo* info)
{
    const VehicleDescr* descr = info != nullptr ? info->vehicleDescr.Get() : nullptr;
    return descr != nullptr && descr->type != nullptr ? descr->type->tank : nullptr;
}

Tank::eTankClass ClassOf(const ArenaVehicleInfo* info)
{
    const Tank* tank = TankOf(info);
    return tank != nullptr ? tank->tankClass : Tank::UnknownClass;
}
} // namespace

const Color UITankPanel::kTeamKillerColor{0.0f, 0.824f, 1.0f, 1.0f};

UITankPanel::UITankPanel(const Vector2& size, Pelma::Sprite* rowBackground, int rowSide, const ArenaVehicleInfo* record)
    : UIControl(Pelma::Rect(Vector2(), size))
    , TankPanel(record)
    , side(rowSide)
{
    SetName("UITankPanel");
    SetInputEnabled(false);
    SetSprite(rowBackground, 0);
    GetBackground()->SetDrawType(UIControlBackground::DRAW_SCALE_TO_RECT);
    const float hs = Scale("Voduv panel horizontal scale");
    const float fs = Scale("Voduv panel font scale");

    // The vehicle's column holds the longest short name of the vehicles, the player's the rest of the row's room.
    playerName =
        Text({0.0f, 0.0f, kPlayerNameWidth * hs, size.y}, 14.0f * fs, false, Pelma::ALIGN_LEFT | Pelma::ALIGN_VCENTER);
    playerName->SetName("playerName");
    playerName->SetFittingOption(Pelma::TextBlock::FITTING_POINTS);
    vehicleName = Text({0.0f, 0.0f, kVehicleNameWidth * hs, size.y}, 14.0f * fs, true,
                       Pelma::ALIGN_HCENTER | Pelma::ALIGN_VCENTER);
    vehicleName->SetName("vehicleName");
    vehicleName->SetFittingOption(Pelma::TextBlock::FITTING_POINTS);

    icon = Pelma::MakeRef<UIControl>(Pelma::Rect(0.0f, 0.0f, 65.0f * hs, size.y));
    icon->SetName("icon");
    icon->SetInputEnabled(false);
    icon->GetBackground()->SetAlign(Pelma::ALIGN_HCENTER | Pelma::ALIGN_BOTTOM);
    icon->GetBackground()->SetDrawType(UIControlBackground::DRAW_SCALE_PROPORTIONAL);
    GameplayUtils::SetupTankIconByType(ClassOf(info), icon.Get(), false);

    // Must come before the first layout, which uses the badge along with the other parts.
    CreateSquadNumber();

    frags = Text({-1.0f, -1.0f, 20.0f * hs, size.y}, 17.0f * fs, true, Pelma::ALIGN_HCENTER | Pelma::ALIGN_VCENTER);
    frags->SetName("frags");
    frags->SetShadowColor({0.1f, 0.1f, 0.1f, 0.5f});
    frags->SetShadowOffset({1.0f, 1.0f});

    levelBadge = Pelma::MakeRef<UIControl>(Pelma::Rect(0.0f, 0.0f, 17.0f * hs, 0.7f * size.y));
    levelBadge->SetName("level");
    levelBadge->SetInputEnabled(false);
    levelBadge->GetBackground()->SetPerPixelAccuracyType(UIControlBackground::PER_PIXEL_ACCURACY_ENABLED);
    levelBadge->SetSprite("~res:/Gfx/UI/BattleScreenHUD/Levels", 0);
    levelBadge->GetBackground()->SetDrawType(UIControlBackground::DRAW_SCALE_PROPORTIONAL);

    InvalidatePanel();
    // The row's art points towards the middle of the screen, so the right side mirrors the
    // background and the icon and aligns the player's name the other way.
    if (side == 1)
    {
        playerName->SetTextAlign(Pelma::ALIGN_RIGHT | Pelma::ALIGN_VCENTER);
        icon->GetBackground()->SetModification(Pelma::ESM_HFLIP);
        GetBackground()->SetModification(Pelma::ESM_HFLIP);
        GetBackground()->SetAlign(Pelma::ALIGN_RIGHT | Pelma::ALIGN_VCENTER);
    }
    std::wstring name;
    std::wstring shortKey;
    if (info != nullptr)
    {
        for (const char c : info->playerName)
        {
            // Each byte becomes one character. The step through unsigned char keeps byte 0xE9 at
            // 233, where a signed char would be extended into a quite different value.
            name.push_back(static_cast<wchar_t>(static_cast<unsigned char>(c)));
        }
    }
    if (const Tank* tank = TankOf(info))
    {
        shortKey.assign(tank->shortUserString.begin(), tank->shortUserString.end());
    }
    playerName->SetText(name);
    vehicleName->SetText(Pelma::LocalizationSystem::GetLocalizedString(shortKey));
    const VehicleDescr* descr = info != nullptr ? info->vehicleDescr.Get() : nullptr;
    if (descr != nullptr && descr->type != nullptr)
    {
        iconSprite = Pelma::Sprite::Create(descr->type->smallIconPath);
        icon->SetSprite(iconSprite.Get(), 0);
    }
    InvalidatePanel();
    const Tank* tank = TankOf(info);
    if (tank != nullptr && tank->level >= 1 && tank->level <= 10)
    {
        // Frames come in pairs, living then destroyed: level 1 uses 0 and 1, level 10 uses 18 and
        // 19. Outside 1 to 10 the field stays -1, which tells the death code to leave the badge
        // alone.
        levelFrame = 2 * tank->level - 2;
        levelBadge->SetSpriteFrame(levelFrame);
    }
    if (info != nullptr && !info->isAlive)
    {
        // Done after the level frame and the texts' colours are set, since it derives the
        // destroyed look from them.
        SetIsDead();
    }
    UpdateBackground();
}

UITankPanel::~UITankPanel() = default;

// Makes a new badge and number, hidden until a squad is set. The badge is not yet a child of the
// row; the layout adds it.
void UITankPanel::CreateSquadNumber()
{
    const float hs = Scale("Voduv panel horizontal scale");
    const float fs = Scale("Voduv panel font scale");
    squadBadge = Pelma::MakeRef<UIControl>(Pelma::Rect(0.0f, 0.0f, 29.0f * hs, 25.0f * hs));
    squadBadge->SetName("squad");
    squadBadge->SetInputEnabled(false);
    squadBadge->SetSprite("~res:/Gfx/UI/BattleScreenHUD/vzvods", 0);
    squadBadge->GetBackground()->SetAlign(Pelma::ALIGN_HCENTER | Pelma::ALIGN_VCENTER);
    squadBadge->GetBackground()->SetDrawType(UIControlBackground::DRAW_ALIGNED);
    squadNumber =
        Text({1.0f, -2.0f, 29.0f * hs, 25.0f * hs}, 13.0f * fs, true, Pelma::ALIGN_HCENTER | Pelma::ALIGN_VCENTER);
    squadBadge->AddControl(squadNumber.Get());
    squadBadge->SetVisible(false);
}

void UITankPanel::InvalidatePanel()
{
    // The members hold references, so the parts outlive their removal. Adding them again fixes the
    // order of children, with the level badge after the icon it overlaps.
    RemoveAllControls();
    for (UIControl* child :
         {icon.Get(), static_cast<UIControl*>(frags.Get()), levelBadge.Get(),
          static_cast<UIControl*>(vehicleName.Get()), static_cast<UIControl*>(playerName.Get()), squadBadge.Get()})
    {
        AddControl(child);
    }
    const auto w = [](const UIControl* control) { return control->GetSize().x; };
    const float width = GetSize().x;
    // Offsets from the row's inner edge, with gaps of 2 pixels that do not scale. At scale 1 they
    // are 67, 89, 171 and 253, and the squad badge ends at 282 of the row's 305.
    const float o1 = w(icon.Get()) + 2.0f;
    const float o2 = o1 + w(frags.Get()) + 2.0f;
    const float o3 = o2 + w(vehicleName.Get()) + 2.0f;
    const float o4 = o3 + w(playerName.Get()) + 2.0f;
    if (side == 1)
    {
        icon->SetPosition({0.0f, 0.0f});
        frags->SetPosition({o1, 0.0f});
        // On both sides the level badge lies within the icon, at the edge next to the frags: here
        // from 48 to 65 of an icon 65 wide.
        levelBadge->SetPosition({w(icon.Get()) - w(levelBadge.Get()), 0.0f});
        vehicleName->SetPosition({o2, 0.0f});
        playerName->SetPosition({o3, -1.0f});
        squadBadge->SetPosition({o4, 1.0f});
    }
    else
    {
        icon->SetPosition({width - w(icon.Get()), 0.0f});
        frags->SetPosition({width - o1 - w(frags.Get()), 0.0f});
        levelBadge->SetPosition({icon->GetPosition().x, 0.0f});
        vehicleName->SetPosition({width - o2 - w(vehicleName.Get()), 0.0f});
        playerName->SetPosition({width - o3 - w(playerName.Get()), -1.0f});
        squadBadge->SetPosition({width - o4 - w(squadBadge.Get()), 1.0f});
    }
}

void UITankPanel::UpdateBackground()
{
    // A row without a record is shown as destroyed.
    const bool alive = info != nullptr && info->isAlive;
    int frame = alive ? BG_OTHER : BG_OTHER_DEAD;
    // Being chosen wins over the other states, and that frame is the same for living and destroyed
    // vehicles.
    if (chosenInPostMortem)
    {
        frame = BG_CHOSEN;
    }
    else if (isPlayer)
    {
        frame = alive ? BG_PLAYER : BG_PLAYER_DEAD;
    }
    SetSpriteFrame(frame);
}

void UITankPanel::SetIsPlayer()
{
    isPlayer = true;
    UpdateBackground();
}

void UITankPanel::SetPrebattle(int number, bool playerSquad)
{
    // Numbers below 1 mean no squad and hide the badge.
    if (number < 1)
    {
        squadBadge->SetVisible(false);
        return;
    }
    // Frame 0 is the player's own squad and 1 another; destroyed vehicles use the same order from
    // 2, so another squad's destroyed vehicle gets 3.
    int frame = playerSquad ? 0 : 1;
    if (info != nullptr && !info->isAlive)
    {
        squadNumber->SetTextColor(WithAlpha(squadNumber->GetTextColor(), DEAD_ALPHA));
        frame += 2;
    }
    squadBadge->SetSpriteFrame(frame);
    squadNumber->SetText(std::to_wstring(number));
    squadBadge->SetVisible(true);
}

// The background is chosen from the record's alive flag, so the record must already say destroyed
// when this is called. A repeated call changes nothing in the badge, the level or the text
// opacity.
void UITankPanel::SetIsDead()
{
    // Frames 2 and 3 are already the destroyed ones; the check keeps a second call from stepping
    // past them.
    if (const int frame = squadBadge->GetBackground()->GetFrame(); frame < 2)
    {
        squadBadge->SetSpriteFrame(frame + 2);
    }
    for (UIStaticText* text : {squadNumber.Get(), playerName.Get(), vehicleName.Get(), frags.Get()})
    {
        // Only the alpha changes, so a team killer's colour survives the vehicle's destruction.
        text->SetTextColor(WithAlpha(text->GetTextColor(), DEAD_ALPHA));
    }
    frags->SetShadowColor(WithAlpha(frags->GetShadowColor(), 0.0f));
    GameplayUtils::SetupTankIconByType(ClassOf(info), icon.Get(), true);
    if (levelFrame >= 0)
    {
        levelBadge->SetSpriteFrame(levelFrame + 1);
    }
    UpdateBackground();
}

void UITankPanel::SetIsTeamKiller()
{
    // The alpha is taken from the record, so this call and the one for destruction can come in
    // either order. The squad number keeps its own colour.
    const float alpha = info != nullptr && !info->isAlive ? DEAD_ALPHA : 1.0f;
    for (UIStaticText* text : {playerName.Get(), vehicleName.Get(), frags.Get()})
    {
        text->SetTextColor(WithAlpha(kTeamKillerColor, alpha));
    }
}

void UITankPanel::SetChoosenInPostMortem(bool chosen)
{
    // The player's own row is never marked as chosen and keeps its own background.
    if (isPlayer)
    {
        return;
    }
    chosenInPostMortem = chosen;
    UpdateBackground();
}

void UITankPanel::SetKills(int count)
{
    // No kills show as an empty text, not as a zero.
    frags->SetText(count == 0 ? std::wstring() : std::to_wstring(count));
}

UITeamPanel::UITeamPanel(int panelSide, ePanelType panelType, const Vector2& place, bool isPlayerTeam)
    : UIControl(Pelma::Rect(0.0f, 0.0f, 1.0f, 1.0f))
    , VisualTeamPanel(isPlayerTeam)
    , side(panelSide)
    , type(panelType)
    , position(place)
{
    SetName("UITeamPanel");
    // Loaded once and handed to each row as its background.
    background = Pelma::Sprite::Create("~res:/Gfx/UI/BattleScreenHUD/TankIconBG");
    arrow = Pelma::MakeRef<UIControl>();
    arrow->SetName("arrow");
    arrow->SetInputEnabled(false);
    arrow->SetSprite("~res:/Gfx/UI/BattleScreenHUD/Arrow", 0);
    arrow->SetSizeFromBg(false);
    AddControl(arrow.Get());
    // An empty list stays hidden until its first row is added.
    SetVisible(false);
}

UITeamPanel::~UITeamPanel() = default;

float UITeamPanel::PanelPos(ePanelType panelType) const
{
    if (GetParent() == nullptr)
    {
        return 0.0f;
    }
    const float hs = Scale("Voduv panel horizontal scale");
    // The part of a row pushed off the screen. At scale 1 the compact type leaves 305 - 217 = 88
    // pixels, enough for the icon and frags, which end at 87; the full type leaves 285, enough for
    // all parts, which end at 282. Every type other than full is placed like the compact one.
    const float hidden = hs * (panelType == PANEL_FULL ? 20.0f : 217.0f);
    return side == 0 ? -hidden : GetParent()->GetSize().x - kRowWidth * hs + hidden;
}

void UITeamPanel::UpdateRect()
{
    // Without a parent there is no width to place the right list against, so nothing is laid out;
    // a later call has to do it once the panel is attached.
    if (GetParent() == nullptr)
    {
        return;
    }
    const float hs = Scale("Voduv panel horizontal scale");
    const float rowHeight = kRowHeight * Scale("Voduv panel vertical scale");
    SetRect(
        Pelma::Rect(PanelPos(type), position.y, kRowWidth * hs, rowHeight * static_cast<float>(GetChildren().size())));
    float y = 0.0f;
    for (const auto& child : GetChildren())
    {
        child->SetPosition({0.0f, y});
        y += rowHeight;
    }
    // Every layout ends with the arrow at the edge towards the screen's middle.
    PlaceArrow();
}

void UITeamPanel::PlaceArrow()
{
    // The arrow sticks out beyond the list and overlaps it by 4 pixels.
    arrow->SetPosition({side == 1 ? 4.0f - arrow->GetSize().x : GetSize().x - 4.0f, 0.0f});
    // Flipped for the compact list on the left and the full list on the right, so the arrow turns
    // around with each change between the two types.
    arrow->GetBackground()->SetModification((type == PANEL_FULL) != (side == 0) ? Pelma::ESM_HFLIP : Pelma::ESM_NONE);
}

// Each call adds a row, even for a record that already has one. The returned pointer is borrowed:
// the row lives on as a child of the panel.
TankPanel* UITeamPanel::AddTankPanel(const ArenaVehicleInfo* info)
{
    SetVisible(true);
    const float hs = Scale("Voduv panel horizontal scale");
    const float vs = Scale("Voduv panel vertical scale");
    auto row = Pelma::MakeRef<UITankPanel>(Vector2(kRowWidth * hs, kRowHeight * vs), background.Get(), side, info);
    AddControl(row.Get());
    Sort();
    return row.Get();
}

bool UITeamPanel::Compare(const UIControl* a, const UIControl* b)
{
    const auto* first = dynamic_cast<const UITankPanel*>(a);
    const auto* second = dynamic_cast<const UITankPanel*>(b);
    if (first != nullptr && second != nullptr)
    {
        return GameplayUtils::CompareVehicle(first->GetInfo(), second->GetInfo());
    }
    // The arrow is no row, so it ranks ahead of any row, and two children that are not rows rank
    // as equal. This keeps the order consistent for sorting.
    return second != nullptr && first == nullptr;
}

void UITeamPanel::Sort()
{
    StackChildrenInOrder(this, Compare);
    UpdateRect();
}

// Jumps to the new place at once, while ChangePanelType slides there.
void UITeamPanel::SetType(ePanelType panelType)
{
    type = panelType;
    UpdateRect();
}

void UITeamPanel::ChangePanelType(ePanelType panelType)
{
    if (panelType == type || panelType == PANEL_NONE)
    {
        return;
    }
    // A running slide is stopped before the position is read, so a change halfway through starts
    // from where the list is at that moment.
    StopAnimations();
    const Vector2 from = GetPosition();
    // Set before the layout, which takes both the target x and the arrow's direction from it. At
    // scale 1 the left list goes from -217 to -20 when it opens.
    type = panelType;
    UpdateRect();
    // The layout puts the list at once where the slide ends; it starts from where the list stood.
    const Vector2 to = GetPosition();
    SetPosition(from);
    PositionAnimation({to.x, from.y}, kSlideSeconds, Pelma::Interpolation::EasyInEasyOut, 0);
}
