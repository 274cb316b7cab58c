#pragma once

#include "Classes/Login/Portal/KVXCommonAPI.h"

/// Requests on the account that is signed in to the portal's web profile.
namespace KVXPersonalAPI
{
struct AuthenticationResponse
{
    KVXCommonAPI::Status status = KVXCommonAPI::Status::Error;
    Pelma::String csrfToken = {};
};

struct GameCenterBindRequest
{
    KVXCommonAPI::GameCenterIdentity identity;
};

struct FacebookBindRequest
{
    Pelma::String accessToken;
};

struct BindResponse
{
    KVXCommonAPI::Status status = KVXCommonAPI::Status::Error;
    KVXCommonAPI::ErrorCode errorCode = KVXCommonAPI::ErrorCode::none;
    Pelma::String errorText = {};
    Pelma::String external = {};
};

enum class RenamingCost : Pelma::int32
{
    Full = 0,
    BackyardFreeRenaming = 1,
    DemoFreeFirstRenaming = 2,
};

/// How far an unfinished renaming has come.
enum class RenamingState : Pelma::int32
{
    None = 0,
    Processing = 1,
    InvoiceProcessed = 2,
    Renamed = 3,
    TimedOut = 4,
};

struct ChangeNicknameRequest
{
    Pelma::String name;
    RenamingCost cost = RenamingCost::Full;
};

struct RenamingStatusResponse
{
    KVXCommonAPI::Status status = KVXCommonAPI::Status::Error;
    RenamingCost freeRenaming = RenamingCost::Full;
    RenamingState pendingState = RenamingState::None;
    KVXCommonAPI::ErrorCode errorCode = KVXCommonAPI::ErrorCode::none;
    Pelma::int32 timeRestriction = 0;
    Pelma::String errorText;
};

struct CreateCredentialsRequest
{
    Pelma::String login;
    Pelma::String password;
    Pelma::String captchaSessionKey;
    Pelma::String captchaAnswer;
};

struct ActivationRequest
{
    Pelma::String code;
};

struct UpdateCredentialsRequest
{
    Pelma::String password;
};

struct CredentialsStateResponse
{
    KVXCommonAPI::Status status = KVXCommonAPI::Status::Error;
    /// Such as "email_sent", "email_activated" or "complete".
    Pelma::String state;
    Pelma::String login;
    Pelma::String errorText;
};

struct ChangeResponse
{
    KVXCommonAPI::Status status = KVXCommonAPI::Status::Error;
    KVXCommonAPI::ErrorCode errorCode = KVXCommonAPI::ErrorCode::none;
    KVXCommonAPI::FormErrors formErrors = {};
    Pelma::String errorText = {};
};
} // namespace KVXPersonalAPI
