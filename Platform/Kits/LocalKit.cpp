#include "Platform/Kits/LocalKit.h"

#include "Engine/Core/Data/YamlParser.h"
#include "Engine/Core/Threads/JobManager.h"

using namespace Pelma;

namespace
{
constexpr std::size_t kCallsKept = 1000;
} // namespace

LocalKit::LocalKit(const std::string& name)
    : script(YamlParser::Load("~res:/services.yaml")[name]["standIn"])
    , lifetime(MakeRef<BaseObject>())
    , command("kit." + name, [this](const YamlNode& request) { return OnDriverCommand(request); })
{
}

LocalKit::~LocalKit() = default;

void LocalKit::Script(const YamlNode& changes)
{
    for (const YamlNode& change : changes)
    {
        script.Set(change.GetKey(), change);
    }
    // Comes after the entries are set, so that lifting "hold" counts at once, and before
    // OnScriptChanged, so that answers held earlier are queued ahead of any that the kit adds
    // there.
    PostAnswers();
    OnScriptChanged(changes);
}

void LocalKit::Script(const char* yaml)
{
    Script(YamlParser::Parse(yaml));
}

std::vector<std::string> LocalKit::GetCallNames() const
{
    std::vector<std::string> names;
    for (const Call& call : calls)
    {
        names.push_back(call.name);
    }
    return names;
}

void LocalKit::Record(std::string name, Arguments arguments)
{
    calls.push_back({std::move(name), std::move(arguments)});
    if (calls.size() > kCallsKept)
    {
        calls.pop_front();
    }
}

void LocalKit::Answer(Function<void()> answer)
{
    heldAnswers.push_back(std::move(answer));
    PostAnswers();
}

void LocalKit::PostAnswers()
{
    if (script["hold"].AsBool())
    {
        return;
    }
    // The list is emptied before posting, so no answer is posted twice. Setting "hold" later does
    // not call back those already posted.
    for (const Function<void()>& answer : std::exchange(heldAnswers, {}))
    {
        JobManager::CreateMainJob({lifetime.Get(), answer});
    }
}

Json LocalKit::OnDriverCommand(const YamlNode& request)
{
    // Applied before describing, so the reply shows the kit's state after the change. Answers
    // released here run later, and their effects show in a later reply.
    Script(request["script"]);

    std::vector<Json> described;
    for (const Call& call : calls)
    {
        described.push_back(Json::Object({{"name", call.name}, {"arguments", call.arguments}}));
    }
    Json::Members members = DescribeState();
    members.emplace_back("calls", Json::Array(described));
    return Json::Object(members);
}
