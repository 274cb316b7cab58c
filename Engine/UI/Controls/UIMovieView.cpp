/*
 * Keeps only the play state of a film: OpenMovie notes whether the file exists, Play takes effect
 * only if it does, and the next Update ends playing.
 */
#include "Engine/UI/Controls/UIMovieView.h"

#include "Engine/Core/Base/ObjectRegistrator.h"

namespace Pelma
{
PELMA_REGISTER_CLASS(UIMovieView);

UIMovieView::UIMovieView(const Rect& rect)
    : UIControl(rect)
{
    UIControl::SetInputEnabled(false);
}

void UIMovieView::OpenMovie(const FilePath& path, eScalingMode /*scalingMode*/)
{
    opened = path.Exists();
    playing = false;
}

void UIMovieView::Play()
{
    playing = opened;
}

void UIMovieView::Update(float /*timeElapsed*/)
{
    playing = false;
}

RefPtr<UIControl> UIMovieView::CreateBlank() const
{
    return MakeRef<UIMovieView>();
}
} // namespace Pelma
