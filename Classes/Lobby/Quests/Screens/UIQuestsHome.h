#pragma once

#include "Engine/UI/UIControl.h"

#include <vector>

class LobbyBasePackageLoader;
class QuestsSlotsManager;
class UIQuestSlot;
namespace QuestsStructs
{
struct Quest;
}
namespace Pelma
{
class DateTime;
}

class UIQuestsHomeDelegate
{
public:
    virtual void OnQuestSelected(int index) = 0;
    /// A change that `ChangeQuestsInSlots` played has been shown.
    virtual void OnChangeAnimationComplete() = 0;

protected:
    ~UIQuestsHomeDelegate() = default;
};

/// The quests screen's first page: the three slots' cards side by side and the time to the next daily refresh. It plays
/// the slots' changes when it is told to.
class UIQuestsHome final : public Pelma::UIControl
{
public:
    explicit UIQuestsHome(const Pelma::Rect& rect = {});

    /// Not owned.
    void SetDelegate(UIQuestsHomeDelegate* newDelegate) { delegate = newDelegate; }
    void SetPackageLoader(LobbyBasePackageLoader* loader);
    /// An index without a card is ignored.
    void SetQuest(int index, const QuestsStructs::Quest* quest);
    void SetQuestRefreshTime(const Pelma::DateTime& localTime);
    /// Action 1 new quests, 2 progress, 3 a new status, any other shown as it stands; the delegate hears of the end.
    void ChangeQuestsInSlots(const QuestsSlotsManager& slots, const std::vector<int>& indices, int action);

    void LoadFromYamlNodeCompleted() override;

private:
    ~UIQuestsHome() override;

    UIQuestSlot* Card(int index) const;
    void OnCardPressed(Pelma::BaseObject* caller, void* userData, void* callerData);
    void ReportCompletion(float afterSeconds);
    void PlayNewQuests(const QuestsSlotsManager& slots, const std::vector<int>& indices, float pace);
    void PlayNewStatus(const QuestsSlotsManager& slots, const std::vector<int>& indices, float pace);

    UIQuestsHomeDelegate* delegate = nullptr;
};
