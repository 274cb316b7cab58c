// Plays a hostile peer to a live channel, and strangers beside it. The input is a script: datagrams, sends and
// requests of our own, and pauses. Whatever it holds, nothing may assert or leak, a request is settled at most once
// and by no one but whom it asked, and the channel must still deliver afterwards.

#include "Libs/cstdzr/Streams/MemoryIStream.h"
#include "Libs/cstdzr/Streams/MemoryOStream.h"
#include "Libs/network/Ciphers/EncryptionFilter.h"
#include "Libs/network/Machined/MGMPacket.h"
#include "Libs/network/Messages/InputMessageHandler.h"
#include "Libs/network/Messages/ReplyMessageHandler.h"
#include "Libs/network/NetworkInterface.h"

#include <cstdio>
#include <cstdlib>
#include <fuzzer/FuzzedDataProvider.h>
#include <set>

using namespace Ostrel;

namespace
{
// Two different addresses, so that handleMessage() can tell whether a reply came from the peer
// that was asked or from someone else.
constexpr Address PEER(0x0100007F, 1);
constexpr Address STRANGER(0x0200007F, 2);

// Each element's ID equals its index, and EMPTY and TINY below are picked by index, so a new
// element belongs at the end.
constexpr InterfaceElement MESSAGES[] = {
    {"empty", 0, FIXED_LENGTH_MESSAGE, 0},      {"fixed", 1, FIXED_LENGTH_MESSAGE, 5},
    {"tiny", 2, VARIABLE_LENGTH_MESSAGE, 1},    {"short", 3, VARIABLE_LENGTH_MESSAGE, 2},
    {"long", 4, VARIABLE_LENGTH_MESSAGE, 3},    {"huge", 5, VARIABLE_LENGTH_MESSAGE, 4},
    {"callback", 6, CALLBACK_LENGTH_MESSAGE, 0}};
constexpr const InterfaceElement& EMPTY = MESSAGES[0];
constexpr const InterfaceElement& TINY = MESSAGES[2];

// ConsumeEnum() draws from zero to kMaxValue, so the steps must stay contiguous and kMaxValue must
// name the last one.
enum class Step
{
    RawDatagram,
    NumberedPacket,
    Send,
    Pause,
    DaemonDatagram,
    OffChannelRequest,
    Reply,
    kMaxValue = Reply
};

// Aborts by itself instead of using assert, so that the check also holds in builds without
// assertions. A string_view need not end in a null, hence the explicit length in the format.
void require(bool condition, std::string_view what)
{
    if (!condition)
    {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(what.size()), what.data());
        std::abort();
    }
}

// One run of a script. The session handles both the messages that arrive and the replies to its
// own requests, so it can count deliveries and settlements while the steps feed packets in by
// hand.
class Session final : public InputMessageHandler, public ReplyMessageHandler
{
public:
    explicit Session(FuzzedDataProvider& script)
        : script_(script)
        , interface_(nullptr, script.ConsumeBool() ? NETWORK_INTERFACE_INTERNAL : NETWORK_INTERFACE_EXTERNAL, 0, "lo")
    {
        // Packets are handed straight to packetReceiver(), so the run depends on the script and
        // not on real traffic.
        interface_.closeSocket();
        for (const InterfaceElement& element : MESSAGES)
        {
            interface_.interfaceTable().serve(element, this);
        }

        pChannel_.reset(new Channel(interface_, PEER, interface_.isExternal() ? Channel::EXTERNAL : Channel::INTERNAL,
                                    1.f, script.ConsumeBool() ? pCipher_ : nullptr));
        // Starting at SEQ_MASK - 2 makes the numbers wrap early: SEQ_MASK - 2, SEQ_MASK - 1,
        // SEQ_MASK, then 0.
        firstSeq_ = script.ConsumeBool() ? SEQ_MASK - 2 : 0;
        pChannel_->startSequenceAt(firstSeq_);
        pChannel_->isLocalRegular(script.ConsumeBool());
        pChannel_->isRemoteRegular(script.ConsumeBool());

        // An internal interface trusts its peers, and complains when they misbehave.
        const auto failOnComplaint = [](int priority, std::string_view text) {
            require(priority < MESSAGE_PRIORITY_CRITICAL, text);
        };
        // The filter is shared by all sessions of the process, so an internal one must put back
        // the default output that an earlier external one may have replaced.
        DebugFilter::instance().output(interface_.isExternal() ? failOnComplaint : DebugFilter::Output());
    }

    void play()
    {
        constexpr int MAX_STEPS = 400;
        // Once the bytes run out, the provider yields minimum values and empty strings, so a step
        // begun on the last byte still completes.
        for (int step = 0; step < MAX_STEPS && script_.remaining_bytes() > 0; ++step)
        {
            playStep(script_.ConsumeEnum<Step>());
        }

        require(deliverNextInOrder(), "the channel has stopped delivering");
    }

private:
    void playStep(Step step)
    {
        switch (step)
        {
        case Step::RawDatagram:
            return receiveRaw();
        case Step::NumberedPacket:
            return receiveNumbered();
        case Step::Send:
            return send();
        case Step::Pause:
            // The byte counts sixteenths of a second: 8 moves the clock by half a second, 255 by
            // almost sixteen. Time stands still otherwise, so only this step lets it pass.
            clock_.advance(script_.ConsumeIntegral<uint8_t>() * stampsPerSecond() / 16);
            interface_.dispatcher().processOnce();
            return;
        case Step::DaemonDatagram:
            return parseAsDaemonDatagram();
        case Step::OffChannelRequest:
            return requestOffChannel();
        case Step::Reply:
            return receiveReply();
        }
    }

    // A backslash followed by anything but another backslash ends the string, so the script
    // chooses the length, from empty to a full packet.
    std::string takeBytes() { return script_.ConsumeRandomLengthString(PACKET_MAX_SIZE); }

    void receiveRaw()
    {
        const Address& source = script_.ConsumeBool() ? PEER : STRANGER;
        const std::string bytes = takeBytes();
        const PacketPtr pPacket = new Packet(bytes.data(), static_cast<int>(bytes.size()));
        interface_.packetReceiver().processPacket(source, pPacket.get(), nullptr);
    }

    /// Past the cipher, and with footers near enough to the truth to reach the windows and the reassembly.
    void receiveNumbered()
    {
        const auto flags = script_.ConsumeIntegralInRange<Packet::Flags>(0, Packet::KNOWN_FLAGS);
        // From 128 behind to 127 ahead, wrapped by the mask, so a number just below 0 comes out at
        // the top of the range.
        const auto near = [this](SeqNum seq) { return seqMask(seq + script_.ConsumeIntegral<int8_t>()); };
        // Half the time a jump of up to 255 * 8 = 2040 is added, which puts the number as far as
        // 127 + 2040 = 2167 ahead.
        const SeqNum seq =
            seqMask(near(expectedSeq()) + (script_.ConsumeBool() ? script_.ConsumeIntegral<uint8_t>() * 8 : 0));
        const std::string body = takeBytes();

        MemoryOStream bytes;
        bytes << flags;
        bytes.addBlob(body.data(), static_cast<int>(body.size()));
        // The footers follow the body in a fixed order that ends with the cumulative
        // acknowledgement, which is also where expectedSeq() looks for it.
        if (flags & Packet::FLAG_IS_FRAGMENT)
        {
            // The two ends are drawn separately, so the range may be reversed or leave out the
            // packet's own number.
            bytes << near(seq) << near(seq);
        }
        if (flags & Packet::FLAG_HAS_REQUESTS)
        {
            bytes << Packet::Offset{script_.ConsumeIntegral<uint8_t>()};
        }
        // Written whatever the flags say, so a packet may also carry a number that it does not
        // announce.
        bytes << seq;
        if (flags & Packet::FLAG_HAS_ACKS)
        {
            // Acknowledgements are drawn around the number the channel was started at, so they can
            // hit packets that send() produced as well as ones never sent.
            bytes << near(firstSeq_) << Packet::AckCount{1};
        }
        if (flags & Packet::FLAG_HAS_CUMULATIVE_ACK)
        {
            bytes << near(firstSeq_);
        }
        receiveFromPeer(bytes);
    }

    /// Through the channel's cipher, if it has one, mostly with a trailer that the cipher would write.
    void receiveFromPeer(const MemoryOStream& plain)
    {
        std::string bytes(static_cast<const char*>(plain.data()), plain.size());
        if (pChannel_->pFilter())
        {
            // Leaves room for the 4-byte check word and makes the whole a multiple of 8. For 10
            // bytes, (10 + 4) % 8 is 6 and the count is 2: one zero, the check word and the count
            // itself bring it to 16. The count is at least 1, as it includes its own byte.
            const auto padCount = static_cast<uint8_t>(EncryptionFilter::BLOCK_SIZE - (bytes.size() + 4) % 8);
            bytes.append(padCount - 1, '\0');
            MemoryOStream trailer;
            trailer << (script_.ConsumeBool() ? EncryptionFilter::CHECK_WORD : script_.ConsumeIntegral<uint32_t>());
            trailer << (script_.ConsumeBool() ? padCount : script_.ConsumeIntegral<uint8_t>());
            bytes.append(static_cast<const char*>(trailer.data()), trailer.size());
            // Footers, padding and trailer can push a long body past what a packet holds; the step
            // then ends without delivering anything.
            if (bytes.size() > PACKET_MAX_SIZE)
            {
                return;
            }
            const auto* const pPlain = reinterpret_cast<const uint8_t*>(bytes.data());
            std::string sealed(bytes.size(), '\0');
            pCipher_->encrypt(pPlain, reinterpret_cast<uint8_t*>(sealed.data()), static_cast<int>(bytes.size()));
            bytes = std::move(sealed);
        }

        const PacketPtr pPacket = new Packet(bytes.data(), static_cast<int>(bytes.size()));
        interface_.packetReceiver().processPacket(PEER, pPacket.get(), nullptr);
    }

    // Enters behind the cipher, so plain bytes will do whether or not the channel has one.
    void receiveFiltered(const MemoryOStream& bytes)
    {
        const PacketPtr pPacket = new Packet(bytes.data(), bytes.size());
        interface_.packetReceiver().processFilteredPacket(PEER, pPacket.get(), nullptr);
    }

    void send()
    {
        // Up to three packets' worth, so that one bundle may have to be split. The content does
        // not matter, only the length.
        static const char filler[3 * PACKET_MAX_SIZE] = {};
        Bundle& bundle = pChannel_->bundle();
        const auto reliable =
            static_cast<ReliableType>(script_.ConsumeIntegralInRange<int>(UNRELIABLE, RELIABLE_CRITICAL));
        if (script_.ConsumeBool())
        {
            bundle.startRequest(TINY, this, newRequest(Asked::CHANNEL), Bundle::DEFAULT_REQUEST_TIMEOUT, reliable);
        }
        else
        {
            bundle.startMessage(TINY, reliable);
        }
        bundle.addBlob(filler, script_.ConsumeIntegralInRange<int>(0, sizeof(filler)));
        pChannel_->send();
    }

    /// Reliably or not; the peer's address may have a channel with a cipher or not.
    void requestOffChannel()
    {
        Bundle bundle;
        const auto reliable = script_.ConsumeBool() ? RELIABLE_DRIVER : UNRELIABLE;
        // The wide range of timeouts lets some requests expire during a pause while others are
        // still waiting for receiveReply().
        bundle.startRequest(TINY, this, newRequest(Asked::PEER), script_.ConsumeIntegralInRange(1, 20'000'000),
                            reliable);
        const std::string payload = takeBytes();
        bundle.addBlob(payload.data(), static_cast<int>(payload.size()));
        interface_.send(PEER, bundle);
        // The reply ID lies right behind the message's header, at an offset that need not be
        // aligned. receiveReply() aims at it; requests made by send() do not update it.
        lastReplyID_ = loadUnaligned<ReplyID>(bundle.firstPacket()->data() + Packet::HEADER_SIZE + TINY.headerSize());
    }

    /// To one of the last requests, from the peer or not, on its channel or not.
    void receiveReply()
    {
        const bool isFromPeer = script_.ConsumeBool();
        // Only the peer can be on the channel, so the second choice is drawn only for a reply from
        // the peer.
        const bool isOnChannel = isFromPeer && script_.ConsumeBool();
        const std::string payload = takeBytes();

        MemoryOStream bytes;
        bytes << (isOnChannel ? Packet::FLAG_ON_CHANNEL | Packet::FLAG_HAS_SEQUENCE_NUMBER : 0);
        // The announced length covers the reply ID as well as the payload.
        bytes << InterfaceElement::REPLY_MESSAGE_ID << static_cast<int32_t>(sizeof(ReplyID) + payload.size());
        // Hits the last off-channel request or one of the three IDs below it, so a reply may also
        // come for a request already settled.
        bytes << static_cast<ReplyID>(lastReplyID_ - script_.ConsumeIntegralInRange(0, 3));
        bytes.addBlob(payload.data(), static_cast<int>(payload.size()));
        if (isOnChannel)
        {
            bytes << seqMask(script_.ConsumeIntegral<SeqNum>());
        }

        if (isFromPeer)
        {
            receiveFromPeer(bytes);
            return;
        }
        const PacketPtr pPacket = new Packet(bytes.data(), bytes.size());
        interface_.packetReceiver().processPacket(STRANGER, pPacket.get(), nullptr);
    }

    void parseAsDaemonDatagram()
    {
        const std::string bytes = takeBytes();
        MemoryIStream stream(bytes);
        const MGMPacket packet(stream);
        // Formatting a message makes it read the fields it has just parsed.
        for (const MachineGuardMessage* pMessage : packet.messages())
        {
            pMessage->c_str();
        }
    }

    /// Read from the cumulative acknowledgement that the channel would send.
    SeqNum expectedSeq()
    {
        // The probe is never sent. The flags must be written before footerSize() is asked, and the
        // room made before the footer is written; the cumulative acknowledgement is then the
        // packet's last field.
        Packet probe;
        probe.msgEndOffset(Packet::HEADER_SIZE);
        pChannel_->writeFlags(&probe);
        probe.grow(probe.footerSize());
        pChannel_->writeFooter(&probe);
        return loadUnaligned<SeqNum>(probe.data() + probe.totalSize() - sizeof(SeqNum));
    }

    bool deliverNextInOrder()
    {
        // A bundle that the script left unfinished costs one good packet, behind which the window may hold another.
        for (uint32_t tries = 0; tries < pChannel_->maxWindowSize() && pChannel_->pFragments(); ++tries)
        {
            receiveNextInOrder();
        }

        // One packet may also release others that waited behind it in the window, so the count may
        // rise by more than one.
        const int before = numDelivered_;
        receiveNextInOrder();
        return numDelivered_ > before;
    }

    void receiveNextInOrder()
    {
        constexpr Packet::Flags FLAGS =
            Packet::FLAG_ON_CHANNEL | Packet::FLAG_IS_RELIABLE | Packet::FLAG_HAS_SEQUENCE_NUMBER;
        MemoryOStream bytes;
        // EMPTY has a fixed length of zero, so its ID is the whole message.
        bytes << FLAGS << EMPTY.id() << expectedSeq();
        receiveFiltered(bytes);
    }

    void handleMessage(const Address&, UnpackedMessageHeader& header, BinaryIStream& data) override
    {
        ++numDelivered_;
        require(data.remainingLength() == header.length, "the payload is not as long as announced");
        lastPayload_.assign(static_cast<const char*>(data.retrieve(header.length)), header.length);
        // A request off the channel gets no answer. On the channel the reply is only started here,
        // and leaves with whatever next sends the bundle.
        if (header.isRequest() && header.pChannel)
        {
            header.pChannel->bundle().startReply(header.replyID);
        }
    }

    // Asked for the "callback" element: 3 after an even number of deliveries and -2 after an odd
    // one, so both a plain length and a negative answer occur.
    int getMessageStreamSize(const NetworkInterface&, MessageID) const override { return numDelivered_ % 2 ? -2 : 3; }

    /// Whom a request asked: an internal interface may hear the answer to a request on a channel from elsewhere.
    enum class Asked : uintptr_t
    {
        PEER,
        CHANNEL
    };

    void* newRequest(Asked asked)
    {
        // The low bit keeps whom the request asked and the rest a running number: the first
        // request gets 2 for PEER or 3 for CHANNEL, the second 4 or 5. Tokens are thus unique and
        // never null, and they are not to be dereferenced.
        const uintptr_t token = ++numRequests_ * 2 + static_cast<uintptr_t>(asked);
        unsettledRequests_.insert(token);
        return reinterpret_cast<void*>(token);
    }

    void settle(void* arg)
    {
        // A token leaves the set when its request is settled, so a reply after a timeout, or a
        // second reply, erases nothing and fails here.
        require(unsettledRequests_.erase(reinterpret_cast<uintptr_t>(arg)) == 1, "a request was settled twice");
    }

    void handleMessage(const Address& source, UnpackedMessageHeader& header, BinaryIStream& data, void* arg) override
    {
        const bool mayComeFromElsewhere =
            !interface_.isExternal() && static_cast<Asked>(reinterpret_cast<uintptr_t>(arg) % 2) == Asked::CHANNEL;
        require(source == PEER || mayComeFromElsewhere, "a reply was taken from someone who was not asked");
        require(data.remainingLength() == header.length, "the reply is not as long as announced");
        settle(arg);
    }

    // A failed request counts as settled too, so no reply may follow it.
    void handleException(const NubException&, void* arg) override { settle(arg); }

    FuzzedDataProvider& script_;
    // Declared before the interface, so that it is there when the interface is built and until it
    // is gone.
    ManualClock clock_{1000 * stampsPerSecond()};
    const EncryptionFilterPtr pCipher_ = new EncryptionFilter(std::string("0123456789abcdef"));
    uintptr_t numRequests_ = 0;
    std::set<uintptr_t> unsettledRequests_; ///< Before the interface, which settles them as it goes.
    ReplyID lastReplyID_ = REPLY_ID_NONE;
    NetworkInterface interface_;
    // Declared after the interface it refers to, so it is destroyed first.
    OwnedChannel pChannel_;
    SeqNum firstSeq_ = 0;
    int numDelivered_ = 0;
    std::string lastPayload_; ///< Copied, so that the sanitizer sees every byte read.
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider script(data, size);
    // The session is a temporary, so it and its interface are gone before the next line counts the
    // packets still alive.
    Session(script).play();
    require(Packet::numLive() == 0, "a packet has outlived its interface");
    return 0;
}
