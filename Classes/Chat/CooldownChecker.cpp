/*
 * Measures the time since a command's last recorded use and subtracts it from the command's
 * configured cooldown.
 */
#include "Classes/Chat/CooldownChecker.h"

#include "Classes/Chat/ChatCommandsMetaInfo.h"
#include "Engine/Core/Time/SystemTimer.h"

float CooldownChecker::GetTimeToCooldownFinish(ChatCommand::type command, bool start)
{
    const std::uint64_t now = Pelma::SystemTimer::AbsoluteMS();
    if (const auto lastUse = lastUses.find(command); lastUse != lastUses.end())
    {
        const float elapsed = static_cast<float>(now - lastUse->second) / 1000.0f;
        // With a cooldown of 5 s and a use 2000 ms ago, 5 - 2 leaves 3 s.
        if (const float remaining = ChatCommandsMetaInfo::Get(command).cooldown - elapsed; remaining > 0)
        {
            return remaining;
        }
    }
    if (start)
    {
        lastUses[command] = now;
    }
    return 0;
}
