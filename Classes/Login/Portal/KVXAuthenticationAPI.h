#pragma once

#include "Classes/Login/Portal/KVXCommonAPI.h"

struct Region;

/// Trades an outside identity for a token to log on with. A null region stands for the current one.
namespace KVXAuthenticationAPI
{
struct GameCenterRequest
{
    const Region* region = nullptr;
    KVXCommonAPI::GameCenterIdentity identity;
};

struct FacebookRequest
{
    const Region* region = nullptr;
    Pelma::String accessToken;
};

struct Response
{
    Pelma::String errorText = {};
    KVXCommonAPI::ErrorCode errorCode = KVXCommonAPI::ErrorCode::none;
    KVXCommonAPI::Status status = KVXCommonAPI::Status::Error;
    Pelma::int64 txaId = 0;
    Pelma::String txaToken = {};
};
} // namespace KVXAuthenticationAPI
