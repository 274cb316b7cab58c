#include "Classes/UICommon/Wait/UICrossFadeTransition.h"

void UICrossFadeTransition::Draw(const Pelma::UIGeometricData&)
{
    DrawScreenImage(GetPreviousScreenImage(), {1, 1, 1, 1 - GetProgress()});
    DrawScreenImage(GetNextScreenImage(), {1, 1, 1, GetProgress()});
}
