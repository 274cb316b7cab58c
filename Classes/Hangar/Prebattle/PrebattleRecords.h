#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>

namespace OC
{
class Val;
}

// What the server tells of a prebattle. Every reader throws when the data have the wrong shape.

/// The server's number for one list of players.
enum PrebattleRosterType : std::uint32_t
{
};

/// One player in a roster.
struct PrbAccountInformation
{
    enum eState : std::uint32_t
    {
        STATE_READY = 4,
        STATE_OFFLINE = 16,
    };

    static PrbAccountInformation PlayerInfoFromVal(const OC::Val& item);

    bool HasReadyBit() const { return (state & STATE_READY) != 0; }
    bool IsOffline() const { return (state & STATE_OFFLINE) != 0; }
    /// The server leaves the ready bit set for a player who has gone offline.
    bool IsReady() const { return HasReadyBit() && !IsOffline(); }

    std::uint32_t id = 0; ///< within the prebattle
    std::string name;
    std::int64_t dbId = 0;
    PrebattleRosterType roster{}; ///< the one that the player was added to
    std::uint32_t state = 0;
    std::string vehCompDescr; ///< empty while no vehicle is chosen

    // Of no meaning to the client.
    std::uint32_t extra1 = 0;
    std::int64_t extra2 = 0;
    std::string extra3;
};

struct PrbSettings
{
    static constexpr std::uint8_t TYPE_SQUAD = 1;

    static PrbSettings FromVal(const OC::Val& dictionary);
    /// An unknown key changes nothing.
    void Set(const std::string& key, const OC::Val& value);

    std::uint8_t type = 0;
    std::uint8_t startType = 0;
    std::uint8_t bonusType = 0;
    std::uint8_t arenaGuiType = 0;
    std::map<std::int64_t, std::uint32_t> roles; ///< bits, by account
    std::array<std::uint32_t, 2> teamRoles{};
    std::array<std::uint32_t, 6> limit_max_count{};
    std::array<std::uint32_t, 2> limit_min_count{};
    std::uint8_t defaultRoster = 0;
    std::string creator;
    std::int64_t creatorClanDBID = 0;
    std::string creatorClanAbbrev;
    bool isOpened = false;
    std::uint32_t lifeTime = 0;
    std::uint16_t arenaTypeID = 0;
    std::uint16_t roundLength = 0;
    std::string comment;
};

struct PrbProperties
{
    static PrbProperties FromVal(const OC::Val& dictionary);
    /// An unknown key changes nothing.
    void Set(const std::string& key, const OC::Val& value);

    float createTime = 0;
    std::uint32_t battlesCount = 0;
    std::array<std::uint32_t, 2> wins{}; ///< by team
};
