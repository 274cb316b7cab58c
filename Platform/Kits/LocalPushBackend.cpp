/*
 * Stands in for a push service whose installation record lives in memory. Callers edit that record
 * directly, saving merely records the call and answers with the scripted error, and the driver
 * sees a description without the tokens.
 */
#include "Platform/Kits/LocalPushBackend.h"

LocalPushBackend::LocalPushBackend()
    : LocalKit("push")
{
}

void LocalPushBackend::Initialise(const std::string& applicationId, const std::string& /*clientKey*/)
{
    Record("Initialise", {{"applicationId", applicationId}});
}

void LocalPushBackend::TrackApplicationOpen(const std::optional<PushPayload>& payload)
{
    // An open without a payload is recorded with no arguments.
    Record("TrackApplicationOpen", payload.value_or(PushPayload()));
}

void LocalPushBackend::SaveInBackground(Pelma::Function<void(const std::string& error)> completion)
{
    Record("SaveInBackground");
    // "saveError" is read when the answer runs, so a script changed while the answer is held still
    // decides the outcome.
    Answer([this, completion] { completion(GetScript()["saveError"].AsString("")); });
}

void LocalPushBackend::OnScriptChanged(const Pelma::YamlNode& changes)
{
    installation.badge = changes["badge"].AsInt32(installation.badge);
}

Pelma::Json::Members LocalPushBackend::DescribeState() const
{
    // A copy, so that hiding the account token leaves the installation's own value alone. Of the
    // device token only its presence is told.
    Arguments values = installation.values;
    if (const auto token = values.find("accountToken"); token != values.end())
    {
        token->second = "(hidden)";
    }
    return {{"has_device_token", installation.deviceToken.has_value()},
            {"badge", installation.badge},
            {"values", values},
            {"channels", installation.channels.value_or(std::vector<std::string>())}};
}
