#pragma once

#include <cstdint>
#include <memory>
#include <string>

/// The MD5 message digest (RFC 1321).
class MD5
{
public:
    /// Streams as its 16 bytes.
    struct Digest
    {
        uint8_t bytes[16] = {};

        void clear() { *this = {}; }

        /// 32 upper-case hexadecimal digits.
        std::string quote() const;

        /// Reads what quote() writes. Another length clears the digest and fails; the digits are not checked.
        bool unquote(const std::string& text);

        bool operator==(const Digest&) const = default;
    };

    MD5();
    ~MD5();

    void append(const void* data, int length);

    /// Ends the digest: nothing may be appended afterwards.
    void getDigest(Digest& digest);

private:
    struct MD5Data;
    std::unique_ptr<MD5Data> pData_;
};
