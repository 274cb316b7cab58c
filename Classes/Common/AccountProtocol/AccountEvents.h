#pragma once

/// The entries of the account's "eventsData". Each holds a compressed pickle of a collection; others are ignored.
namespace AccountEvents
{
constexpr int EVENTS_SLOT_QUESTS = 5;    ///< quest descriptions
constexpr int EVENTS_NOTIFICATIONS = 11; ///< notification items: type, data and text
} // namespace AccountEvents
