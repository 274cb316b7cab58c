#pragma once

#include "Engine/Core/Data/KeyedArchive.h"

namespace Pelma
{
/// Small settings that the platform keeps for the application. An object reads them as it is made, and its changes
/// last only once it is saved.
class UserDefaults
{
public:
    UserDefaults();

    /// False and "" when absent.
    bool GetBool(std::string_view key) const { return values.GetBool(key); }
    String GetString(std::string_view key) const { return values.GetString(key); }
    void SetBool(std::string_view key, bool value) { values.SetBool(key, value); }
    void SetString(std::string_view key, std::string_view value) { values.SetString(key, value); }
    bool Save() const;

private:
    KeyedArchive values;
};
} // namespace Pelma
