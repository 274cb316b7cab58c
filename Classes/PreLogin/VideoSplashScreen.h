#pragma once

#include "Classes/Utils/Timers/Timer.h"
#include "Engine/UI/Screens/UIScreen.h"

namespace Pelma
{
class UIMovieView;
}

/// Plays the studio's logo, once, and then sends its exit message. A tap skips it; without a video it ends at once.
class VideoSplashScreen final : public Pelma::UIScreen
{
public:
    void SetExitMessage(const Pelma::Message& message) { exitMessage = message; }

    void LoadResources() override;
    void UnloadResources() override;
    void WillAppear() override;
    void Update(float timeElapsed) override;

private:
    enum class PlayState
    {
        Idle,
        Starting,
        Playing,
        Ended,
        Closing,
    };

    ~VideoSplashScreen() override = default;

    void CreatePlayer();
    void WaitForPlayback(float timeElapsed);
    void StopPlayback();
    void StartExitTimer();

    void OnButtonPressed() { playState = PlayState::Closing; }
    void OnAppSuspend();
    void OnAppResume();

    Pelma::UIMovieView* movieView = nullptr; // null when there is no video
    PlayState playState = PlayState::Idle;
    float secondsToNextAttempt = 0.0f;
    int attemptsLeft = 0;
    bool closing = false;
    Pelma::Message exitMessage;
    Timer exitTimer;
};
