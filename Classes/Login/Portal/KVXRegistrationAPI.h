#pragma once

#include "Classes/Login/Portal/KVXCommonAPI.h"

namespace KVXRegistrationAPI
{
struct Request
{
    /// An e-mail address.
    Pelma::String login;
    Pelma::String name;
    Pelma::String password;
    Pelma::String captchaSessionKey;
    Pelma::String captchaAnswer;
};

struct GameCenterRequest
{
    Pelma::String name;
    KVXCommonAPI::GameCenterIdentity identity;
};

struct FacebookRequest
{
    Pelma::String name;
    Pelma::String accessToken;
};

struct DemoRequest
{
    Pelma::String login;
    Pelma::String password;
    /// From the tutorial battle, in decimal.
    Pelma::String ticket;
};

struct Response
{
    Pelma::String errorText = {};
    KVXCommonAPI::Status status = KVXCommonAPI::Status::Error;
    KVXCommonAPI::ErrorCode errorCode = KVXCommonAPI::ErrorCode::none;
    KVXCommonAPI::FormErrors formErrors = {};
    Pelma::int64 txaId = 0;
    Pelma::String txaToken = {};
    Pelma::String name = {};
    /// Says only that the portal answered; whether it agreed is in `status`.
    bool success = false;
};
} // namespace KVXRegistrationAPI
