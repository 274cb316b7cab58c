#pragma once

#include "Engine/UI/UIControl.h"

namespace Pelma
{
/// The place where a platform's video player shows a film. The desktop has no player: there a film is over
/// one update after it was started.
class UIMovieView : public UIControl
{
public:
    enum eScalingMode
    {
        SCALING_NONE = 0,
        SCALING_ASPECT_FIT = 1,
        SCALING_ASPECT_FILL = 2,
    };

    explicit UIMovieView(const Rect& rect = Rect());

    void OpenMovie(const FilePath& path, eScalingMode scalingMode);
    void Play();
    void Stop() { playing = false; }
    bool IsPlaying() const { return playing; }

    void Update(float timeElapsed) override;

protected:
    ~UIMovieView() override = default;

    RefPtr<UIControl> CreateBlank() const override;

private:
    bool opened = false;
    bool playing = false;
};
} // namespace Pelma
