#include "Classes/UICommon/Wait/UICrossFadeTransition.h"

void UICrossFadeTransition::Draw(const Pelma::UIGeometricData&)
{
    // Blending the new picture in is what fades the old one out. Fading that as well would darken the middle.
    DrawScreenImage(GetPreviousScreenImage());
    DrawScreenImage(GetNextScreenImage(), {1, 1, 1, GetProgress()});
}
