#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace DevServer
{

/// The figures of one statistics record, and their encoding by the tables that the client reads them with.
/// Values are cut to their record's limit; names that a layout does not have are left out.
struct StatisticsRecord
{
    /// By record name: "wins", "warrior", "tankExpert0". The clan and company blocks go as "clan/wins".
    std::map<std::string, uint32_t> values;

    /// The entries of the list and dictionary blocks, by block name:
    /// "vehTypeFrags" {vehicle, frags}, "rareAchievements" {id}, "a7x7Cut" {vehicle, battles, wins, mastery, xp}.
    std::map<std::string, std::vector<std::vector<uint32_t>>> entries;

    std::string EncodeForAccount() const;
    std::string EncodeForVehicle() const;
};

} // namespace DevServer
