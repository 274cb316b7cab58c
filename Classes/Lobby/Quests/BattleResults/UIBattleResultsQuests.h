#pragma once

#include "Engine/UI/UIControl.h"

/// Over the personal page of the results: the slot quests that the battle completed show their reward, then fly one
/// after another into the page's quests button, while a bag over the button opens to take them. A tap ends it.
class UIBattleResultsQuests final : public Pelma::UIControl
{
public:
    explicit UIBattleResultsQuests(const Pelma::Rect& rect = {});

    /// The cards are the children of "QuestsContainer/Quests". The target is hidden until the end.
    void StartAnim(Pelma::UIControl* target);

    /// When everything is over, counted from `StartAnim`, for so many cards of which so many are completed.
    static float EndTime(int cards, int completed);

protected:
    ~UIBattleResultsQuests() override;

private:
    void OnPressed();
    void OnAnimFinished();
    void OnRewardLandSound();
    void OnFlyStartSound();

    Pelma::RefPtr<Pelma::UIControl> target;
};
