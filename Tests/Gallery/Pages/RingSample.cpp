/*
 * Tints one sprite in two colors for the rest and the filled part of a circular indicator. The
 * ring is a plain member and not a child control, so Draw has to pass the geometry on to it.
 */
#include "Classes/UICommon/Indicators/UICircleProgress.h"
#include "Engine/Core/Base/ObjectRegistrator.h"
#include "Engine/Core/Math/MathConstants.h"
#include "Engine/UI/Layout/UIYamlLoader.h"

using namespace Pelma;

/// A ring of 64 units, filled clockwise to five eighths.
class RingSample final : public UIControl
{
public:
    RingSample()
    {
        const FilePath sprite = "~res:/Gfx/UI/Theme/Ring";
        ring->restBackground->SetSprite(sprite);
        ring->restBackground->SetColor(UIYamlLoader::GetThemeColor("line"));
        ring->progressBackground->SetSprite(sprite);
        ring->progressBackground->SetColor(UIYamlLoader::GetThemeColor("amber"));
        ring->SetProgress(0.625f);
    }

    void Draw(const UIGeometricData& geometry) override { ring->Draw(geometry); }

private:
    // The sweep of -kTwoPi is one full turn, of which a progress of 0.625 fills 225 degrees.
    RefPtr<UICircleProgress> ring = MakeRef<UICircleProgress>(8, Vector2(32, 32), 32.0f, 0.0f, -kTwoPi);
};

PELMA_REGISTER_CLASS(RingSample);
