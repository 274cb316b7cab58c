/*
 * Ties chat, account data, remote options and quest slots to one session and rewires them whenever
 * the player's entity changes. The constructor creates them, reads the log-on message into the
 * state and the login methods, and subscribes to system messages. Afterwards the Set...GameLogic
 * methods attach the current entity, or detach it when given null. Account and avatar take turns
 * as the sender for chat and settings, while the repository follows the account alone.
 */
#include "Classes/SessionContext.h"

#include "Classes/Battle/Logic/AvatarGameLogic.h"
#include "Classes/Chat/ChatResponses.h"
#include "Classes/Chat/ClientChat.h"
#include "Classes/Framework/AppContext.h"
#include "Classes/Lobby/Quests/QuestsSlotsManager.h"
#include "Classes/Login/Regions/Region.h"
#include "Classes/NQ/Account/AccountRepository.h"
#include "Classes/NQ/Account/Crew/CrewProgressAchievements.h"
#include "Classes/NQ/Account/Messages/SystemMessages.h"
#include "Classes/NQ/Account/Stats/StatsData.h"
#include "Classes/NQ/EntitiesGameLogic/AccountGameLogic.h"
#include "Classes/NQ/EntitiesGameLogic/LoginGameLogic.h"
#include "Classes/Options/Remote/RemoteOptionsProvider.h"
#include "Engine/Core/Base/Logger.h"
#include "Engine/Core/Data/YamlParser.h"

using namespace Pelma;

namespace
{
/// The ways to log in that the server lists under "externals", and their bits in `StatsData`.
constexpr std::pair<std::string_view, uint32> kAuthMethods[] = {{"email", StatsData::AUTH_EMAIL},
                                                                {"gamecenter", StatsData::AUTH_GAME_CENTER},
                                                                {"google", StatsData::AUTH_GOOGLE},
                                                                {"facebook", StatsData::AUTH_FACEBOOK}};

/// This bit of "state" goes along with them as their lowest.
constexpr int kCarriedStateBit = 5;
} // namespace

// Members are initialised in the order of their declaration, so repository must stay declared
// before questSlots, which is built from its data. The message is parsed in the body because the
// result is written into the repository.
SessionContext::SessionContext(AppContext* appContext, const std::string& serverMessage, const Region* region)
    : appContext(appContext)
    , serverMessage(serverMessage)
    , region(region)
    , chat(MakeRef<ClientChat>())
    , repository(MakeRef<AccountRepository>())
    , remoteOptions(MakeRef<RemoteOptionsProvider>())
    , questSlots(MakeRef<QuestsSlotsManager>(repository->GetEventsData(), repository->GetQuestsData()))
{
    ParseServerMessage(serverMessage);
    for (const ChatAction::type action : {ChatAction::SYS_MESSAGE, ChatAction::PERSONAL_SYS_MESSAGE})
    {
        chat->callbacks.SubscribeChatAction(action, {this, &SessionContext::OnSysMessage});
    }
}

SessionContext::~SessionContext()
{
    // The chat is reference-counted and may be held elsewhere too; its channels end with the
    // session in any case.
    chat->channels.Clear();
}

// Expects a system message response, which holds as long as it is subscribed only to the two
// actions above. A personal message goes to both receivers, a general one only to the first.
void SessionContext::OnSysMessage(BaseObject* /*caller*/, void* /*userData*/, void* response)
{
    const auto& message = static_cast<const ChatResponse_SysMessage&>(*static_cast<const BaseChatResponse*>(response));
    repository->GetSystemMessages()->OnSysMessage(message.type, message.value);
    if (message.action == ChatAction::PERSONAL_SYS_MESSAGE)
    {
        repository->GetCrewProgressAchievements()->OnSysMessage(message.type, message.value);
    }
}

void SessionContext::ParseServerMessage(const std::string& message)
{
    const YamlNode root = YamlParser::Parse(message);
    if (!root)
    {
        // Without a readable message the state stays 0 and the login methods are left untouched.
        return;
    }
    state = root["state"].AsUInt64();

    // Moves bit 5 of the state down to bit 0: a state of 32 gives 1, a state of 31 gives 0.
    uint32 methods = (state >> kCarriedStateBit) & 1;
    for (const YamlNode& external : root["externals"])
    {
        for (const auto& [name, bit] : kAuthMethods)
        {
            // Names outside the table add nothing, and a repeated name sets the same bit again
            // without effect.
            methods |= external.AsString() == name ? bit : 0;
        }
    }
    repository->GetStatsData()->SetAccountAuthMethods(methods);
}

bool SessionContext::IsDemoAccount() const
{
    return repository->GetStatsData()->IsDemoAccount();
}

void SessionContext::SetLoginGameLogic(LoginGameLogic* logic)
{
    if (logic)
    {
        // strtoll yields 0 for a text that does not begin with a number, and stops at the first
        // character that is not a digit. A null logic keeps the number already stored.
        loginAccountId = std::strtoll(logic->entity()->loginText().c_str(), nullptr, 10);
        OpenQuestHistory(static_cast<uint64>(loginAccountId));
    }
}

// The first call wins: once there is a history file, later calls change nothing, whatever account
// they name. Without a region the name is empty.
void SessionContext::OpenQuestHistory(std::uint64_t accountId)
{
    if (!questSlots->HasHistoryFile())
    {
        questSlots->InitializeHistory(region ? region->name : "", accountId);
    }
}

void SessionContext::SetAccountGameLogic(AccountGameLogic* logic)
{
    if (logic)
    {
        playerName = logic->entity()->name();
    }
    else
    {
        // Runs while the repository still has the old logic, which is replaced only further down.
        repository->OnAccountBecomeNonPlayer();
    }
    Logger::Debug("%s account == %p, remoteOptionsProvider == %p", "SetAccountGameLogic",
                  static_cast<const void*>(logic), static_cast<const void*>(remoteOptions.Get()));

    repository->SetAccountGameLogic(logic);
    remoteOptions->SetSettingsSynchronizer(logic);
    chat->SetChatCommandSender(logic);
    // Comes after the wiring, so that the options and messages are requested when the new entity
    // is already in place.
    if (logic)
    {
        repository->OnAccountBecomePlayer();
        remoteOptions->LoadClientOptions();
        chat->RequestLastSysMessages();
    }
}

// The repository is not told about the avatar. A null logic detaches options and chat but keeps
// the last player name.
void SessionContext::SetAvatarGameLogic(AvatarGameLogic* logic)
{
    if (logic)
    {
        playerName = logic->entity()->name();
    }
    remoteOptions->SetSettingsSynchronizer(logic);
    chat->SetChatCommandSender(logic);
}
