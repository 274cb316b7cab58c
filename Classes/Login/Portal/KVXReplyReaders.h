#pragma once

#include "Classes/Login/Portal/KVXNicknameValidationAPI.h"
#include "Classes/Login/Portal/KVXPersonalAPI.h"
#include "Classes/Login/Portal/KVXRawResponse.h"

class UrlRequest;

/// Turn the portal's replies into result records. Every request has a `UrlStringStream` as its sink.
namespace KVXReplyReaders
{
constexpr Pelma::uint32 kPollIntervalMS = 1000;

/// Sends a form and, while the portal is still at work on it, polls for the outcome. Blocks.
KVXRawResponse ProcessKVXResponse(UrlRequest& request, const Pelma::String& userAgent,
                                  Pelma::uint32 pollIntervalMS = kPollIntervalMS);

// These read a request that has run.
KVXNicknameValidationAPI::Response ReadNicknameCheck(const UrlRequest& request);
KVXCommonAPI::CaptchaResponse ReadCaptcha(const UrlRequest& request);
KVXPersonalAPI::RenamingStatusResponse ReadRenamingStatus(const UrlRequest& request);
KVXPersonalAPI::CredentialsStateResponse ReadCredentialsState(const UrlRequest& request);
} // namespace KVXReplyReaders
