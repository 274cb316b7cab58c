#pragma once

#include "Engine/UI/UIControl.h"

/// Shows the current region, with a button that opens the list of regions. It is as wide as its texts need.
class UIRegionSelector final : public Pelma::UIControl
{
public:
    void WillAppear() override;
    void DidDisappear() override;
    void CopyDataFrom(Pelma::UIControl* source) override;
    void LoadFromYamlNodeCompleted() override { Init(); }

private:
    void Init();
    void RefreshRegion();
    void OnRegionChanged() { RefreshRegion(); }

    bool mirrored = false;
};
