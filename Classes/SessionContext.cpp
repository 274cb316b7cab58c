#include "Classes/SessionContext.h"

#include "Classes/Framework/AppContext.h"
#include "Classes/Login/Regions/Region.h"
#include "Classes/NQ/Account/AccountRepository.h"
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

SessionContext::SessionContext(AppContext* appContext, const std::string& serverMessage, const Region* region)
    : appContext(appContext)
    , serverMessage(serverMessage)
    , region(region)
    , repository(MakeRef<AccountRepository>())
    , remoteOptions(MakeRef<RemoteOptionsProvider>())
{
    ParseServerMessage(serverMessage);
    // TODO(ClientChat): make `chat` ahead of the repository. On channel 0, subscribe SystemMessages::OnSysMessage to
    // the actions 22 and 21, and CrewProgressAchievements::OnSysMessage to 22. The destructor removes the three and
    // clears the chat's channels.
}

SessionContext::~SessionContext() = default;

void SessionContext::ParseServerMessage(const std::string& message)
{
    const YamlNode root = YamlParser::Parse(message);
    if (!root)
    {
        return;
    }
    state = root["state"].AsUInt64();

    uint32 methods = (state >> kCarriedStateBit) & 1;
    for (const YamlNode& external : root["externals"])
    {
        for (const auto& [name, bit] : kAuthMethods)
        {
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
        loginAccountId = std::strtoll(logic->entity()->loginText().c_str(), nullptr, 10);
        // TODO(QuestsSlotsManager): InitializeHistory with the region's name and this id.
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
        repository->OnAccountBecomeNonPlayer();
    }
    Logger::Debug("%s account == %p, remoteOptionsProvider == %p", "SetAccountGameLogic",
                  static_cast<const void*>(logic), static_cast<const void*>(remoteOptions.Get()));

    repository->SetAccountGameLogic(logic);
    remoteOptions->SetSettingsSynchronizer(logic);
    // TODO(ClientChat): SetChatCommandSender(logic).
    if (logic)
    {
        repository->OnAccountBecomePlayer();
        remoteOptions->LoadClientOptions();
        // TODO(ClientChat): RequestLastSysMessages().
    }
}

void SessionContext::SetAvatarGameLogic(AvatarGameLogic* /*logic*/)
{
    // TODO(AvatarGameLogic): take the player's name from its entity, and give the logic, or null, to the remote options
    // and to the chat, as SetAccountGameLogic does.
}
