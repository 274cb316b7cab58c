/*
 * Draws a signal indicator by placing one shared sprite background five times and switching its
 * frame between lit and unlit.
 */
#include "Classes/PreLogin/Dlc/UINetworkSignalStrength.h"

#include "Engine/Core/Base/ObjectRegistrator.h"

using namespace Pelma;

PELMA_REGISTER_CLASS(UINetworkSignalStrength);

namespace
{
constexpr int kUnlitFrame = 0;
constexpr int kLitFrame = 1;
} // namespace

UINetworkSignalStrength::UINetworkSignalStrength()
    : segment(MakeRef<UIControlBackground>())
{
    segment->SetSprite(FilePath("~res:/Gfx/UI/DlcScreen/indicatorsignal"), kUnlitFrame);
}

void UINetworkSignalStrength::Draw(const UIGeometricData& geometry)
{
    UIControl::Draw(geometry);
    const float width = geometry.size.x * geometry.scale.x;
    for (int i = 0; i < kSegments; ++i)
    {
        UIGeometricData place = geometry;
        // The five offsets are -0.5, -0.25, 0, 0.25 and 0.5 of the scaled width, so the outer
        // segments are centred on the control's edges.
        place.position.x += width * (float(i) / (kSegments - 1) - 0.5f);
        segment->SetFrame(i < bars ? kLitFrame : kUnlitFrame);
        segment->Draw(place);
    }
}
