/*
 * Lays out one feed line as a row of texts: a name and vehicle, the action, then another name and
 * vehicle. The options have to be read first, as they choose which of these are children and set
 * the font, heights and shared widths used later. For each message the caller fills the first
 * player, while ConfigureAction sets the icon and text, works out the width left on the right and
 * fills the second player with it. Lines are reused, so sizes, pivots and shadows left by the last
 * message or its fade are set again.
 */
#include "Classes/Battle/Notifications/UIBattleNotification.h"

#include "Classes/Battle/Logic/ClientArena.h"
#include "Classes/Battle/Logic/GameLogicFacade.h"
#include "Classes/Common/Items/Vehicles/Tank.h"
#include "Classes/Common/Items/Vehicles/VehicleDescr.h"
#include "Classes/Options/GameOptions.h"
#include "Classes/Utils/UIHelpers.h"
#include "Engine/Core/Animation/Animation.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/Core/Strings/UTF8Utils.h"
#include "Engine/Render/Align.h"
#include "Engine/Render/Text/Font.h"
#include "Engine/Render/Text/TextBlock.h"
#include "Engine/UI/Controls/UIStaticText.h"
#include "Engine/UI/UIControlBackground.h"

#include <algorithm>

namespace
{
constexpr char kGroup[] = "Battle notifications";
/// Shadows are nearly black, so that a fade to alpha 0 does not darken the text first.
const Pelma::Color kShadow(0.001f, 0.001f, 0.001f, 1.0f);
/// A text without a second player may run this much further than a name.
constexpr float kLoneTextExtra = 50.0f;
// A negative pivot leaves room in front of a control, so this puts a gap of 10 between the
// action's text and the second name.
constexpr float kSecondNameShift = -10.0f;
constexpr int kTextTrack = 0;
constexpr int kShadowTrack = 1;

Pelma::RefPtr<Pelma::UIStaticText> MakeText(int align)
{
    const Pelma::RefPtr<Pelma::UIStaticText> text = Pelma::MakeRef<Pelma::UIStaticText>();
    text->SetInputEnabled(false);
    text->SetShadowOffset(Pelma::Vector2(1.0f, 1.0f));
    text->SetTextAlign(align);
    return text;
}

Pelma::Color WithAlpha(Pelma::Color color, float alpha)
{
    color.a = alpha;
    return color;
}

/// The vehicle's short name, or its full one when the short has no text of its own.
std::wstring VehicleName(const ArenaVehicleInfo& info)
{
    // A record that lacks its description, type or tank gives an empty name.
    if (!info.vehicleDescr || !info.vehicleDescr->type || !info.vehicleDescr->type->tank)
    {
        return {};
    }
    const std::string& key = info.vehicleDescr->type->tank->userString;
    const std::string shortKey = key + "_short";
    std::wstring name = Pelma::LocalizationSystem::GetLocalizedStringQuiet(std::string_view(shortKey));
    // The key coming back unchanged is taken as the sign that no text was found for it.
    if (name == Pelma::UTF8Utils::EncodeToWideString(shortKey))
    {
        name = Pelma::LocalizationSystem::GetLocalizedString(std::string_view(key));
    }
    return name;
}
} // namespace

UIBattleNotification::UIBattleNotification()
    : UIHorizontalBox(Pelma::Rect(), 0.0f, GROW_HCENTER, GROW_DOWN, FILL_IN_ORDER, ALIGNMENT_CENTER, false, true)
    , firstPlayer{MakeText(Pelma::ALIGN_RIGHT | Pelma::ALIGN_TOP), MakeText(Pelma::ALIGN_LEFT | Pelma::ALIGN_TOP)}
    , secondPlayer{MakeText(Pelma::ALIGN_LEFT | Pelma::ALIGN_TOP), MakeText(Pelma::ALIGN_LEFT | Pelma::ALIGN_TOP)}
    , action(MakeText(Pelma::ALIGN_RIGHT | Pelma::ALIGN_TOP))
{
    SetName("UIBattleNotification");
    SetInputEnabled(false);
    // The second vehicle takes what room the second name leaves, so it is cut short rather than run past the line.
    for (Pelma::UIStaticText* text :
         {firstPlayer.name.Get(), secondPlayer.name.Get(), secondPlayer.vehicle.Get(), action.Get()})
    {
        text->SetFittingOption(Pelma::TextBlock::FITTING_POINTS);
    }
    action->GetBackground()->SetAlign(Pelma::ALIGN_HCENTER | Pelma::ALIGN_VCENTER);
}

UIBattleNotification::~UIBattleNotification()
{
    // Has to happen in this destructor, while virtual calls still reach this class.
    SetGameLogic(nullptr);
}

std::vector<Pelma::UIStaticText*> UIBattleNotification::Texts() const
{
    // Listed from left to right. The vehicles are included even when they are not children, so
    // fonts, alphas and fades reach them as well.
    return {firstPlayer.name.Get(), firstPlayer.vehicle.Get(), action.Get(), secondPlayer.name.Get(),
            secondPlayer.vehicle.Get()};
}

void UIBattleNotification::OnDevOptionsChanged(const GameOptions* options)
{
    showTankName = options->Get<bool>({"Show tank name", kGroup});
    // The row is rebuilt from nothing, because the vehicles stand between other children. The
    // members hold references, so controls taken out here live on.
    RemoveAllControls();
    AddControl(firstPlayer.name.Get());
    if (showTankName)
    {
        AddControl(firstPlayer.vehicle.Get());
    }
    AddControl(action.Get());
    AddControl(secondPlayer.name.Get());
    if (showTankName)
    {
        AddControl(secondPlayer.vehicle.Get());
    }
    const Pelma::RefPtr<Pelma::Font> font =
        CloneFontFromMostSuitablePreset(options->Get<float>({"Font size", kGroup}), true, 1);
    for (Pelma::UIStaticText* text : Texts())
    {
        text->SetFont(font.Get());
    }
    nickWidth = static_cast<float>(options->Get<std::int32_t>({"Width nick", kGroup}));
    // Later resizing keeps this height by reading it back. The texts sit at the top and the icon
    // is centred, so the shift moves the icon by half: a font height of 20 and a shift of 4 give
    // 24, with the icon's centre at 12 instead of 10.
    const float height = (font ? font->GetFontHeight() : 0.0f) +
                         static_cast<float>(options->Get<std::int32_t>({"Icon vertical shift", kGroup}));
    // With vehicles shown, a name's width depends on the texts of the message, so it stays 0 until
    // PrepareControl has measured them.
    const float nameWidth = showTankName ? 0.0f : nickWidth;
    firstPlayer.name->SetSize(Pelma::Vector2(nameWidth, height));
    secondPlayer.name->SetSize(Pelma::Vector2(nameWidth, height));
    if (showTankName)
    {
        firstPlayer.vehicle->SetSize(Pelma::Vector2(nickWidth, height));
        secondPlayer.vehicle->SetSize(Pelma::Vector2(nickWidth, height));
    }
    actionWidth = static_cast<float>(options->Get<std::int32_t>({"Width action", kGroup}));
    action->SetSize(Pelma::Vector2(actionWidth, height));
    Invalidate();
    SetDebugDraw(options->Get<bool>({"Show controls' debug rects", "General"}), true);
}

void UIBattleNotification::PrepareControl(bool first, int vehicleId, const Pelma::Color& color, float width)
{
    Player& player = first ? firstPlayer : secondPlayer;
    const ArenaVehicleInfo* info = vehicleId != 0 && arena ? arena->GetVehicleInfo(vehicleId) : nullptr;
    player.name->SetVisible(info != nullptr);
    player.vehicle->SetVisible(info != nullptr);
    if (info == nullptr)
    {
        // Sizes stay as they were, which is why ConfigureAction sets them to 0 itself when there
        // is no second player.
        return;
    }
    float nameWidth = width;
    if (showTankName)
    {
        player.vehicle->SetText(L" (" + VehicleName(*info) + L")");
        player.vehicle->SetTextColor(color);
        player.vehicle->SetShadowColor(kShadow);
        // Measured after SetText, so that it is the new vehicle's width. Of a width of 150, a
        // vehicle of 60 leaves 90 for the name.
        const float vehicleWidth = player.vehicle->GetTextSize().x;
        player.vehicle->SetSize(Pelma::Vector2(vehicleWidth, player.vehicle->GetSize().y));
        nameWidth = width - vehicleWidth;
    }
    player.name->SetSize(Pelma::Vector2(nameWidth, player.name->GetSize().y));
    player.name->SetText(Pelma::UTF8Utils::EncodeToWideString(info->playerName));
    if (!first && showTankName)
    {
        // The second player's name comes first: it keeps its whole width, and his vehicle is cut to what is left.
        const Pelma::Font* font = player.name->GetFont();
        // Measured through the font, because the control may already hold the name cut to
        // nameWidth.
        const float whole = font != nullptr ? font->GetStringSize(player.name->GetText()).x : 0.0f;
        // std::clamp needs an upper bound no lower than its lower one, and width can be negative
        // after a long action text, hence the inner maximum. Of a width of 150, a name of 100
        // leaves 50 for the vehicle; a name of 200 takes all 150 and leaves 0.
        const float named = std::clamp(whole, 0.0f, std::max(width, 0.0f));
        player.name->SetSize(Pelma::Vector2(named, player.name->GetSize().y));
        player.vehicle->SetSize(Pelma::Vector2(width - named, player.vehicle->GetSize().y));
        if (player.vehicle->GetTextSize().x > player.vehicle->GetSize().x)
        {
            // Too little room even for the cut vehicle: it is left out rather than run past the line.
            player.vehicle->SetText(L"");
        }
    }
    player.name->SetTextColor(color);
    player.name->SetShadowColor(kShadow);
    Invalidate();
}

void UIBattleNotification::ConfigureAction(Pelma::Sprite* sprite, int frame, const std::wstring& text, bool tint,
                                           const Pelma::Color& color, int secondVehicleId)
{
    action->SetSprite(sprite, frame);
    action->GetBackground()->SetColor(tint ? color : Pelma::Color::White);
    float secondWidth = nickWidth;
    float firstShift = 0.0f;
    const float height = action->GetSize().y;
    if (!text.empty())
    {
        // The text is fitted to the room it has, then the action grows round it.
        const float room = secondVehicleId == 0 ? nickWidth + kLoneTextExtra : nickWidth;
        action->SetSize(Pelma::Vector2(room, height));
        action->SetTextColor(color);
        action->SetShadowColor(kShadow);
        action->SetText(text, Pelma::Vector2(room, 0.0f));
        const float textWidth = action->GetTextSize().x;
        // The box grows by the text's width on both sides, which keeps the centred icon clear of
        // the right-aligned text, and the pivot pulls the empty left side back over the first
        // player. With an action width of 40 and a text of 100, the box is 240 wide: the icon's
        // place is 100 to 140 and the text fills 140 to 240.
        action->SetSize(Pelma::Vector2(actionWidth + 2.0f * textWidth, height));
        action->SetPivotPoint(Pelma::Vector2(textWidth, action->GetPivotPoint().y));
        secondPlayer.name->SetPivotPoint(Pelma::Vector2(kSecondNameShift, secondPlayer.name->GetPivotPoint().y));
        // With a nickWidth of 150 and a text of 60, the second player gets 150 - 10 - 60 = 80.
        secondWidth = nickWidth + kSecondNameShift - textWidth;
        secondPlayer.vehicle->SetSize(Pelma::Vector2(0.0f, secondPlayer.vehicle->GetSize().y));
        if (secondVehicleId == 0)
        {
            // The hidden second player takes no room, whatever the line showed before. A text longer than his place
            // would widen the centred line to the left, and its sender would stand over the minimap beside the feed:
            // the line keeps as much room empty before its sender, so that he stands where a killer does and the
            // text runs on to the right instead.
            secondPlayer.name->SetSize(Pelma::Vector2(0.0f, secondPlayer.name->GetSize().y));
            // With a nickWidth of 150, a text of 190 gives a shift of 190 + 10 - 150 = 50, and a
            // text of 140 or less gives 0.
            firstShift = std::max(0.0f, textWidth - kSecondNameShift - nickWidth);
        }
    }
    else
    {
        // After a message with text the line still has the widened box and the moved pivots, so
        // they are put back.
        action->SetSize(Pelma::Vector2(actionWidth, height));
        action->SetText(L"");
        action->SetPivotPoint(Pelma::Vector2(0.0f, action->GetPivotPoint().y));
        secondPlayer.name->SetPivotPoint(Pelma::Vector2(0.0f, secondPlayer.name->GetPivotPoint().y));
    }
    // Set for each message, with or without text, so that the shift of an earlier one does not
    // stay.
    firstPlayer.name->SetPivotPoint(Pelma::Vector2(-firstShift, firstPlayer.name->GetPivotPoint().y));
    PrepareControl(false, secondVehicleId, color, secondWidth);
    Invalidate();
}

void UIBattleNotification::SetAlpha(float alpha)
{
    // Shadows are left alone here; PrepareControl and ConfigureAction bring them back to full
    // after a fade.
    for (Pelma::UIStaticText* text : Texts())
    {
        text->SetTextColor(WithAlpha(text->GetTextColor(), alpha));
    }
    action->GetBackground()->SetColor(WithAlpha(action->GetBackground()->GetColor(), alpha));
}

Pelma::Animation* UIBattleNotification::HideWithAnimation(float alpha, float seconds)
{
    for (Pelma::UIStaticText* text : Texts())
    {
        // Shadow and colour use separate tracks so that they fade at the same time and not in
        // turn.
        text->ShadowColorAnimation(WithAlpha(kShadow, alpha), seconds, Pelma::Interpolation::Linear, kShadowTrack);
        text->TextColorAnimation(WithAlpha(text->GetTextColor(), alpha), seconds, Pelma::Interpolation::Linear,
                                 kTextTrack);
    }
    // The loop above has already put fades on tracks 0 and 1 of this same control, so the icon
    // takes track 2; on either of those it would wait its turn. All the fades last equally long.
    return action->ColorAnimation(WithAlpha(action->GetBackground()->GetColor(), alpha), seconds,
                                  Pelma::Interpolation::Linear, kTextTrack + 2);
}

void UIBattleNotification::StopAnimationsForChildren()
{
    // This also stops the icon's fade, which runs on the action. An animation placed on the line
    // itself is not reached.
    for (Pelma::UIStaticText* text : Texts())
    {
        text->StopAnimations();
    }
}

bool UIBattleNotification::DoesTextFitAsAction(const std::wstring& text) const
{
    const Pelma::Font* font = action->GetFont();
    // Measured against the room of a text without a second player: with a nickWidth of 150 it has
    // to be under 200. Before the options have given the action a font, nothing fits.
    return font != nullptr && font->GetStringSize(text).x < nickWidth + kLoneTextExtra;
}
