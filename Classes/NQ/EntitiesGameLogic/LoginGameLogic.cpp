/*
 * Turns the server's calls on the login entity into player events and connection requests. A queue
 * report sets inQueue, and the wait ends in one of two ways: DequeueFromLogin when the player
 * gives up, DropOutOfQueue on a kick or when the entity stops being the player. Whichever comes
 * first clears the flag, so one wait ends in one event.
 */
#include "Classes/NQ/EntitiesGameLogic/LoginGameLogic.h"

#include "Classes/Framework/Screens/ScreensFlow.h"
#include "Classes/Login/LoginManager.h"
#include "Classes/NQ/Account/AccountSingleton.h"
#include "Classes/NQ/ConnectionManager.h"
#include "Engine/Core/Base/Logger.h"

using namespace Pelma;

namespace
{
PlayerEvents& Events()
{
    return AccountSingleton::Instance()->GetPlayerEvents();
}
} // namespace

void LoginGameLogic::onBecomePlayer()
{
    Logger::Debug("LoginGameLogic::onBecomePlayer");
    // A new stay must not inherit an earlier departure, or its queue reports would be ignored.
    hasLeft = false;
    AccountSingleton::Instance()->OnLoginBecomePlayer(this);
}

void LoginGameLogic::onBecomeNonPlayer()
{
    Logger::Debug("LoginGameLogic::onBecomeNonPlayer");
    DropOutOfQueue();
    AccountSingleton::Instance()->OnLoginBecomeNonPlayer();
}

void LoginGameLogic::receiveLoginQueueNumber(const uint64_t& position, const int32_t& waitMilliseconds)
{
    Logger::Debug("LoginGameLogic::set_receiveLoginQueueNumber");
    if (!hasLeft)
    {
        QueuePosition place = QueuePosition::FromServer(position, waitMilliseconds);
        // The first report finds inQueue false and announces the entry; the second finds it true
        // and announces just the new position.
        const bool wasInQueue = std::exchange(inQueue, true);
        Events().PerformEventWithData(wasInQueue ? PLAYER_EVENT_LOGIN_QUEUE_POSITION : PLAYER_EVENT_LOGIN_QUEUE_ENTERED,
                                      &place);
    }
}

void LoginGameLogic::onKickedFromServer(const int32_t& peripheryID)
{
    Logger::Debug("LoginGameLogic::set_onKickedFromServer");
    DropOutOfQueue();
    if (const ScreensFlow* flow = ScreensFlow::Instance(); flow && peripheryID > 0)
    {
        flow->GetLoginManager()->ChangePeriphery(peripheryID);
    }
}

void LoginGameLogic::receiveBattleResults(const uint8_t& flag, const uint64_t& arenaUniqueID)
{
    Logger::Debug("LoginGameLogic::receiveBattleResults");
    if (const ScreensFlow* flow = ScreensFlow::Instance(); flow && arenaUniqueID != 0)
    {
        flow->GetLoginManager()->demoTicket = static_cast<std::int64_t>(arenaUniqueID);
    }

    AccountSingleton& account = *AccountSingleton::Instance();
    // A flag of 0 still counts as passed when skipBattleTutorial is set.
    account.battleTutorialPassed = flag != 0 || account.skipBattleTutorial;
    Events().PerformEventWithData(PLAYER_EVENT_GUEST_BATTLE_RESULTS, ToMessageData(account.battleTutorialPassed));
    ConnectionManager::Instance()->RequestDisconnect(ConnectionManager::REASON_USER_REQUEST);
}

void LoginGameLogic::DequeueFromLogin()
{
    if (std::exchange(inQueue, false))
    {
        // Without this, a late report would set inQueue again and announce the queue as entered
        // after the player had left it.
        hasLeft = true;
        Events().PerformEvent(PLAYER_EVENT_LOGIN_QUEUE_LEFT);
        ConnectionManager::Instance()->RequestDisconnect(ConnectionManager::REASON_USER_REQUEST);
    }
}

void LoginGameLogic::DropOutOfQueue()
{
    if (std::exchange(inQueue, false))
    {
        Events().PerformEvent(PLAYER_EVENT_LOGIN_QUEUE_KICKED);
    }
}
