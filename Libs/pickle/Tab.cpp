#include "Libs/pickle/Val.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace OC
{
namespace
{

// Most dictionaries are small records, which are searched faster than a key is hashed.
constexpr size_t kLargestWithoutIndex = 12;

} // namespace

Tab::Tab() = default;
Tab::Tab(Tab&& other) noexcept = default;
Tab::~Tab() = default;

Tab::Tab(std::initializer_list<Entry> entries)
{
    for (const Entry& entry : entries)
    {
        (*this)[entry.key] = entry.value;
    }
}

Tab::Tab(const Tab& other)
    : entries_(other.entries_)
{
    rebuildIndex();
}

Tab& Tab::operator=(Tab other) noexcept
{
    entries_.swap(other.entries_);
    index_.swap(other.index_);
    return *this;
}

const Val* Tab::find(const Val& key) const
{
    if (index_.empty())
    {
        for (const Entry& entry : entries_)
        {
            if (entry.key == key)
            {
                return &entry.value;
            }
        }
        return nullptr;
    }

    const size_t mask = index_.size() - 1;
    for (size_t slot = key.hash() & mask; index_[slot] != nullptr; slot = (slot + 1) & mask)
    {
        if (index_[slot]->key == key)
        {
            return &index_[slot]->value;
        }
    }
    return nullptr;
}

Val* Tab::find(const Val& key)
{
    return const_cast<Val*>(std::as_const(*this).find(key));
}

Val& Tab::operator[](Val key)
{
    Val* existing = tryInsert(std::move(key), Val());
    return existing != nullptr ? *existing : entries_.back().value;
}

Val* Tab::tryInsert(Val&& key, Val&& value)
{
    if (Val* existing = find(key))
    {
        return existing;
    }

    Entry& entry = entries_.emplace_back(std::move(key), std::move(value));
    if (entries_.size() * 2 <= index_.size())
    {
        addToIndex(entry);
    }
    else if (entries_.size() > kLargestWithoutIndex || !index_.empty())
    {
        rebuildIndex();
    }
    return nullptr;
}

bool Tab::remove(const Val& key)
{
    const Val* value = find(key);
    if (value == nullptr)
    {
        return false;
    }
    entries_.remove_if([value](const Entry& entry) { return &entry.value == value; });
    rebuildIndex();
    return true;
}

bool Tab::operator==(const Tab& other) const
{
    return entries() == other.entries() && std::all_of(begin(), end(), [&other](const Entry& entry) {
               const Val* twin = other.find(entry.key);
               return twin != nullptr && *twin == entry.value;
           });
}

void Tab::rebuildIndex()
{
    index_.clear();
    if (entries_.size() > kLargestWithoutIndex)
    {
        index_.resize(std::bit_ceil(entries_.size() * 3));
        for (Entry& entry : entries_)
        {
            addToIndex(entry);
        }
    }
}

void Tab::addToIndex(Entry& entry)
{
    const size_t mask = index_.size() - 1;
    size_t slot = entry.key.hash() & mask;
    while (index_[slot] != nullptr)
    {
        slot = (slot + 1) & mask;
    }
    index_[slot] = &entry;
}

} // namespace OC
