#pragma once

#include "Engine/Core/Math/Color.h"
#include "Engine/UI/UIControl.h"

class ConfiguredSkill;
class UINumericSpinner;

class UCrewXpExchangeControlDelegate
{
public:
    virtual ~UCrewXpExchangeControlDelegate() = default;

    virtual void ConvertButtonPressed() = 0;
};

/// Free experience to spend and crew experience to get, the balances after, and the skill that the experience goes to.
class UICrewXpExchangeControl final : public Pelma::UIControl
{
public:
    using UIControl::UIControl;

    void SetDelegate(UCrewXpExchangeControlDelegate* newDelegate) { delegate = newDelegate; }
    UINumericSpinner* GetFreeXpSpinner() const;
    UINumericSpinner* GetCrewXpSpinner() const;
    void SetFreeXpToCrewXpExchangeRate(float rate);
    void ReverseExchangeContainerForArabic();
    /// What is left of the free experience, red and shown as 0 when it would not suffice.
    void SetFinalBalanceValue(int32_t freeAfter, int32_t crew);
    void SetSkillDescription(const ConfiguredSkill& skill);
    /// The skill's progress with so much more crew experience.
    void SetSkillProgress(const ConfiguredSkill& skill, int32_t crew);

    void LoadFromYamlNodeCompleted() override;

private:
    void OnConvert();

    UCrewXpExchangeControlDelegate* delegate = nullptr;
    Pelma::Color normalColor = Pelma::Color::White;
};
