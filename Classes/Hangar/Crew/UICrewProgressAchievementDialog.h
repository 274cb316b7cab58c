#pragma once

#include "Engine/Core/Base/Message.h"
#include "Engine/UI/UIControl.h"

class ConfiguredSkill;

/// Congratulates on a crew's progress over the garage. Select-skill leads from the garage to the crew screen; the
/// recommended skill keeps the one in training, and leads from the crew screen to the garage. Either button takes the
/// dialog away and then sends its close message. The buttons are named as the dialog appears, for what each does on the
/// screen under it.
class UICrewProgressAchievementDialog : public Pelma::UIControl
{
public:
    using UIControl::UIControl;

    virtual void SetLabelTop(const std::wstring& text);
    virtual void SetTip(const std::wstring& text);
    virtual void SetLabelBottom(const std::wstring& text);
    /// The skill is shown bare, with its effect under it.
    virtual void SetRecommendedSkill(const ConfiguredSkill& skill);
    /// Sent with the dialog as its caller, once it is off its parent.
    virtual void SetCloseMessage(const Pelma::Message& message);
    virtual void SetupButtonCallbacks();

    void LoadFromYamlNodeCompleted() override;
    void WillAppear() override;
    void CopyDataFrom(Pelma::UIControl* source) override;

private:
    void OnSelectSkill(Pelma::BaseObject* caller, void* userData, void* callerData);
    void OnRecommendedSkill(Pelma::BaseObject* caller, void* userData, void* callerData);
    void Close();

    Pelma::Message closeMessage;
};

/// The same with the skill just trained.
class UISkillTrainedDialog final : public UICrewProgressAchievementDialog
{
public:
    using UICrewProgressAchievementDialog::UICrewProgressAchievementDialog;

    void SetTrainedSkill(const ConfiguredSkill& skill);
};
