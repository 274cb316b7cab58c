#include "DevServer/Login/LoginQueue.h"

#include "DevServer/Base/BaseServer.h"
#include "DevServer/Base/LoginEntity.h"
#include "DevServer/Script/CommandRegistry.h"
#include "DevServer/Script/ConnectionCommands.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

using nlohmann::json;

namespace DevServer
{
namespace
{
constexpr std::int32_t kUnknownWait = -1;
constexpr int kTicksPerReport = Session::kTicksPerSecond / 2;

ServerSide::Login::Client ChosenWaitingClient(const json& request, const BaseServer& base)
{
    for (const Session* session : ChosenSessions(request, base))
    {
        // Sessions that are past the queue have another kind of player, and are skipped.
        if (const auto* player = dynamic_cast<LoginEntity*>(session->Player()))
        {
            return player->Client();
        }
    }
    throw std::runtime_error("nobody is waiting");
}
} // namespace

class LoginQueue::WaitingPlayer final : public LoginEntity
{
public:
    WaitingPlayer(Session& session, const LoginQueue& queue)
        : LoginEntity(session)
        , queue(queue)
    {
    }

    void Tick() override
    {
        // The count starts at 0, so the first tick reports at once and later ones every half
        // second.
        if (ticks++ % kTicksPerReport != 0)
        {
            return;
        }
        if (GetSession().Who().isTutorial)
        {
            // `ticks` has already been raised here. At 10 ticks per second, for example, the
            // checks see 1, 6 and 11 ticks, or 100, 600 and 1100 ms, so a wait of 500 ms ends at
            // the second. A negative wait never ends by itself.
            const std::int64_t waited = std::int64_t(ticks) * 1000 / Session::kTicksPerSecond;
            if (queue.startTraining && queue.tutorialWait >= 0 && waited >= queue.tutorialWait)
            {
                GetSession().SetPlayer(queue.startTraining(GetSession()));
                return;
            }
            Client().receiveLoginQueueNumber(1, queue.tutorialWait);
        }
        else if (queue.position != 0)
        {
            // Read from the queue each time, so a command's new position reaches everyone at their
            // next report.
            Client().receiveLoginQueueNumber(queue.position, kUnknownWait);
        }
        else
        {
            GetSession().SetPlayer(queue.base.CreateAccount(GetSession()));
        }
    }

private:
    const LoginQueue& queue;
    unsigned ticks = 0;
};

LoginQueue::LoginQueue(BaseServer& base, CommandRegistry& commands, std::int32_t guestWait)
    : base(base)
    , tutorialWait(guestWait)
{
    // This callback, the commands and the waiting players all refer to the queue, which must
    // outlive them.
    base.SetFirstPlayer([this](Session& session) -> std::unique_ptr<PlayerEntity> {
        // Guests wait even when the position is 0.
        if (position != 0 || session.Who().isTutorial)
        {
            return std::make_unique<WaitingPlayer>(session, *this);
        }
        return this->base.CreateAccount(session);
    });

    commands.Add("login_queue", "position. Log-ons wait at this place in the queue; 0 lets them in.",
                 [this](const json& request, json&) { position = request.at("position"); });

    commands.Add("tutorial_wait", "milliseconds. The wait that guests are told to expect; negative for unknown.",
                 [this](const json& request, json&) { tutorialWait = request.at("milliseconds"); });

    commands.Add("redirect", "periphery, [login]. Sends a waiting client on to that periphery.",
                 [&base](const json& request, json&) {
                     ChosenWaitingClient(request, base).onKickedFromServer(request.at("periphery"));
                 });

    commands.Add("finish_tutorial", "[passed: true], [ticket: 0]. As if the waiting guest had played the battle.",
                 [&base](const json& request, json&) {
                     ChosenWaitingClient(request, base)
                         .receiveBattleResults(request.value("passed", true),
                                               request.value("ticket", std::uint64_t{0}));
                 });
}
} // namespace DevServer
