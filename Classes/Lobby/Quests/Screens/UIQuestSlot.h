#pragma once

#include "Classes/NQ/Account/Quests/QuestsStructs.h"
#include "Engine/UI/Controls/UIButton.h"

class LobbyBasePackageLoader;

/// The card of one quest: its picture, name, reward, completion badge and progress. It keeps its own copy of the quest,
/// the empty quest until it is given one, and shows nothing of an empty quest.
class UIQuestSlot final : public Pelma::UIButton
{
public:
    static constexpr char PACKAGE[] = "~res:/UI/Screens/Lobby/Quests/QuestSlot.yaml";
    static constexpr int IMAGE_TYPE_FIRST = 1;
    static constexpr int IMAGE_TYPE_LAST = 17;

    explicit UIQuestSlot(const Pelma::Rect& rect = {});

    /// Not owned. Pictures and animations need it.
    void SetPackageLoader(LobbyBasePackageLoader* loader) { packages = loader; }

    /// Null keeps the quest that is shown and refreshes the card.
    void SetQuest(const QuestsStructs::Quest* newQuest);
    const QuestsStructs::Quest* GetQuest() const { return quest.Get(); }
    /// These two take only the progress, and only of the same quest.
    void UpdateStatus(const QuestsStructs::Quest* source);
    void UpdateProgress(const QuestsStructs::Quest* source);

    // Each waits `delay` seconds and then takes `duration`.
    void StateAppearAnimation(float delay, float duration);
    void StateDisappearAnimation(float delay, float duration);
    void CardTitleDisappearAnimation(float delay, float duration);
    void CardTitleAppearAnimation(float delay, float duration);
    void CardContentDisappearAnimation(float delay, float duration);
    void CardContentAppearAnimation(float delay, float duration);
    /// The reward grows large over the card, which dims; played out, it shrinks away and the card comes back.
    void PlayRewardAnimation(float delay, float duration, bool playOut);

    void CopyDataFrom(Pelma::UIControl* source) override;
    void LoadFromYamlNodeCompleted() override;

private:
    ~UIQuestSlot() override;

    void RefreshAll();
    void RefreshImage();
    void RefreshTitle();
    void RefreshReward();
    void RefreshStatus();
    void RefreshProgress();
    /// Fills a block with "Image" and "Text"; `large` takes the "2x" pictures.
    void SetBonusData(Pelma::UIControl* block, bool large);
    bool CopyProgressOf(const QuestsStructs::Quest* source);

    Pelma::RefPtr<QuestsStructs::Quest> quest = Pelma::MakeRef<QuestsStructs::Quest>();
    LobbyBasePackageLoader* packages = nullptr;
};
