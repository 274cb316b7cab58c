#pragma once

#include "Classes/Common/Items/Vehicles/Tank.h"
#include "Engine/Core/Base/Message.h"
#include "Engine/UI/UIControl.h"

#include <string>

class ConfiguredSkill;

class UIXpDistributionControlDelegate
{
public:
    virtual ~UIXpDistributionControlDelegate() = default;

    virtual void OnDistributeXp() = 0;
};

/// Hands a class's crew experience to one skill: what the class has left, and how far the skill gets with it.
class UIXpDistributionControl final : public Pelma::UIControl
{
public:
    using UIControl::UIControl;

    void SetDelegate(UIXpDistributionControlDelegate* newDelegate) { delegate = newDelegate; }
    void SetDistributionProgress(Tank::eTankClass tankClass, int32_t remaining, int32_t after, int32_t total);
    /// Null hides the skill.
    void SetSkill(const ConfiguredSkill* skill, int32_t remaining);

    void LoadFromYamlNodeCompleted() override;

private:
    void OnDistribute();

    UIXpDistributionControlDelegate* delegate = nullptr;
};

/// A dialog of the distribution: its text, an amount of crew experience, and OK and back, each with its message.
class UIXpDistributionDialog final : public Pelma::UIControl
{
public:
    using UIControl::UIControl;

    void SetOkMessage(const Pelma::Message& message) { okMessage = message; }
    void SetBackMessage(const Pelma::Message& message) { backMessage = message; }
    void SetDescription(const std::wstring& text);
    /// A negative total shows the amount alone.
    void SetCrewXp(int32_t xp, int32_t total);

    void LoadFromYamlNodeCompleted() override;

private:
    void OnOk();
    void OnBack();

    Pelma::Message okMessage;
    Pelma::Message backMessage;
};
