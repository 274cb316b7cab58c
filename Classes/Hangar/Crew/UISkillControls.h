#pragma once

#include "Classes/Common/Items/Vehicles/Tank.h"
#include "Engine/UI/Controls/UIButton.h"

class ConfiguredSkill;

/// One cell of the skill grid: icon, level pips, a check mark at the top level, the training progress, the state and
/// the selection. The grid knows a pressed cell by its name, which is the skill's.
class UISkillControl final : public Pelma::UIButton
{
public:
    /// Frames of "Content/State".
    enum eState
    {
        STATE_LEARNED = 0,
        STATE_IN_TRAINING = 1,
        STATE_NOT_LEARNED = 2,
    };

    using UIButton::UIButton;

    /// The name and the icon, which stays hidden when it cannot be loaded.
    void SetStaticInfo(const ConfiguredSkill& skill);
    /// The level, the progress while it trains, and the state.
    void SetDynamicInfo(const ConfiguredSkill& skill);
    void SetLevel(int32_t level);
    void SetStateBg(const ConfiguredSkill& skill);
    void SetSelected(bool selected);
};

/// A skill on one line: icon with level, name, and as the flags say a progress bar with its percentage, the
/// experience figures and a status.
class UIShortSkillDescriptionControl final : public Pelma::UIControl
{
public:
    enum eFlags
    {
        SHOW_PROGRESS = 1 << 0,
        SHOW_XP = 1 << 1,
        SHOW_STATUS = 1 << 2,
    };

    using UIControl::UIControl;

    void SetDescription(const ConfiguredSkill& skill, int32_t flags);
    void SetSkillName(const std::string& key);
    /// The experience before and after a change, out of what the level takes.
    void SetSkillProgress(int32_t before, int32_t now, int32_t total);
    void ShowProgressBar(bool show);
    int32_t GetFlags() const { return flags; }

    void LoadFromYamlNodeCompleted() override;
    void UpdateLayout() override;

private:
    int32_t flags = 0;
};

/// The skills page's description of the selected skill: its summary over a scrolling column of effect, feature and
/// tip. A section without text is hidden.
class UISkillDescriptionControl final : public Pelma::UIControl
{
public:
    using UIControl::UIControl;

    void SetDescription(const ConfiguredSkill* skill);
    static void SetSkillDescription(Pelma::UIControl* section, const std::wstring& text);
    static void UpdateDescriptionLayout(Pelma::UIControl* section);

    void LoadFromYamlNodeCompleted() override;
    void UpdateLayout() override;
};

/// A panel under a skill's summary.
class UISkillPanelControl : public Pelma::UIControl
{
public:
    using UIControl::UIControl;

    void SetSkillDescription(const ConfiguredSkill& skill, int32_t flags);
    /// "Header/ShortSkillDescription"; a clone finds its own.
    UIShortSkillDescriptionControl* GetSummary() const;

    void LoadFromYamlNodeCompleted() override;
    void UpdateLayout() override;
};

/// Such a panel with a text under the summary.
class UISkillPanelWithText final : public UISkillPanelControl
{
public:
    using UISkillPanelControl::UISkillPanelControl;

    void SetText(const std::wstring& text);

    void LoadFromYamlNodeCompleted() override;
    void UpdateLayout() override;
};

/// The crew experience that a class has to hand out: a bar, the amount and the class.
class UIUndistributedXp final : public Pelma::UIControl
{
public:
    using UIControl::UIControl;

    /// The bar shows `now` and `after` out of `total`, so that the part between them is what a step takes.
    void SetDistributionProgress(Tank::eTankClass tankClass, int32_t now, int32_t after, int32_t total);
};
