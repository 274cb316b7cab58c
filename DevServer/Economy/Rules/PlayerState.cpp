/*
 * Stores a player's state as bytes and reads it back, keeps the tutorial's lessons as bits of one
 * integer, and starts each new game day. The JSON macros name the fields that `Encode` and
 * `Decode` carry, so a field left out of its macro is lost on the way. `TurnDay` compares day
 * numbers from `DayAt` and, on a change, also has `Quests::Renew` replace the finished quests.
 */
#include "DevServer/Economy/Rules/PlayerState.h"
#include "DevServer/Economy/Rules/Quests.h"

#include "DevServer/Economy/Rules/Refusal.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include <chrono>
#include <limits>

namespace DevServer
{
// A field that a stored state lacks keeps its default, so fields can be added without a migration.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(StatisticsRecord, values, entries)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(VehicleRecord, figures, changedAt)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(PremiumOffer, vehicle, credits, xp)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(GarageTutorial, lessons, status)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(CrewSkills, unspentXP, activeSkill, levels)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(OwnedVehicle, descriptor, damage, settings, lock, shells, shellLayouts,
                                                equipment, equipmentLayout)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(PlayerState, revision, credits, gold, freeXP, slots, premiumUntil,
                                                pushMask, day, salesLeft, premiumOffers, vehicles, lastInventoryId,
                                                vehicleXP, unlocks, dailyBonusUsed, mastery, skills, questSlots,
                                                questProgress, questsSkipped, record, vehicleRecords, battleResults,
                                                unconfirmedMessages, lastMessageId, clientOptions, tutorial)

void GarageTutorial::Complete(std::int64_t lesson)
{
    // The set has 64 bits, so lessons run from 0 to 63; a shift by more would be undefined. Lesson
    // 17 closes only a tutorial in progress, so a cancelled one stays cancelled.
    Require(lesson >= 0 && lesson < std::numeric_limits<std::uint64_t>::digits, "WRONG_ARGS");
    lessons |= std::uint64_t{1} << lesson;
    if (lesson == kLastLesson && status == kInProgress)
    {
        status = kCompleted;
    }
}

void GarageTutorial::CompleteBattleLesson()
{
    // `DueLesson` gives -1 once the tutorial is over, which is no battle lesson, so later battles
    // change nothing.
    if (const std::int64_t due = DueLesson(); IsBattleLesson(due))
    {
        Complete(due);
    }
}

bool GarageTutorial::IsBattleLesson(std::int64_t lesson)
{
    constexpr std::int64_t kBattleLessons[] = {2, 6, 10, 13};
    return std::ranges::find(kBattleLessons, lesson) != std::end(kBattleLessons);
}

std::int64_t GarageTutorial::DueLesson() const
{
    if (status != kInProgress)
    {
        return -1;
    }
    // Finds the lowest clear bit: with lessons 0, 1 and 3 taken, lesson 2 is due.
    std::int64_t due = 0;
    while (due <= kLastLesson && IsCompleted(due))
    {
        ++due;
    }
    return due <= kLastLesson ? due : -1;
}

bool GarageTutorial::IsCompleted(std::int64_t lesson) const
{
    return lesson >= 0 && lesson < std::numeric_limits<std::uint64_t>::digits && ((lessons >> lesson) & 1) != 0;
}

void GarageTutorial::Cancel()
{
    if (status == kInProgress)
    {
        status = kCancelled;
    }
}

std::int64_t PlayerState::DayAt(std::int64_t time)
{
    using namespace std::chrono;
    // Times before 04:00 UTC belong to the day before: 100799 gives day 0 and 100800 gives day 1.
    return floor<days>(seconds(time) - hours(kDailyResetHour)).count();
}

void PlayerState::TurnDay(std::int64_t time)
{
    // `exchange` stores the new day and returns the old one, so a second call on the same day does
    // nothing.
    if (std::exchange(day, DayAt(time)) != DayAt(time))
    {
        dailyBonusUsed.clear();
        salesLeft = kSalesPerDay;
        questsSkipped = 0;
        Quests::Renew(*this);
    }
}

// As CBOR, since descriptors and pickles are bytes that JSON text cannot hold.
std::string PlayerState::Encode() const
{
    std::string bytes;
    nlohmann::json::to_cbor(*this, bytes);
    return bytes;
}

PlayerState PlayerState::Decode(const std::string& bytes)
{
    // Throws a JSON exception when the bytes are not valid CBOR.
    return nlohmann::json::from_cbor(bytes);
}
std::vector<std::uint32_t>& CutOf(PlayerState& state, ItemKey vehicle)
{
    auto& cut = state.record.entries["a7x7Cut"];
    const auto key = static_cast<std::uint32_t>(vehicle);
    // The check for an empty line must come before `line[0]`. A new line starts with the vehicle's
    // key and four zeros.
    const auto found = std::ranges::find_if(cut, [key](const auto& line) { return !line.empty() && line[0] == key; });
    return found != cut.end() ? *found : cut.emplace_back(std::vector<std::uint32_t>{key, 0, 0, 0, 0});
}
} // namespace DevServer
