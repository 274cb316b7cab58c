#pragma once

/// The version that the client gives the servers and the outside services.
inline constexpr char kClientVersion[] = "1.8.0";
