/*
 * Turns the arena's period reports into a text countdown. A report only stores the period's kind
 * and end time and marks the clock dirty; the next Update does the drawing. The time left is
 * worked out afresh from the server's clock each time, so uneven frames add no drift. The clock is
 * the arena's delegate from the arrival of the game logic until it leaves.
 */
#include "Classes/Battle/HUD/UIBattleTimer.h"

#include "Classes/Battle/Logic/GameLogicFacade.h"
#include "Engine/Render/2D/Sprite.h"
#include "Engine/Render/Align.h"
#include "Engine/Render/Text/FTFont.h"
#include "Engine/Render/Text/TextBlock.h"
#include "Engine/UI/UIControlBackground.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace
{
constexpr char CLOCK_SPRITE[] = "~res:/Gfx/UI/BattleScreenHUD/ClockBG";
constexpr char CLOCK_FONT[] = "~res:/Fonts/arialmb.ttf";
const Pelma::Color BATTLE_PERIOD_COLOR = Pelma::Color::White;
const Pelma::Color OTHER_PERIOD_COLOR(1.0f, 0.2f, 0.1f, 1.0f);
} // namespace

UIBattleTimer::UIBattleTimer(bool smallFont, const Pelma::Rect& rect)
    : UIStaticText(rect)
{
    SetName("UIBattleTimer");
    SetSprite(CLOCK_SPRITE, 0);
    GetBackground()->SetDrawType(Pelma::UIControlBackground::DRAW_SCALE_PROPORTIONAL_ONE);
    if (const Pelma::Sprite* sprite = GetBackground()->GetSprite())
    {
        // The sprite's size replaces that of the rect passed in, which holds only when there is no
        // sprite.
        SetSize(sprite->GetSize());
    }
    GetBackground()->SetAlign(Pelma::ALIGN_HCENTER | Pelma::ALIGN_TOP);
    SetTextAlign(Pelma::ALIGN_HCENTER | Pelma::ALIGN_TOP);
    if (Pelma::RefPtr<Pelma::FTFont> font = Pelma::FTFont::Create(CLOCK_FONT))
    {
        font->SetSize(smallFont ? 14.0f : 16.0f);
        SetFont(font.Get());
    }
    SetTextColor(Pelma::Color::White);
    SetShadowColor(Pelma::Color(0.0f, 0.0f, 0.0f, 0.5f));
    SetShadowOffset(Pelma::Vector2(1.0f, 1.0f));
    SetMultiline(false);
    SetFittingOption(Pelma::TextBlock::FITTING_REDUCE);
}

UIBattleTimer::~UIBattleTimer()
{
    // Cleared in this body because a virtual call made from here still reaches this class's
    // OnGameLogicLeaves; from a base destructor it would not.
    SetGameLogic(nullptr);
}

void UIBattleTimer::OnGameLogicComes()
{
    if (ClientArena* arena = gameLogic->GetClientArena())
    {
        arena->AddDelegate(this);
    }
    SetText(L"00:00");
}

void UIBattleTimer::OnGameLogicLeaves()
{
    if (ClientArena* arena = gameLogic->GetClientArena())
    {
        arena->RemoveDelegate(this);
    }
}

void UIBattleTimer::OnPeriodInfoUpdated(const ArenaPeriodInfo* info, bool /*live*/)
{
    dirty = true;
    endTime = info->endTime;
    period = info->period;
}

void UIBattleTimer::Update(float /*timeElapsed*/)
{
    // At zero the clock idles until a new report sets the dirty flag.
    if (remaining <= 0.0f && !dirty)
    {
        return;
    }
    const int previous = static_cast<int>(remaining);
    // Part seconds are dropped, and a period already past its end gives 0 rather than a negative
    // time.
    remaining = static_cast<float>(std::max(0.0, std::floor(endTime - ServerTime())));
    const int left = static_cast<int>(remaining);
    if (left >= previous && !dirty)
    {
        return;
    }
    dirty = false;
    SetTextColor(period == ArenaPeriodInfo::PERIOD_BATTLE ? BATTLE_PERIOD_COLOR : OTHER_PERIOD_COLOR);
    wchar_t text[16];
    // Seconds are padded to two digits and minutes are not: 125 seconds left gives 2:05.
    std::swprintf(text, std::size(text), L"%d:%.2d", left / 60, left % 60);
    SetText(text);
}

double UIBattleTimer::ServerTime() const
{
    return gameLogic == nullptr ? 0.0 : gameLogic->GetServerTime();
}
