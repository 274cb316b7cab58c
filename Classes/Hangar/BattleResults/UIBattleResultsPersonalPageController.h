#pragma once

#include "Classes/Hangar/BattleResults/UIBattleResultsHelpers.h"
#include "Classes/Hangar/BattleResults/UIBattleResultsPageController.h"

#include "Classes/Facebook/FacebookResultCode.h"

#include <array>
#include <memory>
#include <string>

class ExcellentBattleController;
class HangarContext;
class UIAnimatedNumber;
class UIScrollableMedalContainer;

namespace Pelma
{
class BaseObject;
}

namespace BattleResultsStructs
{
struct FullResultData;
}

/// The player's own outcome: the banner, the vehicle, the account type of the battle and the credits and experience as
/// a basic and as a premium account would have been paid.
class UIBattleResultsPersonalPageController final : public UIBattleResultsPageController
{
public:
    UIBattleResultsPersonalPageController(HangarContext* hangarContext, BattleResultsScreen* screen,
                                          Pelma::UIControl* control, bool isNewResult);
    ~UIBattleResultsPersonalPageController() override;

    void Init() override;
    void Deinit() override;
    void WillBecomeVisible() override;
    void WillBecomeInvisible() override;
    void Refresh() override;

    ExcellentBattleController* GetExcellentBattleController() const { return excellentBattleController.Get(); }

    /// Whether the battle advanced or completed a quest that occupies a quest slot.
    bool CanShowSlotQuestsBag() const;

    /// The layout of the banner for an outcome, and the keys of its two texts.
    static std::string BannerName(BattleResult::Enum result);
    static std::string ResultKey(BattleResult::Enum result);
    static std::string ReasonKey(BattleResult::Enum result, uint32_t finishReason);
    /// The text beside the experience for a daily factor in tenths; empty for the usual one.
    static Pelma::WideString XpFactorText(int32_t dailyXPFactor10);

private:
    void InitBanner();
    void InitMedals();
    void InitExpAndCredits();
    void StartMedalAnimations();
    void StopMedalAnimations();
    void ShowSlotQuestsAnimation();

    void OnShareButtonPressed(Pelma::BaseObject* sender, void* userData, void* callerData);
    void FacebookPostCallback(FacebookResultCode code);
    void FacebookAutobindingCallback(bool bound);
    void OnBuyPremiumPressed(Pelma::BaseObject* sender, void* userData, void* callerData);
    /// The caller data is the medal's record database index.
    void OnShowFullMedalInfo(Pelma::BaseObject* sender, void* userData, void* callerData);
    void OnShowQuests(Pelma::BaseObject* sender, void* userData, void* callerData);

    /// Experience, then credits, without premium, then the same with premium.
    std::array<UIAnimatedNumber*, 4> Numbers() const;

    UIAnimatedNumber* creditsWithoutPremium = nullptr;
    UIAnimatedNumber* creditsWithPremium = nullptr;
    UIAnimatedNumber* experienceWithoutPremium = nullptr;
    UIAnimatedNumber* experienceWithPremium = nullptr;
    Pelma::UIControl* creditsCurrencyWithoutPremium = nullptr;
    Pelma::UIControl* creditsCurrencyWithPremium = nullptr;
    Pelma::UIControl* experienceCurrencyWithoutPremium = nullptr;
    Pelma::UIControl* experienceCurrencyWithPremium = nullptr;
    Pelma::UIControl* textLabelWithoutPremium = nullptr;
    Pelma::UIControl* textLabelWithPremium = nullptr;
    UIScrollableMedalContainer* medals = nullptr;
    float bannerLayoutHeight = -1.0f;
    bool isNewResult = false;
    bool animationsStarted = false;
    Pelma::RefPtr<Pelma::UIControl> shareButton;
    Pelma::RefPtr<ExcellentBattleController> excellentBattleController;
    Pelma::RefPtr<HangarContext> hangarContext;
    /// Answers of outside services check it: the page goes when the screen unloads.
    std::shared_ptr<int> lifetime = std::make_shared<int>(0);
};
