#pragma once

#include "Libs/pickle/Val.h"

#include <map>

namespace OC
{

enum Serialization_e
{
    SERIALIZE_P0 = 0,
    SERIALIZE_P2 = 2
};

/// What Python's array.array loads as.
enum ArrayDisposition_e
{
    AS_NUMERIC = 0,
    AS_LIST = 1
};

/// Reads a Python pickle of protocol 0, 1 or 2. Nothing in it is ever run: a Python class is known only through a
/// factory registered here. Those for complex, OrderedDict and array are built in.
class PickleLoader
{
public:
    using Factory = void (*)(const std::string& name, const Val& arguments, const Val& environment, Val& result);
    using Factories = std::map<std::string, Factory, std::less<>>;

    /// What loading may hold at most beyond the bytes themselves, whatever they are. Half a megabyte of account data
    /// takes a sixth.
    static constexpr size_t kMemoryCeiling = size_t{64} << 20;

    /// The bytes must outlive the loader.
    explicit PickleLoader(std::string_view bytes);

    /// The name is "module\nclass\n". Replaces an earlier entry.
    void registerFactory(const std::string& name, Factory factory);

    /// The dictionary that factories are given; it holds "supportsNumeric".
    Val& environment() { return environment_; }

    /// Throws a std::exception for anything malformed, unknown or unreasonably large.
    void decode_(Val& result) const;

private:
    std::string_view bytes_;
    Factories factories_;
    Val environment_;
};

/// Loads with the built-in factories only. Throws like PickleLoader::decode_.
void LoadValFromArray(const Array<char>& bytes, Val& result, Serialization_e kind, ArrayDisposition_e arrays,
                      bool convert);

} // namespace OC
