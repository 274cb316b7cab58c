#pragma once

#include "Engine/Core/Base/BaseObject.h"
#include "Libs/pickle/Val.h"

class QuestCondition;

/// Quests as the server describes them. Each keeps the value that it was read from, so that it can be stored again.
namespace QuestsStructs
{
/// The id of the empty quest.
inline constexpr char NO_QUEST[] = "None";

enum eQuestStatus
{
    QUEST_IN_PROGRESS = 0,
    QUEST_COMPLETED = 1,
};

enum eRewardType : int32_t
{
    REWARD_NONE,
    REWARD_CREDITS,
    REWARD_GOLD,
    REWARD_XP,
    REWARD_FREE_XP,
    REWARD_CREW_XP,
    REWARD_PREMIUM,
};

struct QuestBonus
{
    /// Stands for a part that the reward does not have.
    static constexpr int32_t ABSENT = -1;

    static void ParseData(const OC::Val& value, QuestBonus& bonus);

    int32_t credits = ABSENT;
    int32_t gold = ABSENT;
    int32_t xp = ABSENT;
    int32_t freeXP = ABSENT;
    int32_t tankmenXP = ABSENT;
    int32_t slots = ABSENT;
    int32_t premium = ABSENT; ///< days
};

struct QuestConditions
{
    /// None leaves them as they are.
    static void ParseData(const OC::Val& value, QuestConditions& conditions);

    /// May be null.
    const QuestCondition* GetQuestCondition() const { return root.Get(); }

    Pelma::RefPtr<QuestCondition> root;
};

struct QuestProgress
{
    /// Counters that the value does not mention stay.
    static void ParseData(const OC::Val& value, QuestProgress& progress);

    int32_t GetProgressValue(const std::string& counter) const;
    /// How often the reward has been granted.
    int32_t GetBonusCount() const { return GetProgressValue("bonusCount"); }
    bool operator==(const QuestProgress& other) const { return counters == other.counters; }

    std::map<std::string, int32_t> counters;
    OC::Val raw;
};

struct QuestDescr
{
    /// Anything but a dictionary gives the empty description.
    static void ParseData(const OC::Val& value, QuestDescr& descr);

    eQuestStatus GetQuestStatus(const QuestProgress& progress) const;
    /// Those of the first condition that counts something; 0 of 0 without one.
    void GetProgressValues(const QuestProgress& progress, int32_t& current, int32_t& required) const;

    std::string id = NO_QUEST;
    std::wstring name;
    std::wstring description;
    int32_t imageType = 0;
    QuestBonus bonus;
    QuestConditions conditions;
    OC::Val raw;
};

struct RawQuest
{
    std::string id;
    QuestProgress progress;
};

/// A description with the player's progress: what the screens hold.
struct Quest final : Pelma::BaseObject, QuestDescr
{
    Quest() = default;
    Quest(const QuestDescr& descr, QuestProgress progress);

    bool IsNone() const { return id == NO_QUEST; }
    eQuestStatus GetStatus() const { return GetQuestStatus(progress); }
    void GetProgressValues(int32_t& current, int32_t& required) const;
    /// The first part that the reward has, in the order of the enumeration.
    eRewardType GetRewardType() const;

    QuestProgress progress;
};
} // namespace QuestsStructs
