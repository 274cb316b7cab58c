#pragma once

#include "Classes/NQ/Account/Quests/QuestsStructs.h"
#include "Classes/UICommon/Buttons/UICheckBoxDelegate.h"
#include "Engine/UI/UIControl.h"

#include <string>

class UITable;

class UIQuestDescriptionDelegate
{
public:
    /// True narrows the vehicle table to the vehicles in the hangar.
    virtual void OnTableFilterChanged(bool onlyInHangar) = 0;

protected:
    ~UIQuestDescriptionDelegate() = default;
};

/// A quest's page: its reward line, and a scrolled column of its progress, its description and the table of the
/// vehicles that it accepts under a box that narrows the table to the owned ones.
class UIQuestDescription final : public Pelma::UIControl, private UICheckBoxDelegate
{
public:
    explicit UIQuestDescription(const Pelma::Rect& rect = {});

    /// Not owned.
    void SetDelegate(UIQuestDescriptionDelegate* newDelegate) { delegate = newDelegate; }
    UITable* GetVoduvTable() const;

    /// A target of 0 or less hides the progress.
    void SetQuestProgress(int32_t current, int32_t target);
    void SetQuestReward(QuestsStructs::eRewardType type, const QuestsStructs::QuestBonus& bonus);
    void SetQuestDescription(const std::wstring& text);
    void SetMatchVoduvCount(int inHangar, int total);
    /// Stacks the visible parts of the column one under another.
    void RefreshScroll();

    bool IsFilterInHangar() const;
    /// Tells the delegate, when there is one.
    void FilterInHangar(bool onlyInHangar);

    void LoadFromYamlNodeCompleted() override;

private:
    ~UIQuestDescription() override;

    void ValueChanged(UICheckBox* box, bool checked) override;
    UICheckBox* Box() const;

    UIQuestDescriptionDelegate* delegate = nullptr;
};
