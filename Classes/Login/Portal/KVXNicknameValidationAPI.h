#pragma once

#include "Engine/Core/Base/BaseTypes.h"

namespace KVXNicknameValidationAPI
{
struct Request
{
    Pelma::String nickname = {};

    // What the portal may build its suggestions from.
    Pelma::String email = {};
    Pelma::String firstName = {};
    Pelma::String lastName = {};
    Pelma::String birthYear = {};
    bool suggestions = false;
};

struct Response
{
    /// False with an empty error text: the portal finds the nickname malformed.
    bool success = false;
    bool banned = false;
    bool taken = false;
    Pelma::Vector<Pelma::String> suggestions;
    /// A localisation key.
    Pelma::String errorText;
};
} // namespace KVXNicknameValidationAPI
