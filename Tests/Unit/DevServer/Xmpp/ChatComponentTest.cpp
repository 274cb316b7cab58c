/*
 * Connects a ChatComponent to a loopback port that never answers or that refuses, and checks the
 * text of the exception thrown when the time is up. SilentPort plays the other side with a bare
 * listening socket, and FailureOfConnecting turns the outcome into a string to compare.
 */
#include "DevServer/Xmpp/ChatComponent.h"

#include <gmock/gmock.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>
#include <string>

using testing::HasSubstr;

namespace
{
/// A port on loopback that takes connections and never says a word on them; or, closed, one that refuses them.
class SilentPort
{
public:
    SilentPort()
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // The port number is left at 0, so the system picks a free one, and getsockname then tells
        // which.
        bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof(address));
        socklen_t size = sizeof(address);
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
        port = ntohs(address.sin_port);
        listen(listener, 16);
        // Without this, accept would block in CountTaken once no connection is waiting, instead of
        // returning -1 and ending the loop.
        fcntl(listener, F_SETFL, O_NONBLOCK);
    }
    ~SilentPort() { close(listener); }

    // Ends the listening but keeps the descriptor, which the destructor closes.
    void Close() { shutdown(listener, SHUT_RDWR); }
    int GetPort() const { return port; }

    /// The connections made to it so far.
    int CountTaken() const
    {
        // The system completes connections into the backlog by itself, so they can be counted
        // after the attempts are over. Counting takes them off the queue.
        int taken = 0;
        for (int connection; (connection = accept(listener, nullptr, nullptr)) >= 0; ++taken)
        {
            close(connection);
        }
        return taken;
    }

private:
    int listener = socket(AF_INET, SOCK_STREAM, 0);
    int port = 0;
};

std::string FailureOfConnecting(int port, int seconds, int linkSeconds)
{
    DevServer::ChatComponent component("control.chat.test", "chat.test", "secret", port);
    try
    {
        component.Connect(seconds, [] { return true; }, linkSeconds);
    }
    catch (const std::runtime_error& error)
    {
        return error.what();
    }
    return "accepted";
}
} // namespace

TEST(ChatComponentTest, ALinkThatIsNeverAnsweredMakesWayForAnotherAndTheFailureSaysHowTheLinksWent)
{
    SilentPort silent;
    EXPECT_THAT(FailureOfConnecting(silent.GetPort(), 3, 1), HasSubstr("the last ended with no answer in 1 s"));
    // Three seconds in all, with one second for each link, leave time for at least a second
    // attempt.
    EXPECT_GE(silent.CountTaken(), 2);

    SilentPort refusing;
    refusing.Close();
    EXPECT_THAT(FailureOfConnecting(refusing.GetPort(), 1, 1),
                HasSubstr("of them taken on the port, and the last ended with the port refusing the connection"));
}
