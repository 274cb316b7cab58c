#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace DevServer
{
/// An account that exists from the first start, so that a developer can log on without registering.
struct SampleAccount
{
    std::string login;
    std::string password;
    std::string nickname;
    std::string start = "new"; ///< see `StartingState`
};

/// The server's settings file.
struct Settings
{
    /// Throws when the file is missing or malformed.
    static Settings Load(const std::string& path);

    /// The file that the build puts beside the programs' folder.
    static std::string DefaultPath();

    /// How many login servers run. All of them lead to the same base server.
    int loginHosts = 1;

    // The longest frame, in seconds, that a client may take before it drops its connection; 0 allows any.
    int inactivityTimeout = 0;
    int battleInactivityTimeout = 0;

    /// How long a player waits in the random queue before its battle begins; 0 keeps it waiting.
    int queueSeconds = 5;

    /// The seed of every random battle that no script has given one; 0 draws a fresh one for each battle.
    std::uint32_t battleSeed = 0;

    /// How long a guest who has come for the training battle waits for it, and is told to; a wait as long as the
    /// default makes the client offer to skip it.
    int trainingWaitSeconds = 10 * 60;

    std::vector<SampleAccount> accounts;

    /// Whether an account that registers begins as a stranger does: the training battle first, then the garage's
    /// lessons. Off, it begins with all of them taken, as the sample accounts do.
    bool newAccountsInTutorial = true;

    /// Whether the scripted teammate of a squad gets ready, in a vehicle like the player's, as soon as the player is;
    /// off, he waits for a script to ready him.
    bool teammateFollows = true;

    /// Nicknames of the players who moderate the chat's general room.
    std::vector<std::string> chatModerators;

    /// What the chat server allows.
    struct Chat
    {
        /// How long a chat token may wait for its log-in.
        double tokenSeconds = 180;
        /// How many lines one player may say in the general room at once, and how many a second after that.
        double roomBurst = 5;
        double roomLinesPerSecond = 2;
    } chat;
};
} // namespace DevServer
