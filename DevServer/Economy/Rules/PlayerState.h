#pragma once

#include "DevServer/Records/StatisticsRecord.h"

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace DevServer
{
/// The value of an `ItemCompactDescr`; 0 is no item.
using ItemKey = std::int32_t;
using InventoryId = std::int32_t;
/// Shells with their counts, in the order in which they are loaded. In a layout, a shell's key is negated when its
/// price in gold is to be paid in credits.
using Ammunition = std::vector<std::pair<ItemKey, std::int32_t>>;

struct OwnedVehicle
{
    static constexpr std::size_t kEquipmentSlots = 3;
    using Equipment = std::array<ItemKey, kEquipmentSlots>;

    enum Setting : std::int32_t
    {
        kAutoRepair = 2,
        kAutoLoad = 4,
        kAutoEquip = 8,
    };

    std::string descriptor;  ///< the bytes of a `VehicleCompactDescr`
    std::int32_t damage = 0; ///< points of health
    std::int32_t settings = 0;
    std::int32_t lock = 0;
    Ammunition shells;
    std::map<std::pair<ItemKey, ItemKey>, Ammunition> shellLayouts; ///< by turret and gun
    Equipment equipment{};
    Equipment equipmentLayout{};
};

/// The skills of the crews of one vehicle class.
struct CrewSkills
{
    std::int32_t unspentXP = 0;
    std::int32_t activeSkill = 0;
    std::array<std::int32_t, 5> levels{};
};

struct VehicleRecord
{
    StatisticsRecord figures;
    std::int32_t changedAt = 0; ///< Unix time
};

/// What a battle would have earned on top with a premium account, which may still be bought for it.
struct PremiumOffer
{
    ItemKey vehicle = 0;
    std::int32_t credits = 0;
    std::int32_t xp = 0;
};

/// The training battle, the garage's lessons after it and the hints. A state of before the lessons, and a sample
/// account, has taken them all; an account that registers begins with `NotBegun`.
struct GarageTutorial
{
    static constexpr std::int32_t kLastLesson = 17; ///< the hints come after it
    static constexpr std::int32_t kLessonsAndHints = 30;
    /// The training battle, which the client marks with the nation that the player chose for it.
    static constexpr std::int32_t kBattleTutorial = 0;
    /// Not a lesson: the mark that a guest has given the account a login and a password.
    static constexpr std::int32_t kAccountCompleted = 63;
    /// Paid once, with that mark.
    static constexpr std::int32_t kAccountCompletionGold = 250;

    enum Status : std::int32_t
    {
        kInProgress = 0,
        kCancelled = 1,
        kCompleted = 2,
    };

    /// In progress, with nothing taken: the training battle is due.
    static GarageTutorial NotBegun() { return {.lessons = 0, .status = kInProgress}; }

    void Complete(std::int64_t lesson);
    /// After a battle: a lesson that has the player fight one is taken by fighting it, without a word from the client.
    void CompleteBattleLesson();
    /// The lowest lesson not completed yet while the tutorial is in progress; -1 otherwise.
    std::int64_t DueLesson() const;
    /// Whether the lesson is taken by fighting a battle.
    static bool IsBattleLesson(std::int64_t lesson);
    void Cancel();
    bool IsCompleted(std::int64_t lesson) const;

    std::uint64_t lessons = (std::uint64_t{1} << kLessonsAndHints) - 1; ///< a bit for each that is completed
    Status status = kCompleted;
};

/// All that the server knows of one player. Item sets hold what the player has earned, not what everybody has.
struct PlayerState
{
    static constexpr std::int32_t kDailyResetHour = 4; ///< UTC
    static constexpr std::int32_t kSalesPerDay = 5;

    /// The number of the game's day at that Unix time.
    static std::int64_t DayAt(std::int64_t time);
    /// When a new day has begun, brings back the bonuses, the sales and the skipping of a quest.
    void TurnDay(std::int64_t time);

    std::string Encode() const;
    static PlayerState Decode(const std::string& bytes);

    std::int32_t revision = 0; ///< grows with every change that the client is told of
    std::int32_t credits = 0;
    std::int32_t gold = 0;
    std::int32_t freeXP = 0;
    std::int32_t slots = 0;
    std::int64_t premiumUntil = 0; ///< Unix time
    std::int32_t pushMask = 0;
    std::int64_t day = 0;
    std::int32_t salesLeft = kSalesPerDay;
    std::map<std::uint64_t, PremiumOffer> premiumOffers; ///< by arena

    std::map<InventoryId, OwnedVehicle> vehicles;
    InventoryId lastInventoryId = 0;
    std::map<ItemKey, std::int32_t> vehicleXP;
    std::set<ItemKey> unlocks;
    std::set<ItemKey> dailyBonusUsed;
    std::map<ItemKey, std::int32_t> mastery;   ///< per cent, by vehicle
    std::map<std::int32_t, CrewSkills> skills; ///< by vehicle class

    GarageTutorial tutorial;

    std::array<std::string, 3> questSlots;
    std::map<std::string, std::map<std::string, std::int32_t>> questProgress;
    std::int32_t questsSkipped = 0;

    StatisticsRecord record;
    std::map<ItemKey, VehicleRecord> vehicleRecords;

    // Results and messages are kept as the pickles that are sent.
    std::map<std::uint64_t, std::string> battleResults;
    std::map<std::int64_t, std::string> unconfirmedMessages;
    std::int64_t lastMessageId = 0;
    std::map<std::string, std::map<std::string, std::string>> clientOptions;
};

/// The vehicle's line of the account's record, {vehicle, battles, wins, mark of mastery, experience}; made if missing.
std::vector<std::uint32_t>& CutOf(PlayerState& state, ItemKey vehicle);
} // namespace DevServer
