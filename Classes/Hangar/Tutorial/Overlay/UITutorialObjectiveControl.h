#pragma once

#include "Classes/UICommon/UIFormatter/TextStyle.h"
#include "Engine/UI/UIControl.h"

namespace Pelma
{
class UIStaticText;
}

/// The garage's panel with the running lesson's objective and what it pays. It takes the width of the longer line.
class UITutorialObjectiveControl final : public Pelma::UIControl
{
public:
    UITutorialObjectiveControl();
    ~UITutorialObjectiveControl() override;

    void SetTitle(const std::wstring& text);
    /// `partType` is a currency of the garage's rich texts.
    void SetReward(int amount, const char* partType);
    /// No reward line, for a lesson that pays nothing.
    void ClearReward();

    Pelma::RefPtr<Pelma::UIControl> Clone() override;
    void LoadFromYamlNodeCompleted() override { LinkControls(); }

private:
    void LinkControls();
    void FitWidth();

    Pelma::RefPtr<Pelma::UIStaticText> title;
    Pelma::RefPtr<Pelma::UIControl> reward;
    TextStyle rewardStyle;
};
