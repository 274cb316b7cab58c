/*
 * Appends each received chunk to one string, which a reset empties.
 */
#pragma once

#include "Classes/Utils/Url/UrlWriteStream.h"

/// Collects a response as text.
class UrlStringStream final : public UrlWriteStream
{
public:
    void AddBytes(const void* bytes, Pelma::uint32 count) override
    {
        // The count is passed along, so a zero byte does not end the chunk.
        text.append(static_cast<const char*>(bytes), count);
    }

    void Reset() override { text.clear(); }

    const Pelma::String& GetString() const { return text; }

private:
    Pelma::String text;
};
