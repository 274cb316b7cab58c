/*
 * Finds and converts values sent by the server, answering a gap with null, None or an empty text,
 * so that callers can read optional fields without testing for each one.
 */
#include "Classes/NQ/Account/ServerValues.h"

#include "Classes/Framework/AppContext.h"
#include "Classes/Framework/GameCore.h"
#include "Engine/Core/Strings/UTF8Utils.h"

namespace ServerValues
{
const OC::Val* FindPresent(const OC::Val& root, const std::string& path)
{
    const OC::Val* value = ValUtils::FindVal(root, path);
    // A None that was sent is treated like a missing value.
    return value && !value->isNone() ? value : nullptr;
}

const OC::Val* FindReplacement(const OC::Val& dictionary, const char* name)
{
    // For the name "quests" the key is the tuple ("quests", "_r"), which is distinct from the
    // plain string key.
    return dictionary.find(OC::Tup{name, "_r"});
}

const OC::Val& Entry(const OC::Val& dictionary, const OC::Val& key)
{
    const OC::Val* value = dictionary.find(key);
    // The result refers into the dictionary or to the shared None, so it must not be used after
    // the dictionary is gone.
    return value ? *value : OC::None;
}

const OC::Val& Element(const OC::Val& sequence, std::size_t position)
{
    return sequence.isSequence() && position < sequence.entries() ? sequence.sequence()[position] : OC::None;
}

ItemCompactDescr ToItem(const OC::Val& value)
{
    return ItemCompactDescr(value.as<int32_t>());
}

std::vector<ItemCompactDescr> ToItems(const OC::Val& collection)
{
    std::vector<ItemCompactDescr> items;
    for (const OC::Val& value : collection.values())
    {
        items.push_back(ToItem(value));
    }
    return items;
}

std::wstring ToLocalizedText(const OC::Val& translations)
{
    if (!translations.isDictionary())
    {
        return {};
    }
    const GameCore* core = GameCore::GetCore();
    // English is the language while there is no GameCore to ask.
    const OC::Val text =
        ValUtils::ExtractLocalizedVal(translations, core ? core->GetAppContext()->GetServerLanguageCode() : "en");
    return text.isString() ? Pelma::UTF8Utils::EncodeToWideString(text.string()) : std::wstring();
}
} // namespace ServerValues
