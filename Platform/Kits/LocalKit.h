#pragma once

#include "Engine/Application/Driver/DriverCommand.h"
#include "Engine/Core/Base/BaseObject.h"
#include "Engine/Core/Base/Function.h"

#include <deque>
#include <map>

/// What all stand-ins share: a record of what they were told, and a script of how to answer.
/// The driver reaches both with the command "kit.<name>". Keys, tokens and signatures are never recorded.
class LocalKit
{
public:
    using Arguments = std::map<std::string, std::string>;

    struct Call
    {
        std::string name;
        Arguments arguments;
    };

    virtual ~LocalKit();

    /// Changes the entries of the script that the map names. The script begins as the kit's "standIn" map in
    /// "~res:/services.yaml".
    void Script(const Pelma::YamlNode& changes);
    void Script(const char* yaml);

    /// Oldest first; only the latest are kept.
    const std::deque<Call>& GetCalls() const { return calls; }
    std::vector<std::string> GetCallNames() const;
    void ClearCalls() { calls.clear(); }

protected:
    explicit LocalKit(const std::string& name);

    const Pelma::YamlNode& GetScript() const { return script; }
    void Record(std::string name, Arguments arguments = {});
    /// Runs on the main thread after the present call, and while the script says "hold" not before that is lifted.
    void Answer(Pelma::Function<void()> answer);

    virtual void OnScriptChanged(const Pelma::YamlNode& /*changes*/) {}
    /// What the driver shows beside the calls.
    virtual Pelma::Json::Members DescribeState() const { return {}; }

private:
    void PostAnswers();
    Pelma::Json OnDriverCommand(const Pelma::YamlNode& request);

    Pelma::YamlNode script;
    std::deque<Call> calls;
    std::vector<Pelma::Function<void()>> heldAnswers;
    /// The answers on their way are tied to this, and so end with the kit.
    Pelma::RefPtr<Pelma::BaseObject> lifetime;
    Pelma::DriverCommand command;
};
