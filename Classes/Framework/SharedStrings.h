#pragma once

#include <string>

/// For functions that return a text by reference and have none.
inline const std::string EMPTY_STRING;
inline const std::wstring EMPTY_WSTRING;

/// How the portal knows this game.
inline const std::string TARVO_SHORT_NAME = "frwt";

/// The name of the account on which a player without one plays the tutorial.
inline const std::string GUEST_ACCOUNT_NAME = "#tutorial_account";
