/*
 * Plays a video through a small state machine that Update advances by at most one state per call.
 * The normal path is Starting, Playing, Ended, Closing and back to Idle, where a short timer sends
 * the exit message. A tap or a suspend jumps to Closing, and a missing file goes to the timer
 * directly. Nothing but CreatePlayer leads out of Idle at first, so Update can use the movie view
 * unchecked.
 */
#include "Classes/PreLogin/VideoSplashScreen.h"

#include "Classes/Analytics/AnalyticsBridge.h"
#include "Classes/Framework/GameCore.h"
#include "Engine/Core/Files/FileSystem.h"
#include "Engine/UI/Controls/UIButton.h"
#include "Engine/UI/Controls/UIMovieView.h"

using namespace Pelma;

namespace
{
constexpr char kVideo[] = "~res:/Video/KV_Logo.m4v";

// A player that is not ready ignores the order to play, so it is repeated.
constexpr int kFurtherStartAttempts = 2;
constexpr float kSecondsBetweenAttempts = 0.2f;

constexpr float kExitDelay = 0.01f;
} // namespace

void VideoSplashScreen::LoadResources()
{
    closing = false;
    playState = PlayState::Idle;
    GameCore::GetCore()->AddEvent(GameCore::EVENT_SUSPEND, {this, &VideoSplashScreen::OnAppSuspend});
    GameCore::GetCore()->AddEvent(GameCore::EVENT_RESUME, {this, &VideoSplashScreen::OnAppResume});

    if (FileSystem::IsFile(kVideo))
    {
        CreatePlayer();
    }
    else
    {
        StartExitTimer();
    }
}

void VideoSplashScreen::CreatePlayer()
{
    movieView = AddControl(MakeRef<UIMovieView>());
    movieView->AnchorToParentEdges();

    UIButton* skipButton = AddControl(MakeRef<UIButton>());
    skipButton->SetName("Skip");
    // The button fills the whole parent, so a tap anywhere counts as a skip.
    skipButton->AddEvent(EVENT_TOUCH_UP_INSIDE, {this, &VideoSplashScreen::OnButtonPressed});
    skipButton->AnchorToParentEdges();

    movieView->OpenMovie(kVideo, UIMovieView::SCALING_ASPECT_FILL);
    playState = PlayState::Starting;
    attemptsLeft = kFurtherStartAttempts;
    secondsToNextAttempt = kSecondsBetweenAttempts;
}

void VideoSplashScreen::UnloadResources()
{
    RemoveAllControls();
    // The pointer does not own the view, and OnAppResume tests it, so it must not outlive the
    // controls.
    movieView = nullptr;
    GameCore::GetCore()->RemoveEvent(GameCore::EVENT_SUSPEND, {this, &VideoSplashScreen::OnAppSuspend});
    GameCore::GetCore()->RemoveEvent(GameCore::EVENT_RESUME, {this, &VideoSplashScreen::OnAppResume});
}

void VideoSplashScreen::WillAppear()
{
    if (movieView)
    {
        movieView->Play();
        AnalyticsBridge::Instance()->LogVideoIntro();
    }
}

void VideoSplashScreen::Update(float timeElapsed)
{
    switch (playState)
    {
    case PlayState::Idle:
        break;
    case PlayState::Starting:
        WaitForPlayback(timeElapsed);
        break;
    case PlayState::Playing:
        playState = movieView->IsPlaying() ? PlayState::Playing : PlayState::Ended;
        break;
    case PlayState::Ended:
        StopPlayback();
        break;
    case PlayState::Closing:
        playState = PlayState::Idle;
        StartExitTimer();
        break;
    }
}

void VideoSplashScreen::WaitForPlayback(float timeElapsed)
{
    if (movieView->IsPlaying())
    {
        playState = PlayState::Playing;
        return;
    }
    secondsToNextAttempt -= timeElapsed;
    if (secondsToNextAttempt > 0.0f)
    {
        return;
    }
    // With the order from WillAppear, Play is called at about 0, 0.2 and 0.4 seconds. If nothing
    // plays by 0.6, the video is given up and the screen closes as if it had ended.
    if (attemptsLeft-- > 0)
    {
        movieView->Play();
        secondsToNextAttempt = kSecondsBetweenAttempts;
    }
    else
    {
        playState = PlayState::Ended;
    }
}

void VideoSplashScreen::StopPlayback()
{
    movieView->Stop();
    playState = PlayState::Closing;
}

void VideoSplashScreen::StartExitTimer()
{
    // Closing can be entered again after the timer has started, by a late tap or a resume. The
    // flag keeps that from sending a second exit message; LoadResources clears it.
    if (!std::exchange(closing, true))
    {
        exitTimer.Start(kExitDelay, false, Message(this, [this] { exitMessage(this); }));
    }
}

void VideoSplashScreen::OnAppSuspend()
{
    if (playState == PlayState::Playing)
    {
        StopPlayback();
    }
}

void VideoSplashScreen::OnAppResume()
{
    // A video that had not begun gets another order to play. One that had begun is not continued
    // but closed.
    if (playState == PlayState::Starting)
    {
        movieView->Play();
    }
    else if (movieView && playState != PlayState::Closing)
    {
        StopPlayback();
    }
}
