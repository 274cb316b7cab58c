/*
 * Builds a lamp from two frames of one sprite, the background and a flare over it, and keeps it
 * hidden until needed. While a game logic is set the lamp is registered as its listener, and a
 * spotting call reaches Show, which queues the whole blinking sequence at once and plays the
 * sound.
 */
#include "Classes/Battle/HUD/UILamp.h"

#include "Classes/Battle/Logic/GameLogicFacade.h"
#include "Classes/Framework/Sound/IngameSoundNotifications.h"
#include "Engine/Core/Base/Logger.h"

namespace
{
constexpr char LAMP_SPRITE[] = "~res:/Gfx/UI/BattleScreenHUD/SixSense";
const Pelma::Color CLEAR{1.0f, 1.0f, 1.0f, 0.0f};
} // namespace

UILamp::UILamp()
{
    SetName("UILamp");
    SetInputEnabled(false);
    SetSprite(LAMP_SPRITE, 0);
    SetSizeFromBg(false);
    SetPivotPoint(GetSize() / 2.0f);
    flare = Pelma::MakeRef<Pelma::UIControl>();
    flare->SetName("flare");
    flare->SetSprite(LAMP_SPRITE, 1);
    flare->SetSizeFromBg(false);
    flare->SetInputEnabled(false);
    AddControl(flare.Get());
    SetVisible(false);
}

UILamp::~UILamp()
{
    SetGameLogic(nullptr);
}

void UILamp::Show(int blinks)
{
    Pelma::Logger::Debug("UILamp::OnShowSixSense");
    SetVisible(true);
    GetBackground()->SetColor(CLEAR);
    flare->GetBackground()->SetColor(Pelma::Color::White);
    for (int i = 0; i < blinks; ++i)
    {
        ColorAnimation(Pelma::Color::White, kBlinkHalfSeconds);
        ColorAnimation(CLEAR, kBlinkHalfSeconds);
    }
    VisibleAnimation(false);
    // The flare stays lit until the last fade: with 2 blinks it waits (2 * 2 - 1) * 1 = 3 seconds,
    // then fades during the fourth, together with the background.
    flare->WaitAnimation(static_cast<float>(2 * blinks - 1) * kBlinkHalfSeconds);
    flare->ColorAnimation(CLEAR, kBlinkHalfSeconds);
    if (IngameSoundNotifications* sounds = IngameSoundNotifications::Instance())
    {
        sounds->Play(kSpottedSound);
    }
}

void UILamp::OnGameLogicComes()
{
    gameLogic->AddSixSenseListener(this);
}

void UILamp::OnGameLogicLeaves()
{
    gameLogic->RemoveSixSenseListener(this);
}
