#pragma once

#include <string>

namespace DevServer
{
/// The RSA key with which clients encipher their log-on parameters, as PEM texts.
struct KeyPair
{
    /// Reads the private key from the file, or makes one and stores it there. Throws on failure.
    static KeyPair LoadOrCreate(const std::string& path);

    std::string privatePem;
    std::string publicPem;
};
} // namespace DevServer
