#pragma once

#include <cstdint>

/// How a log-on ended. The login server sends it as one byte; the values below 64 and 88 to 90 are the client's own.
class LogOnStatus
{
public:
    enum Status : std::int32_t
    {
        NOT_SET = 0,
        LOGGED_ON,
        CONNECTION_FAILED,
        DNS_LOOKUP_FAILED,
        UNKNOWN_ERROR,
        CANCELLED,
        ALREADY_ONLINE_LOCALLY,
        PUBLIC_KEY_LOOKUP_FAILED,

        LOGIN_MALFORMED_REQUEST = 64,
        LOGIN_BAD_PROTOCOL_VERSION,
        LOGIN_REJECTED_NO_SUCH_USER,
        LOGIN_REJECTED_INVALID_PASSWORD,
        LOGIN_REJECTED_ALREADY_LOGGED_IN,
        LOGIN_REJECTED_BAD_DIGEST,
        LOGIN_REJECTED_DB_GENERAL_FAILURE,
        LOGIN_REJECTED_DB_NOT_READY,
        LOGIN_REJECTED_ILLEGAL_CHARACTERS,
        LOGIN_REJECTED_SERVER_NOT_READY,
        LOGIN_REJECTED_UPDATER_NOT_READY,
        LOGIN_REJECTED_NO_BASEAPPS,
        LOGIN_REJECTED_BASEAPP_OVERLOAD,
        LOGIN_REJECTED_CELLAPP_OVERLOAD,
        LOGIN_REJECTED_BASEAPP_TIMEOUT,
        LOGIN_REJECTED_BASEAPPMGR_TIMEOUT,
        LOGIN_REJECTED_DBMGR_OVERLOAD,
        LOGIN_REJECTED_LOGINS_NOT_ALLOWED,
        LOGIN_REJECTED_RATE_LIMITED,
        LOGIN_REJECTED_AUTH_SERVICE_NO_SUCH_ACCOUNT,
        LOGIN_REJECTED_AUTH_SERVICE_LOGIN_DISALLOWED,
        LOGIN_REJECTED_AUTH_SERVICE_UNREACHABLE,
        LOGIN_REJECTED_AUTH_SERVICE_INVALID_RESPONSE,
        LOGIN_REJECTED_AUTH_SERVICE_GENERAL_FAILURE,
        LOGIN_REJECTED_NO_LOGINAPP,
        LOGIN_REJECTED_NO_LOGINAPP_RESPONSE,
        LOGIN_REJECTED_NO_BASEAPP_RESPONSE,

        LOGIN_REJECTED_REGISTRATION_NOT_ALLOWED = 246,
        LOGIN_REJECTED_REGISTRATION_NOT_CONFIRMED,
        LOGIN_REJECTED_NOT_REGISTERED,
        LOGIN_REJECTED_ACTIVATING,
        LOGIN_REJECTED_UNABLE_TO_PARSE_JSON,
        LOGIN_REJECTED_USERS_LIMIT,
        LOGIN_REJECTED_LOGIN_QUEUE,
        LOGIN_REJECTED_BAN,
        LOGIN_CUSTOM_DEFINED_ERROR,
    };

    constexpr LogOnStatus(Status value = NOT_SET)
        : value_(value)
    {
    }

    /// The server may send values that have no name here.
    constexpr explicit LogOnStatus(int value)
        : value_(static_cast<Status>(value))
    {
    }

    constexpr Status value() const { return value_; }
    constexpr bool succeeded() const { return value_ == LOGGED_ON; }

    constexpr bool operator==(const LogOnStatus&) const = default;

private:
    Status value_;
};
