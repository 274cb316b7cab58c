#pragma once

#include "Libs/network/Machined/MachineGuardMessage.h"

#include <vector>

class MemoryOStream;

/// One datagram of the machine daemon's protocol: flags, a buddy, and messages that each follow their length.
class MGMPacket
{
public:
    static constexpr int MAX_SIZE = 32768;
    static constexpr uint8_t FLAG_REQUEST = 1;
    static constexpr uint32_t NO_BUDDY_OVERRIDE = 0xFFFFFFFF;

    /// When set, every packet is written with this buddy.
    static inline uint32_t s_buddy_ = NO_BUDDY_OVERRIDE;

    MGMPacket() = default;

    /// Takes the messages up to the first that is cut short, which sets the stream's error flag.
    explicit MGMPacket(BinaryIStream& stream);

    /// The first form borrows the message.
    void append(MachineGuardMessage& message) { messages_.push_back(&message); }
    void append(std::unique_ptr<MachineGuardMessage> pMessage);

    const std::vector<MachineGuardMessage*>& messages() const { return messages_; }

    /// False if the result is too long for a datagram.
    bool write(MemoryOStream& stream) const;

    uint8_t flags = 0;
    uint32_t buddy = 0; ///< Another daemon, whose answer a broadcast must also wait for; 0 for none.

private:
    std::vector<MachineGuardMessage*> messages_;
    std::vector<std::unique_ptr<MachineGuardMessage>> owned_;
};
