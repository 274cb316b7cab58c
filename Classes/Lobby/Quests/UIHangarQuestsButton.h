#pragma once

#include "Engine/UI/Controls/UIButton.h"

class HangarContext;

/// The garage's way to the quests. Its "Indicator" counts the quest slots with news the player has not seen: new
/// quests and completions, never mere progress.
class UIHangarQuestsButton final : public Pelma::UIButton
{
public:
    /// The counter shows no more than this.
    static constexpr int MAX_SHOWN_COUNT = 9;

    explicit UIHangarQuestsButton(const Pelma::Rect& rect = {});

    /// Null detaches the button.
    void SetHangarContext(HangarContext* context);
    void UpdateBadge();

    void WillBecomeVisible() override;

private:
    ~UIHangarQuestsButton() override;

    void Unsubscribe();

    Pelma::RefPtr<HangarContext> context;
};
