#pragma once

#include <cstddef>
#include <functional>
#include <unordered_map>
#include <utility>

namespace Pelma
{
/// An unordered map whose read-only lookup of a missing key gives a default value instead of failing, so that readers
/// of a table that may lack an entry need no test of their own. Iterates in no particular order.
///
///     HashMap<FastName, Vector<float>> series(128);
///     series[name].push_back(1.0f);             // adds the entry when it is new
///     const auto& samples = std::as_const(series)[other];   // empty when there is none
template <class Key, class Value, class Hash = std::hash<Key>>
class HashMap
{
    using Table = std::unordered_map<Key, Value, Hash>;

public:
    using iterator = typename Table::iterator;
    using const_iterator = typename Table::const_iterator;

    explicit HashMap(std::size_t bucketCount = 128, Value defaultValue = Value())
        : table(bucketCount)
        , missing(std::move(defaultValue))
    {
    }

    /// The entry, created from the default value when the key is new.
    Value& operator[](const Key& key) { return table.try_emplace(key, missing).first->second; }
    /// The entry, or the default value when there is none; the table is left as it is.
    const Value& operator[](const Key& key) const
    {
        const auto found = table.find(key);
        return found == table.end() ? missing : found->second;
    }

    bool Contains(const Key& key) const { return table.contains(key); }
    std::size_t size() const { return table.size(); }
    bool empty() const { return table.empty(); }
    void clear() { table.clear(); }

    iterator begin() { return table.begin(); }
    iterator end() { return table.end(); }
    const_iterator begin() const { return table.begin(); }
    const_iterator end() const { return table.end(); }

private:
    Table table;
    Value missing;
};
} // namespace Pelma
