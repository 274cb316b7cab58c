#pragma once

/// How the servers know this game.
inline constexpr char TARVO_SHORT_NAME[] = "frwt";
inline constexpr char TARVO_VERSION[] = "1.8.0";
