/*
 * Drives the box from the arena's period reports: each one picks the status text, shows the box
 * and decides which rows and timers are active. The server's clock is read only when the countdown
 * starts; after that a repeating timer takes off one second at a time. A second, single-shot timer
 * takes the box down shortly after the battle begins. The looping sound has its own flag, so that
 * repeated reports start it once and the destructor knows whether it still has to be stopped.
 */
#include "Classes/Battle/HUD/UIBeforeBattleCountdown.h"

#include "Classes/Battle/Logic/AvatarGameLogic.h"
#include "Classes/Battle/Logic/GameLogicFacade.h"
#include "Classes/Battle/Logic/VehicleGameLogic.h"
#include "Classes/Framework/Sound/IngameSoundNotifications.h"
#include "Classes/Framework/Sound/UISounds.h"
#include "Classes/Utils/UIHelpers.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/Render/Align.h"
#include "Engine/Render/Text/Font.h"
#include "Engine/UI/Controls/UIStaticText.h"
#include "Engine/UI/UIControlBackground.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

namespace
{
constexpr char BACKGROUND_SPRITE[] = "~res:/Gfx/UI/BattleScreenHUD/CountdownBeforeBattleBg";
constexpr char GLOW_SPRITE[] = "~res:/Gfx/UI/BattleScreenHUD/CountdownBeforeBattleGlow";
constexpr char HEADING_KEY[] = "COMBAT_MISSION";
/// By period, from 1; the English texts are their own keys.
constexpr const char* PERIOD_MESSAGES[] = {"Waiting for other players.", "Get ready for battle!", "Battle!",
                                           "Battle finished."};
constexpr int BATTLE_STARTS_SOUND_RULE = 29;
/// The box's top margin, above its first text.
constexpr float MARGIN = 100.0f;
/// Below the middle of the screen, where the death camera holds the killer, to the top of the end's message.
constexpr float BELOW_KILLER = 40.0f;
const Pelma::Color HEADING_COLOR(0.792f, 0.906f, 0.698f, 1.0f);
const Pelma::Color STATUS_COLOR(0.706f, 1.0f, 0.467f, 1.0f);
} // namespace

UIBeforeBattleCountdown::UIBeforeBattleCountdown(const Pelma::Vector2& point, float width)
    : UIVerticalBox(Pelma::Rect(point.x, point.y - 100.0f, width, 0.0f), 0.0f, GROW_HCENTER, GROW_DOWN, FILL_IN_ORDER,
                    ALIGNMENT_CENTER, true, false)
    , countdownTimer(this)
    , hideTimer(this)
{
    SetName("UIBeforeBattleCountdown");
    SetSprite(BACKGROUND_SPRITE, 0);
    GetBackground()->SetDrawType(Pelma::UIControlBackground::DRAW_SCALE_TO_RECT);
    // This margin equals the 100 units taken off point.y in the base constructor, so the first
    // text starts level with the point: for a point at 150 the box begins at 50 and its text at
    // 150. Change both together.
    SetMargins(MARGIN, MARGIN);
    // The box fills in order, so the order of the three AddText calls is the order of the rows.
    heading = AddText("heading", 21.0f, HEADING_COLOR);
    heading->SetText(Pelma::LocalizationSystem::GetLocalizedString(std::string_view(HEADING_KEY)));
    status = AddText("status", 50.0f, STATUS_COLOR);
    number = AddText("number", 70.0f, STATUS_COLOR);
    number->SetSprite(GLOW_SPRITE, 0);
    number->GetBackground()->SetAlign(Pelma::ALIGN_HCENTER | Pelma::ALIGN_VCENTER);
    number->GetBackground()->SetColor(Pelma::Color(1.0f, 1.0f, 1.0f, 0.5f));
    // The number is shown by a prebattle report only, and the whole box stays hidden until the
    // first report of any kind.
    number->SetVisible(false);
    SetVisible(false);
    SetInputEnabled(false, true);
}

UIBeforeBattleCountdown::~UIBeforeBattleCountdown()
{
    SetGameLogic(nullptr);
    // The sound's playback is reached through static calls, not owned by this box, so it is
    // stopped here only if this box started it.
    if (countdownSound)
    {
        StopCountdownSound();
    }
}

// Makes one row, as wide as the box is at this moment and one line of its font high, so the box
// must have its width before this is called. The row is added to the box and also returned for the
// caller to keep.
Pelma::RefPtr<Pelma::UIStaticText> UIBeforeBattleCountdown::AddText(const char* name, float fontSize,
                                                                    const Pelma::Color& color)
{
    Pelma::RefPtr<Pelma::Font> font = CloneFontFromMostSuitablePreset(fontSize, true, 2);
    auto text = Pelma::MakeRef<Pelma::UIStaticText>(Pelma::Rect(0.0f, 0.0f, GetSize().x, font->GetFontHeight()));
    text->SetName(name);
    text->SetFont(font.Get());
    text->SetTextColor(color);
    text->SetTextAlign(Pelma::ALIGN_HCENTER | Pelma::ALIGN_VCENTER);
    text->SetInputEnabled(false);
    AddControl(text.Get());
    return text;
}

void UIBeforeBattleCountdown::OnGameLogicComes()
{
    if (ClientArena* arena = gameLogic->GetClientArena())
    {
        arena->AddDelegate(this);
    }
}

void UIBeforeBattleCountdown::OnGameLogicLeaves()
{
    if (ClientArena* arena = gameLogic->GetClientArena())
    {
        arena->RemoveDelegate(this);
    }
}

void UIBeforeBattleCountdown::OnPeriodInfoUpdated(const ArenaPeriodInfo* info, bool /*live*/)
{
    const int period = info->period;
    // Keeps the index inside the table: period 3 reads entry 2, "Battle!". A period outside the
    // range leaves the previous text standing.
    if (period >= ArenaPeriodInfo::PERIOD_WAITING && period <= ArenaPeriodInfo::PERIOD_AFTERBATTLE)
    {
        status->SetText(Pelma::LocalizationSystem::GetLocalizedString(std::string_view(PERIOD_MESSAGES[period - 1])));
    }
    // Every report brings the box up, so the battle case below has to hide it again when it should
    // not stay.
    SetVisible(true);
    status->SetVisible(true);
    if (period == ArenaPeriodInfo::PERIOD_BATTLE || period == ArenaPeriodInfo::PERIOD_AFTERBATTLE)
    {
        // Whether or not the box is still up: a box hidden at once must not leave the loop playing.
        StopCountdownSound();
    }
    switch (period)
    {
    case ArenaPeriodInfo::PERIOD_BATTLE:
        countdownTimer.Stop();
        number->SetVisible(false);
        heading->SetVisible(false);
        // A living player sees "Battle!" for one second. Otherwise the box goes at once, which is
        // also the outcome when no vehicle is known yet.
        if (IsPlayerVehicleAlive())
        {
            hideTimer.Start(1.0f, false);
        }
        else
        {
            SetVisible(false);
        }
        if (IsOnScreen())
        {
            if (IngameSoundNotifications* sounds = IngameSoundNotifications::Instance())
            {
                sounds->Play(BATTLE_STARTS_SOUND_RULE);
            }
        }
        break;
    case ArenaPeriodInfo::PERIOD_PREBATTLE:
    {
        heading->SetVisible(true);
        number->SetVisible(true);
        countdownTimer.Start(1.0f, true);
        // A box that hears of the period late starts from what is really left of it.
        const double left = std::floor(info->endTime - ServerTime());
        // The cap makes a 30-second period open on 29 even if all 30 are left; a report heard with
        // 12.7 seconds left starts from 12, and one heard after the end from 0. The cap is applied
        // before the cast, so a very large time left cannot overflow the int.
        secondsLeft = std::max(0, static_cast<int>(std::min<double>(info->length - 1, left)));
        ShowNumber();
        // A further prebattle report resets the number and the timer but does not start the sound
        // a second time.
        if (IsOnScreen() && !countdownSound)
        {
            UISounds::StartPrebattleTimerPlayback();
            countdownSound = true;
        }
        break;
    }
    case ArenaPeriodInfo::PERIOD_WAITING:
        heading->SetVisible(true);
        break;
    case ArenaPeriodInfo::PERIOD_AFTERBATTLE:
        // A destroyed player watches the killer and its name plate at the middle of the screen: the message stands
        // below them there rather than over them.
        if (const Pelma::UIControl* parent = GetParent(); parent != nullptr && !IsPlayerVehicleAlive())
        {
            // MARGIN is taken off because the text starts that far below the box's top edge. With
            // a parent 768 high the box goes to 384 + 40 - 100 = 324, and its text starts at 424,
            // 40 below the middle.
            SetPosition({GetPosition().x, parent->GetSize().y / 2.0f + BELOW_KILLER - MARGIN});
        }
        break;
    default:
        break;
    }
}

void UIBeforeBattleCountdown::OnTimer(Timer* timer)
{
    if (timer == &hideTimer)
    {
        SetVisible(false);
    }
    else if (timer == &countdownTimer && secondsLeft > 0)
    {
        --secondsLeft;
        ShowNumber();
    }
}

void UIBeforeBattleCountdown::ShowNumber()
{
    number->SetText(std::to_wstring(secondsLeft));
}

// A missing game logic, avatar or vehicle counts as not alive, so callers need no null checks of
// their own.
bool UIBeforeBattleCountdown::IsPlayerVehicleAlive() const
{
    const AvatarGameLogic* avatar = gameLogic == nullptr ? nullptr : gameLogic->GetPlayerAvatar();
    const VehicleGameLogic* vehicle = avatar == nullptr ? nullptr : avatar->GetPlayerVehicle();
    return vehicle != nullptr && vehicle->IsAlive();
}

double UIBeforeBattleCountdown::ServerTime() const
{
    return gameLogic == nullptr ? 0.0 : gameLogic->GetServerTime();
}

// Clearing the flag lets a later prebattle report start the sound again.
void UIBeforeBattleCountdown::StopCountdownSound()
{
    UISounds::StopPrebattleTimerPlayback();
    countdownSound = false;
}
