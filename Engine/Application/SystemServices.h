#pragma once

#include "Engine/Core/Base/Function.h"

#include <string>

namespace Pelma
{
class FilePath;

/// Opens an http or https address in the system's browser, and refuses any other. The address may hold a sign-in
/// token, so it is never logged.
bool OpenURL(const std::string& address);

/// Small favours of the operating system. Main thread only.
class SystemServices
{
public:
    /// Keeps the screen from going to sleep.
    static void SetIdleTimerDisabled(bool disabled) { idleTimerDisabled = disabled; }
    static bool IsIdleTimerDisabled() { return idleTimerDisabled; }

    /// The number on the application's icon. A desktop shows none.
    static void SetIconBadgeNumber(int number) { iconBadgeNumber = number; }
    static int GetIconBadgeNumber() { return iconBadgeNumber; }

    /// Marks a file or folder so that backup tools skip it. False where the file system keeps no such marks.
    static bool ExcludeFromBackup(const FilePath& path);

    /// How the platform layer, or a test, opens the addresses that `OpenURL` has accepted.
    static void SetUrlOpener(Function<bool(const std::string&)> opener);

private:
    static inline bool idleTimerDisabled = false;
    static inline int iconBadgeNumber = 0;
};
} // namespace Pelma
