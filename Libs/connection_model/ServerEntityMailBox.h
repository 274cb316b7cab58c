#pragma once

class BinaryOStream;
class NQEntity;

/// Starts calls to the server's parts of one entity. The generated mailboxes write the arguments.
class ServerEntityMailBox
{
public:
    explicit ServerEntityMailBox(NQEntity& entity)
        : entity_(entity)
    {
    }

    /// The stream for the arguments, or null when the call cannot be sent.
    BinaryOStream* startMessage(int methodID, bool isForBase) const;

private:
    NQEntity& entity_;
};
