/*
 * Checks that the splash screen leaves exactly once, whether the film ends, the player taps or the
 * application is suspended. The fixture launches the game with a film in place and counts exits
 * through the screen's exit message.
 */
#include "Classes/PreLogin/VideoSplashScreen.h"

#include "Engine/UI/Controls/UIMovieView.h"
#include "Tests/Unit/Classes/Framework/GameTest.h"

using namespace Pelma;

namespace
{
class VideoSplashScreenTest : public GameTest
{
protected:
    VideoSplashScreenTest()
    {
        // The film has to exist before Launch, because without one the splash gives way at once.
        WriteResource("Video/KV_Logo.m4v", "a film");
        Launch();
        screen = Screens::Get<VideoSplashScreen>(SCREEN_VIDEO_SPLASH);
        screen->SetExitMessage([this] { ++exits; });
        RunFrames();
    }

    /// The desktop's player ends a film at once; this keeps it going.
    void PlayFor(int frames)
    {
        for (int frame = 0; frame < frames; ++frame)
        {
            // The cast is unchecked, so the movie view must remain the screen's first child.
            static_cast<UIMovieView*>(screen->GetChildren().front().Get())->Play();
            RunFrames();
        }
    }

    VideoSplashScreen* screen = nullptr;
    int exits = 0;
};
} // namespace

TEST_F(VideoSplashScreenTest, ItLastsAsLongAsTheFilm)
{
    PlayFor(100);
    EXPECT_EQ(exits, 0);
    RunFrames(6);
    EXPECT_EQ(exits, 1);
}

TEST_F(VideoSplashScreenTest, ATapSkipsItOnce)
{
    for (int tap = 0; tap < 2; ++tap)
    {
        screen->FindByName("Skip")->PerformEvent(UIControl::EVENT_TOUCH_UP_INSIDE);
        PlayFor(4);
        // The count stays at 1 on the second pass, so a repeated tap must not leave again.
        EXPECT_EQ(exits, 1);
    }
}

TEST_F(VideoSplashScreenTest, ASuspensionEndsIt)
{
    delegate.MoveToState(HelperAppDelegate::State::Inactive);
    PlayFor(4);
    EXPECT_EQ(exits, 1);
}
