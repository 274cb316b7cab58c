#pragma once

#include <string>

/// The version that the client gives the servers and the outside services.
inline constexpr char kClientVersion[] = "1.8.0";

/// The first line of "~res:/version.txt", which names the build; empty without it.
std::wstring ReadBuildLine();
