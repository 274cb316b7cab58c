#pragma once

#include "Classes/Hangar/BattleResults/UIBattleResultsHelpers.h"
#include "Engine/Core/Base/Message.h"
#include "Engine/UI/UIControl.h"

#include <vector>

class AchievementDescr;

/// The medals of one battle as a row that scrolls over a banner in the outcome's colour, with an optional quests
/// button. Medals fade out as they scroll past the edges. Its parts come from the owner's layout: "Medals", a scroll
/// view whose content holds the box "Holder"; "QuestsButton"; "MedalsBg" with "LeftImagePart" and "RightImagePart";
/// and "AnimationLayer" over the medals.
class UIScrollableMedalContainer final : public Pelma::UIControl
{
public:
    UIScrollableMedalContainer();
    ~UIScrollableMedalContainer() override;

    /// Refills the strip and hides the quests button. `values` may be null.
    void InitContent(BattleResult::Enum result, const std::vector<BattleResultsStructs::AchievementData>& medals,
                     const AchievementDescr* values);
    void ShowQuestsBag(bool show);

    /// The medals in view pop in one after the other, the others fade in after them; nothing is touchable meanwhile.
    void StartAnimation();
    /// Ends the entrance at once.
    void StopAnimation();
    void FinishAnimation();

    void Update(float timeElapsed) override;

    /// Whether the strip holds no medal.
    bool noMedals = true;
    /// Sent with the medal's record database index as caller data.
    Pelma::Message onMedalPressed;
    Pelma::Message onQuestsPressed;

private:
    void OnMedalPressed(Pelma::BaseObject* sender, void* dbIndex, void* callerData);
    void OnQuestsPressed(Pelma::BaseObject* sender, void* userData, void* callerData);
    void OnMedalAnimationEnded(Pelma::BaseObject* sender, void* userData, void* callerData);

    float lastScrollPosition = -100500.0f;
};

Pelma::RefPtr<UIScrollableMedalContainer> CreateUIScrollableMedalContainer();
