#pragma once

#include <cstdint>

/// Decides when a guest is next asked to complete the account: after the first victory, then every so many battles and
/// hours (the options of the group "Demo"), and after an update of the game.
class DemoReminder
{
public:
    /// The account's record so far, and the server's time in seconds.
    DemoReminder(std::uint32_t battles, std::uint32_t wins, double now);

    bool IsDue() const;
    void MarkShown() const;

private:
    std::int32_t battles;
    std::uint32_t wins;
    float now; ///< as it is stored, which is exact to two minutes
};
