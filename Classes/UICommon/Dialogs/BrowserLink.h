#pragma once

#include <string>

/// Opens a web page in the system's browser. Where the device has none, the player is told so by a dialog over the
/// current screen, rather than left with a button that does nothing. False when the page was not opened.
bool OpenInBrowser(const std::string& address);
