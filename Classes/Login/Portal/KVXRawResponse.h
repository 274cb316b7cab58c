#pragma once

#include "Classes/Login/Portal/KVXRegistrationAPI.h"

/// All that the portal may say to a form. Each operation passes on the fields that concern it.
struct KVXRawResponse : KVXRegistrationAPI::Response
{
    Pelma::String external;
};
