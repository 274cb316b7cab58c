#pragma once

#include <string>

namespace DevServer
{
/// A key and its certificate, in PEM.
struct PemPair
{
    std::string key;
    std::string certificate;
};

/// A certificate authority of the development server's own, for its chat service.
PemPair MakeAuthority(const std::string& name);

/// A certificate signed by `authority` for the host names and addresses given, such as "DNS:chat.example" and
/// "IP:127.0.0.1". Throws when the library fails.
PemPair MakeServerCertificate(const PemPair& authority, const std::string& commonName, const std::string& altNames);
} // namespace DevServer
