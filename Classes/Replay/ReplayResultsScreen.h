#pragma once

#include "Engine/Core/Base/RefPtr.h"
#include "Engine/UI/Screens/UIScreen.h"

#include <vector>

class FpsHistogram;
class ReplayChartControl;

namespace Pelma
{
class UIStaticText;
}

/// After a replay: the frame rate that the playback kept, as a timeline against the reference run, a histogram and
/// the figures. Its close button leads back to the login screen.
class ReplayResultsScreen final : public Pelma::UIScreen
{
public:
    static constexpr char LAYOUT[] = "ReplayResultsScreen.yaml";

    ReplayResultsScreen();

    void LoadResources() override;
    void UnloadResources() override;
    void WillAppear() override;

    /// The ceiling of the fragment series: the larger of both maxima, rounded up to a hundred; 0 for none.
    static float FragCeiling(const std::vector<float>& current, const std::vector<float>& reference);

protected:
    ~ReplayResultsScreen() override;

private:
    void OnClose();

    Pelma::RefPtr<ReplayChartControl> chart;
    Pelma::RefPtr<FpsHistogram> histogram;
    Pelma::RefPtr<Pelma::UIStaticText> statsText;
};
