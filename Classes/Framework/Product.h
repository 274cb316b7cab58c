#pragma once

/// How the servers know this game.
inline constexpr char TARVO_SHORT_NAME[] = "frwt";
