/*
 * Loads the server's settings from a JSON file. An optional key that is absent falls back to the
 * default already in the Settings struct, so a file of just {} gives the defaults. Values with
 * limits are checked during loading, and a failure throws before the caller receives any settings.
 */
#include "DevServer/Settings.h"

#include "DevServer/Support/Files.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace DevServer
{
Settings Settings::Load(const std::string& path)
{
    const std::optional<std::string> text = ReadFile(path);
    if (!text)
    {
        throw std::runtime_error("cannot read the settings file " + path);
    }
    // Malformed JSON throws here, and a value of the wrong type throws where its key is read
    // below.
    const auto root = nlohmann::json::parse(*text);

    Settings settings;
    settings.loginHosts = root.value("login_hosts", settings.loginHosts);
    if (settings.loginHosts < 1)
    {
        throw std::runtime_error("login_hosts must be 1 or more in " + path);
    }
    settings.inactivityTimeout = root.value("inactivity_timeout", settings.inactivityTimeout);
    settings.battleInactivityTimeout = root.value("battle_inactivity_timeout", settings.battleInactivityTimeout);
    settings.queueSeconds = root.value("queue_seconds", settings.queueSeconds);
    settings.battleSeed = root.value("battle_seed", settings.battleSeed);
    settings.trainingWaitSeconds = root.value("training_wait_seconds", settings.trainingWaitSeconds);
    // Login, password and nickname are required, so a missing one throws, while a missing "start"
    // becomes "new". Without "accounts" the loop runs over an empty array.
    for (const auto& account : root.value("accounts", nlohmann::json::array()))
    {
        settings.accounts.push_back(
            {account.at("login"), account.at("password"), account.at("nickname"), account.value("start", "new")});
    }
    settings.newAccountsInTutorial = root.value("new_accounts_in_tutorial", settings.newAccountsInTutorial);
    settings.teammateFollows = root.value("teammate_follows", settings.teammateFollows);
    settings.chatModerators = root.value("chat_moderators", settings.chatModerators);
    settings.chat.tokenSeconds = root.value("chat_token_seconds", settings.chat.tokenSeconds);
    settings.chat.roomBurst = root.value("chat_room_burst", settings.chat.roomBurst);
    settings.chat.roomLinesPerSecond = root.value("chat_room_lines_per_second", settings.chat.roomLinesPerSecond);
    // The burst need not be a whole number: 1.5 passes and 0.5 is refused, as is a rate or token
    // life of 0.
    if (settings.chat.tokenSeconds <= 0 || settings.chat.roomBurst < 1 || settings.chat.roomLinesPerSecond <= 0)
    {
        throw std::runtime_error("chat_token_seconds and chat_room_lines_per_second must be above 0, and "
                                 "chat_room_burst at least 1, in " +
                                 path);
    }
    return settings;
}

std::string Settings::DefaultPath()
{
    return BuildFolder() + "/devserver.json";
}
} // namespace DevServer
