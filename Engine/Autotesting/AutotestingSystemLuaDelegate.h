#pragma once

struct lua_State;

namespace Pelma
{
/// The game's side of the script runner: it adds the game's own operations to the scripts' Lua state.
class AutotestingSystemLuaDelegate
{
public:
    /// Registers the game's modules in the state before the script runs. False stops the script from starting.
    virtual bool LoadWrappedLuaObjects(lua_State* state) = 0;

protected:
    ~AutotestingSystemLuaDelegate() = default;
};
} // namespace Pelma
