/*
 * Turns the option sections in a player's state into one pickle, and replaces them one section at
 * a time. Pickle only reads the state. Save edits it through the caller's `change`, so the caller
 * decides how the new state is kept.
 */
#include "DevServer/Economy/ClientOptionSections.h"

#include "Classes/Common/AccountProtocol/AccountResults.h"
#include "Libs/pickle/PickleWriter.h"

using namespace AccountResults;

namespace DevServer::ClientOptionSections
{
std::string Pickle(const PlayerState& state)
{
    OC::Tab sections;
    for (const auto& [name, texts] : state.clientOptions)
    {
        OC::Val& section = sections[name] = OC::Tab();
        for (const auto& [key, text] : texts)
        {
            section[key] = text;
        }
    }
    return OC::Dumps(sections);
}

Answer Save(Economy::Script& script, const Change& change, const std::vector<std::string>& names,
            const std::vector<std::string>& values)
{
    // Comes before the check of the lists, so a scripted refusal is used up even by a request that
    // does not match.
    if (std::vector<int>& refusals = script.optionsRefusals; !refusals.empty())
    {
        const auto result = static_cast<std::int16_t>(refusals.back());
        refusals.pop_back();
        return {result, "SCRIPTED"};
    }
    // The first name is that of the section.
    if (names.size() != values.size() + 1)
    {
        return {RES_FAILURE, "WRONG_ARGS"};
    }
    // The check above leaves at least one name here, so front() is valid; two values need three
    // names.
    change([&](PlayerState& changed) {
        // Emptied first, so that keys absent from the new lists do not survive.
        auto& section = changed.clientOptions[names.front()] = {};
        for (std::size_t i = 0; i < values.size(); ++i)
        {
            section[names[i + 1]] = values[i];
        }
    });
    return {RES_SUCCESS, ""};
}
} // namespace DevServer::ClientOptionSections
