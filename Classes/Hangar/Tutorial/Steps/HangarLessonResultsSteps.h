#pragma once

#include "Classes/Hangar/Tutorial/Steps/HangarLessonStep.h"
#include "Classes/NQ/Account/BattleResults/BattleResultsCacheCallbackDelegate.h"
#include "Engine/UI/Screens/ScreenSwitchListener.h"

namespace BattleResultsStructs
{
struct FullResultData;
}

/// Shows a battle's results as an account without premium would have had them: those on screen, or else the latest
/// that the device keeps, for which it switches to the results screen and ends with that switch.
class TryToShowAnyBattleResultsFakedStep final : public HangarLessonStep,
                                                 public BattleResultsCacheCallbackDelegate,
                                                 public Pelma::ScreenSwitchListener
{
public:
    /// Credits and experience of a premium battle are this much of those without.
    static constexpr float kPremiumFactor = 1.5f;

    using HangarLessonStep::HangarLessonStep;
    ~TryToShowAnyBattleResultsFakedStep() override;

    void Start() override;
    void OnBattleResultsReceived(AccountResults::Enum status, BattleResultsStructs::FullResultData* record) override;
    void OnScreenDidSwitch(Pelma::UIScreen* screen) override;

    /// A copy of every part of the record.
    static Pelma::RefPtr<BattleResultsStructs::FullResultData> Copy(const BattleResultsStructs::FullResultData& data);
    /// The copy with its credits and experience as they would have been without premium.
    static Pelma::RefPtr<BattleResultsStructs::FullResultData> Reduced(
        const BattleResultsStructs::FullResultData& data);

private:
    void StopListening();

    bool isWaitingForCache = false;
    bool isWaitingForSwitch = false;
};

/// Lays over the results the offer that compares them with and without premium; its "get" shows them with.
class ShowFakeExcellentBattleScreenStep final : public HangarLessonStep
{
public:
    using HangarLessonStep::HangarLessonStep;
    void Start() override;

    /// The record as a premium account would have had it, from one as a standard account had it.
    static Pelma::RefPtr<BattleResultsStructs::FullResultData> WithPremium(
        const BattleResultsStructs::FullResultData& data);

private:
    void OnGetButtonPressed();
};
