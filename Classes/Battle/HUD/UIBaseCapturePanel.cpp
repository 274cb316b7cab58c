/*
 * Shows the capture of the two bases as bars that fill, blink while a capture is paused and
 * announce a captured base. The panel listens to the arena from the time the game logic comes
 * until it leaves, maps the team in a report to a bar, and attaches or detaches that bar as there
 * is something to show. The bar then sets its own texts, width and colour. Its blinking flag
 * records whether the endless colour animation is running, so methods that stop the animation must
 * keep the flag in step.
 */
#include "Classes/Battle/HUD/UIBaseCapturePanel.h"

#include "Classes/Battle/Logic/GameLogicFacade.h"
#include "Classes/Utils/UIHelpers.h"
#include "Engine/Core/Animation/Animation.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/Render/Align.h"
#include "Engine/Render/Text/TextBlock.h"
#include "Engine/UI/Controls/UIStaticText.h"

using Pelma::Color;
using Pelma::UIControlBackground;

namespace
{
/// The arena's end by a captured base.
constexpr std::int32_t FINISH_BASE_CAPTURED = 2;
const Color DIMMED{0.4f, 0.4f, 0.4f, 0.4f};

std::wstring Localised(const char* key)
{
    return Pelma::LocalizationSystem::GetLocalizedString(std::string_view(key));
}

Pelma::RefPtr<Pelma::UIStaticText> Text(const Pelma::Rect& rect, int align)
{
    auto text = Pelma::MakeRef<Pelma::UIStaticText>(rect);
    text->SetInputEnabled(false);
    text->SetTextColor(Color::White);
    text->SetFont(CloneFontFromMostSuitablePreset(21.0f, true, 1).Get());
    text->SetTextAlign(align);
    return text;
}
} // namespace

UIBaseCaptureProgressBar::UIBaseCaptureProgressBar(bool own, const Pelma::Rect& rect, bool absolute)
    : UIControl(rect, absolute)
    , captureTitle(Localised(own ? "Capture of our base" : "Capture of enemy base"))
    , capturedTitle(Localised(own ? "Our base is captured" : "Enemy base is captured"))
    , fillColor(own ? Color(0.6f, 0.0f, 0.0f, 0.7f) : Color(0.0f, 0.6f, 0.0f, 0.7f))
{
    SetName(own ? "ownBase" : "enemyBase");
    SetInputEnabled(false);
    // The title and the points get 0.375 of the height apiece and the track lies in the strip
    // between them. At a height of 48, b is 18 and a is 12, so the track starts at 18 + 3.75 =
    // 21.75 and is 4.5 high.
    const float w = rect.dx;
    const float h = rect.dy;
    const float b = 0.375f * h;
    const float a = h - 2.0f * b;
    title = Text({0.0f, 0.0f, w, b + 2.0f}, Pelma::ALIGN_HCENTER | Pelma::ALIGN_BOTTOM);
    title->SetName("title");
    // Half the panel is narrow for a long translation: its letters shrink rather than run into the other bar.
    title->SetFittingOption(Pelma::TextBlock::FITTING_REDUCE);
    AddControl(title.Get());
    track = Pelma::MakeRef<Pelma::UIControl>(Pelma::Rect(0.0f, b + 0.3125f * a, w, 0.375f * a));
    track->SetName("track");
    track->SetInputEnabled(false);
    track->GetBackground()->SetDrawType(UIControlBackground::DRAW_FILL);
    track->GetBackground()->SetColor({0.0f, 0.0f, 0.0f, 0.5f});
    AddControl(track.Get());
    // One unit of the track stays visible above and below the fill.
    fill = Pelma::MakeRef<Pelma::UIControl>(Pelma::Rect(0.0f, 1.0f, track->GetSize().x, track->GetSize().y - 2.0f));
    fill->SetName("fill");
    fill->SetInputEnabled(false);
    fill->GetBackground()->SetDrawType(UIControlBackground::DRAW_FILL);
    fill->GetBackground()->SetColor(fillColor);
    track->AddControl(fill.Get());
    points = Text({0.0f, b + a, w, b}, Pelma::ALIGN_HCENTER | Pelma::ALIGN_TOP);
    points->SetName("points");
    AddControl(points.Get());
}

UIBaseCaptureProgressBar::~UIBaseCaptureProgressBar() = default;

void UIBaseCaptureProgressBar::SetFillShare(int value)
{
    // The value is a percentage: 45 on a track 300 wide gives 135. It is not clamped here, so
    // callers must keep it within 0 to 100.
    fill->SetSize({track->GetSize().x * static_cast<float>(value) / 100.0f, fill->GetSize().y});
}

void UIBaseCaptureProgressBar::UpdateBasePoints(int value)
{
    title->SetText(captureTitle);
    points->SetText(std::to_wstring(value));
    SetFillShare(value);
    // A capture that goes on after a pause may find the bar blinking at some shade between white
    // and dimmed, so the animation is stopped before the colour is put back.
    fill->StopAnimations();
    fill->GetBackground()->SetColor(fillColor);
    blinking = false;
}

void UIBaseCaptureProgressBar::StopCapturing(int value)
{
    title->SetText(L"");
    points->SetText(L"");
    SetFillShare(value);
    // Repeated reports of the same pause still update the width but leave the running blink alone;
    // restarting it would make it jump back to white.
    if (blinking)
    {
        return;
    }
    fill->StopAnimations();
    fill->GetBackground()->SetColor(Color::White);
    AnimateStopCapture();
}

// One blink dims for 0.48 seconds and brightens for 0.32. The end event of the second half calls
// back here through OnColorAnimEnd, which makes an endless cycle of 0.8 seconds until the
// animations are stopped.
void UIBaseCaptureProgressBar::AnimateStopCapture()
{
    blinking = true;
    fill->ColorAnimation(DIMMED, kDimSeconds);
    fill->ColorAnimation(Color::White, kLightSeconds)
        ->AddEvent(Pelma::Animation::EVENT_ANIMATION_END, {this, &UIBaseCaptureProgressBar::OnColorAnimEnd});
}

void UIBaseCaptureProgressBar::OnColorAnimEnd()
{
    AnimateStopCapture();
}

// Leaves the width and the colour as they are. A caller that needs a full bar in its proper colour
// calls UpdateBasePoints(100) first, as OnPeriodInfoUpdated does.
void UIBaseCaptureProgressBar::SetBaseCaptured()
{
    title->SetText(capturedTitle);
    points->SetText(L"100");
    fill->StopAnimations();
    blinking = false;
}

UIBaseCapturePanel::UIBaseCapturePanel(const Pelma::Rect& rect, bool absolute)
    : UIControl(rect, absolute)
{
    SetName("UIBaseCapturePanel");
    SetInputEnabled(false);
    // Each base keeps its own half of the panel's upper half, the own on the left and the enemy's on the right, so that
    // both can show at once without covering each other and neither changes place as the other comes and goes.
    const float gap = 24.0f;
    const float width = (rect.dx - gap) / 2.0f;
    // The bars are made here but not added; Show does that. The panel's own references keep them
    // alive while they are detached.
    ownBar = Pelma::MakeRef<UIBaseCaptureProgressBar>(true, Pelma::Rect(0.0f, 0.0f, width, rect.dy / 2.0f));
    enemyBar = Pelma::MakeRef<UIBaseCaptureProgressBar>(false, Pelma::Rect(width + gap, 0.0f, width, rect.dy / 2.0f));
}

UIBaseCapturePanel::~UIBaseCapturePanel()
{
    // Makes the panel let go of the arena while its own OnGameLogicLeaves can still be called; in
    // a base class destructor the override would no longer be reached.
    SetGameLogic(nullptr);
}

UIBaseCaptureProgressBar* UIBaseCapturePanel::BarOf(int team) const
{
    if (team != 1 && team != 2)
    {
        return nullptr;
    }
    // Until the player's team is known it is 0, so both teams map to the enemy's bar.
    return team == playerTeam ? ownBar.Get() : enemyBar.Get();
}

void UIBaseCapturePanel::Show(UIBaseCaptureProgressBar* bar)
{
    // Reports keep coming while a bar is up, so the parent is checked to add it just once.
    if (bar->GetParent() == nullptr)
    {
        AddControl(bar);
    }
}

void UIBaseCapturePanel::Hide(UIBaseCaptureProgressBar* bar)
{
    if (bar->GetParent() != nullptr)
    {
        RemoveControl(bar);
    }
}

void UIBaseCapturePanel::OnBasePointsUpdated(const BasePointsInfo* info, bool /*live*/)
{
    UIBaseCaptureProgressBar* bar = info != nullptr ? BarOf(info->team) : nullptr;
    if (bar == nullptr)
    {
        return;
    }
    // No points means there is no capture to tell of, paused or not, so the bar goes.
    if (info->points == 0)
    {
        Hide(bar);
        return;
    }
    Show(bar);
    info->capturingStopped ? bar->StopCapturing(info->points) : bar->UpdateBasePoints(info->points);
}

void UIBaseCapturePanel::OnBaseCaptured(const BaseCapturedInfo* info, bool /*live*/)
{
    if (UIBaseCaptureProgressBar* bar = info != nullptr ? BarOf(info->team) : nullptr)
    {
        bar->SetBaseCaptured();
    }
}

void UIBaseCapturePanel::OnPeriodInfoUpdated(const ArenaPeriodInfo* info, bool /*live*/)
{
    if (info == nullptr || info->period != ArenaPeriodInfo::PERIOD_AFTERBATTLE ||
        info->finishReason != FINISH_BASE_CAPTURED)
    {
        return;
    }
    // The captured base belongs to the side that lost: if team 1 won, the bar of team 2 is shown.
    const int loser = info->winnerTeam == 1 ? 2 : 1;
    if (UIBaseCaptureProgressBar* bar = BarOf(loser))
    {
        Show(bar);
        // The bar may be detached, part full or blinking at this point. This fills it and resets
        // its colour, and must come before SetBaseCaptured, whose title it would otherwise
        // overwrite.
        bar->UpdateBasePoints(100);
        bar->SetBaseCaptured();
    }
}

void UIBaseCapturePanel::OnGameLogicComes()
{
    playerTeam = gameLogic->GetPlayerTeamId();
    // The arena is remembered so that OnGameLogicLeaves takes the delegate off the same one it was
    // added to.
    listenedArena = gameLogic->GetClientArena();
    if (listenedArena != nullptr)
    {
        listenedArena->AddDelegate(this);
    }
}

void UIBaseCapturePanel::OnGameLogicLeaves()
{
    if (listenedArena != nullptr)
    {
        listenedArena->RemoveDelegate(this);
        listenedArena = nullptr;
    }
}
