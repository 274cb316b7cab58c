#pragma once

#include "Classes/Utils/Url/UrlWriteStream.h"

/// A buffer with one position for writing and reading. As the body of a request it is sent to its full capacity.
class UrlMemoryStream final : public UrlWriteStream
{
public:
    explicit UrlMemoryStream(Pelma::uint32 capacity = 0);

    /// The capacity grows by just what is lacking.
    void AddBytes(const void* bytes, Pelma::uint32 count) override;
    /// Rewinds, and keeps the buffer.
    void Reset() override { position = 0; }
    void Seek(Pelma::uint32 newPosition) override;
    /// Returns the number of bytes copied.
    Pelma::uint32 Read(void* destination, Pelma::uint32 count);

    const Pelma::uint8* GetData() const { return buffer.data(); }
    /// The position: after writing, the number of bytes written.
    Pelma::uint32 GetSize() const { return position; }
    Pelma::uint32 GetCapacity() const { return static_cast<Pelma::uint32>(buffer.size()); }

private:
    Pelma::Vector<Pelma::uint8> buffer;
    Pelma::uint32 position = 0;
};
