/*
 * Covers the callback types Message and Function, the EventDispatcher built on such callbacks,
 * Singleton and ObjectFactory. Listener serves as their target and writes each call into a shared
 * string, so one comparison shows who was called, in what order and with which data. Much of this
 * is about lifetime: callbacks do not hold their target, and a handler may destroy itself, its
 * target or the sender while it runs.
 */
#include "Engine/Core/Base/EventDispatcher.h"
#include "Engine/Core/Base/ObjectRegistrator.h"
#include "Engine/Core/Base/Singleton.h"

#include <gtest/gtest.h>
#include <memory>

using namespace Pelma;

namespace
{
constexpr int kEvent = 0;
constexpr int kOtherEvent = 7;

struct FirstBase
{
    virtual ~FirstBase() = default;
    // Gives the first base some content, so that the BaseObject part lies at another address than
    // the Listener itself.
    int padding = 0;
};

/// `BaseObject` is not its first base, so a careless pointer cast shows.
struct Listener final : FirstBase, BaseObject
{
    // The defaults let the factory make one without arguments. Such a listener has no string to
    // write to, so it must not be called.
    Listener(String* heard = nullptr, char name = '?')
        : heard(heard)
        , name(name)
    {
    }

    void Hear() { *heard += name; }
    void HearNumbers(int bound, int passed) { *heard += std::to_string(bound) + std::to_string(passed); }
    void HearData(BaseObject*, void* userData, void* callerData)
    {
        HearNumbers(FromMessageData<int>(userData), FromMessageData<int>(callerData));
    }

    String* heard;
    char name;
};

PELMA_REGISTER_CLASS(Listener);

TEST(Message, CarriesItsDataAndEqualsAnotherWhateverTheUserData)
{
    String heard;
    const auto a = MakeRef<Listener>(&heard);
    const auto b = MakeRef<Listener>(&heard);
    const Message message(a.Get(), &Listener::HearData, ToMessageData(-1));

    message(nullptr, ToMessageData(2));
    // Data given as the second argument takes the place of the bound -1. The first call added
    // "-12" and this one adds "3-4"; the empty Message below adds nothing.
    message(nullptr, ToMessageData(3), ToMessageData(-4));
    Message()(nullptr);
    EXPECT_EQ(heard, "-123-4");

    EXPECT_EQ(message.GetBaseObject(), static_cast<BaseObject*>(a.Get()));
    // Target and method decide equality. The data bound to the first is missing here, and the two
    // are still equal.
    EXPECT_TRUE(message == Message(a.Get(), &Listener::HearData));
    EXPECT_FALSE(message == Message(b.Get(), &Listener::HearData));
    EXPECT_FALSE(message == Message(a.Get(), &Listener::Hear));
}

TEST(Callbacks, DoNotKeepTheirTargetAliveAndFallSilentWhenItDies)
{
    String heard;
    auto listener = MakeRef<Listener>(&heard, 'm');
    const Message message(listener.Get(), &Listener::Hear);
    const Function<void(int)> method(listener.Get(), &Listener::HearNumbers, 1);
    // The target is given through the base that is not a BaseObject, and the callback must still
    // notice its death.
    const Function<void()> lambda(static_cast<FirstBase*>(listener.Get()), [&] { heard += 'l'; });
    const WeakPtr<Listener> weak(listener.Get());
    // Three callbacks and a weak pointer refer to it, and the count is still the fixture's one
    // reference.
    EXPECT_EQ(listener->GetRetainCount(), 1);

    // The first round calls a living target and then releases it; the second calls the same three
    // callbacks again and must add nothing.
    for (int round = 0; round < 2; ++round)
    {
        message(nullptr);
        method(2);
        lambda();
        listener = nullptr;
    }
    EXPECT_EQ(heard, "m12l");
    EXPECT_FALSE(weak);
}

TEST(Callbacks, MayDestroyThemselvesWhileTheyRun)
{
    // Long enough to be kept on the heap by the usual string implementations, so a captured copy
    // freed too early is more likely to show.
    const String text(100, 'x');
    String seen;
    auto message = std::make_unique<Message>();
    auto function = std::make_unique<Function<void()>>();
    *message = [&, text] {
        // The lambda destroys the Message that holds it and then reads its own captured text, so
        // the call has to keep the lambda alive until it returns.
        message.reset();
        seen += text;
    };
    *function = [&, text] {
        function.reset();
        seen += text;
    };

    (*message)(nullptr);
    (*function)();
    EXPECT_EQ(seen, text + text);
}

struct EventDispatcherTest : testing::Test
{
    Message To(const RefPtr<Listener>& listener) { return {listener.Get(), &Listener::Hear}; }

    String Raise(int event = kEvent)
    {
        heard.clear();
        dispatcher->PerformEvent(event);
        return heard;
    }

    String heard;
    RefPtr<Listener> a = MakeRef<Listener>(&heard, 'a');
    RefPtr<Listener> b = MakeRef<Listener>(&heard, 'b');
    RefPtr<EventDispatcher> dispatcher = MakeRef<EventDispatcher>();
};

TEST_F(EventDispatcherTest, CallsInOrderAndRemovesOnlyTheFirstEqualEntry)
{
    dispatcher->AddEvent(kOtherEvent, To(a));
    for (const auto& listener : {a, b, a})
    {
        dispatcher->AddEvent(kEvent, To(listener));
    }
    EXPECT_EQ(Raise(), "aba");

    // Of "aba" the first "a" goes, which leaves "ba"; removing the last would leave "ab".
    EXPECT_TRUE(dispatcher->RemoveEvent(kEvent, To(a)));
    EXPECT_FALSE(dispatcher->RemoveEvent(kOtherEvent, To(b)));
    EXPECT_EQ(Raise(), "ba");
    EXPECT_EQ(Raise(kOtherEvent), "a");
}

TEST_F(EventDispatcherTest, InMidDispatchARemovedEntryIsSkippedAndAnAddedOneWaits)
{
    // The handler empties the list while it is being walked: "a" is next in line but is no longer
    // called, and the "b" added now is first heard at the next raise.
    dispatcher->AddEvent(kEvent, [this] {
        dispatcher->RemoveAllEvents();
        dispatcher->AddEvent(kEvent, To(b));
        heard += '!';
    });
    dispatcher->AddEvent(kEvent, To(a));

    EXPECT_EQ(Raise(), "!");
    EXPECT_EQ(Raise(), "b");
}

TEST_F(EventDispatcherTest, AHandlerMayRaiseTheSameEventAndReleaseListeners)
{
    dispatcher->AddEvent(kEvent, To(b));
    // The handler is bound to "a" and releases it, so its own entry falls silent and the nested
    // raise reaches "b" alone instead of recursing without end. Back in the outer raise the last
    // entry is dead too, which gives "bb!".
    dispatcher->AddEvent(kEvent, {a.Get(), [this] {
                                      a = nullptr;
                                      dispatcher->PerformEvent(kEvent);
                                      heard += '!';
                                  }});
    dispatcher->AddEvent(kEvent, To(a));

    EXPECT_EQ(Raise(), "bb!");
}

TEST_F(EventDispatcherTest, AHandlerMayReleaseTheSender)
{
    const WeakPtr<EventDispatcher> sender(dispatcher.Get());
    dispatcher->AddEvent(kEvent, [this] { dispatcher = nullptr; });
    // The dispatch itself keeps the sender alive until its last handler has run; only then does
    // the weak pointer become empty.
    dispatcher->AddEvent(kEvent, [&](BaseObject* caller) { heard += caller == sender.Get() ? "alive" : "dead"; });

    EXPECT_EQ(Raise(), "alive");
    EXPECT_FALSE(sender);
}

TEST_F(EventDispatcherTest, AHandlerMayDestroyTheObjectOfWhichTheDispatcherIsAMember)
{
    struct Owner
    {
        EventDispatcher events;
    };
    auto owner = std::make_unique<Owner>();
    owner->events.AddEvent(kEvent, To(a));
    // As a plain member the dispatcher dies with its owner at once, whatever the references to it.
    // The dispatch must notice this and stop, so "b" is not heard.
    owner->events.AddEvent(kEvent, [&] { owner.reset(); });
    owner->events.AddEvent(kEvent, To(b));

    owner->events.PerformEvent(kEvent);
    EXPECT_EQ(heard, "a");
}

TEST(Singleton, AnswersDuringConstructionAndIgnoresASecondObject)
{
    struct Service : FirstBase, Singleton<Service>
    {
        // Runs while the object is still being built: the Singleton base is complete before the
        // members are initialised, so Instance already answers.
        Service* seenByMembers = Instance();
    };
    {
        const Service first;
        EXPECT_EQ(first.seenByMembers, &first);
        // The second object neither takes the place of the first nor clears the instance when it
        // is destroyed.
        std::make_unique<Service>().reset();
        EXPECT_EQ(Service::Instance(), &first);
    }
    EXPECT_EQ(Service::Instance(), nullptr);
}

TEST(ObjectFactory, CreatesRegisteredClassesByName)
{
    const RefPtr<Listener> made = ObjectFactory::Create<Listener>("Listener");
    ASSERT_TRUE(made);
    EXPECT_EQ(made->GetRetainCount(), 1);
    EXPECT_EQ(ObjectFactory::GetClassName(*made), "Listener");
    // A registered name whose class is not of the type asked for gives null, as does an unknown
    // name.
    EXPECT_FALSE(ObjectFactory::Create<EventDispatcher>("Listener"));
    EXPECT_FALSE(ObjectFactory::Create("Nobody"));
}
} // namespace
