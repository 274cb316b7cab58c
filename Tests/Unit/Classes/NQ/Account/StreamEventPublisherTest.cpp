/*
 * Checks who hears of a finished stream, in which order and how often. Send passes raw bytes to
 * the publisher and returns what the receivers noted, each as its name and the unpickled data.
 * Lasting subscribers stay registered, one-shot ones are dropped once they have been served.
 */
#include "Classes/NQ/Account/Commands/StreamEventPublisher.h"

#include "Libs/pickle/PickleWriter.h"
#include "Tests/Support/EngineTest.h"

using testing::ElementsAre;

namespace
{
class StreamEventPublisherTest : public Testing::EngineTest
{
protected:
    StreamCallback Receiver(const std::string& name)
    {
        return [this, name](const StreamResponse* stream) { calls.push_back(name + " " + stream->data.repr()); };
    }

    std::vector<std::string> Send(int id, const std::string& bytes)
    {
        publisher.OnStreamComplete(id, "", bytes);
        return std::exchange(calls, {});
    }

    StreamEventPublisher publisher;
    std::vector<std::string> calls;
};
} // namespace

TEST_F(StreamEventPublisherTest, LastingSubscribersComeFirstAndOneShotOnesOnce)
{
    publisher.AddSingleRequestSubscriber(99, Receiver("first"));
    publisher.AddSingleRequestSubscriber(99, Receiver("second"));
    publisher.AddStreamsRangeSubscriber(1, 99, Receiver("range"));

    EXPECT_THAT(Send(100, OC::Dumps(5)), ElementsAre());
    // The range was subscribed last but is served first; the one-shot receivers follow in the
    // order in which they were added.
    EXPECT_THAT(Send(99, OC::Dumps(5)), ElementsAre("range 5", "first 5", "second 5"));
    EXPECT_THAT(Send(99, OC::Dumps(6)), ElementsAre("range 6"));
    // Both ends of the range belong to it, and a stream without bytes counts as None.
    EXPECT_THAT(Send(1, ""), ElementsAre("range None"));
}

TEST_F(StreamEventPublisherTest, WhoeverWaitsForAStreamHearsThatItWasDamaged)
{
    publisher.AddStreamSubscriber(221, Receiver("lasting"));
    publisher.AddSingleRequestSubscriber(221, Receiver("waiting"));
    // Only the one-shot receiver is told, so that it does not wait for ever.
    EXPECT_THAT(Send(221, "no pickle"), ElementsAre("waiting None"));
}
