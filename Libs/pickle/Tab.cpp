/*
 * Keeps a dictionary as a singly linked list of nodes in insertion order, with a hash index over
 * them once it outgrows a linear search. Nodes are cut from blocks that stay put for the life of
 * the dictionary, so the list and the index can hold plain pointers, and nodes of removed entries
 * wait in a spare list for reuse. Lookups and inserts take an empty index_ as the sign to walk the
 * list instead of probing. A change to the entries must leave list, count and index in agreement.
 */
#include "Libs/pickle/Val.h"

#include <algorithm>
#include <bit>
#include <new>
#include <utility>

namespace OC
{
namespace
{

// Most dictionaries are small records, which are searched faster than a key is hashed.
constexpr size_t kLargestWithoutIndex = 12;

} // namespace

// One allocation holds this header and, right behind it, raw room for the nodes. The used count
// never goes down: a removed node goes to the spare list, not back to its block.
struct Tab::Block
{
    Block* next;
    size_t capacity;
    size_t used;

    Node* nodes() { return reinterpret_cast<Node*>(this + 1); }

    static Block* make(size_t capacity, Block* next)
    {
        return new (Pool::allocate(sizeof(Block) + capacity * sizeof(Node))) Block{next, capacity, 0};
    }

    static void release(Block* block) { Pool::release(block, sizeof(Block) + block->capacity * sizeof(Node)); }
};

Tab::Tab(Tab&& other) noexcept
    : first_(std::exchange(other.first_, nullptr))
    , last_(std::exchange(other.last_, nullptr))
    , entries_(std::exchange(other.entries_, 0))
    , spare_(std::exchange(other.spare_, nullptr))
    , blocks_(std::exchange(other.blocks_, nullptr))
    , index_(std::move(other.index_))
{
}

Tab::~Tab()
{
    // Just the linked nodes hold a live entry. Spare ones had theirs destroyed in remove(), and
    // the unused rest of a block was never constructed.
    for (Node* node = first_; node != nullptr; node = node->next)
    {
        node->entry.~Entry();
    }
    while (blocks_ != nullptr)
    {
        Block::release(std::exchange(blocks_, blocks_->next));
    }
}

Tab::Tab(std::initializer_list<Entry> entries)
{
    for (const Entry& entry : entries)
    {
        (*this)[entry.key] = entry.value;
    }
}

Tab::Tab(const Tab& other)
{
    reserveNodes(other.entries_);
    for (const Entry& entry : other)
    {
        // The keys of a dictionary are distinct already, so nodes are linked without a lookup and
        // the index is built once at the end.
        Node* node = new (newNode()) Node{nullptr, Entry(entry.key, entry.value)};
        (last_ != nullptr ? last_->next : first_) = node;
        last_ = node;
    }
    entries_ = other.entries_;
    rebuildIndex();
}

Tab& Tab::operator=(Tab other) noexcept
{
    std::swap(first_, other.first_);
    std::swap(last_, other.last_);
    std::swap(entries_, other.entries_);
    std::swap(spare_, other.spare_);
    std::swap(blocks_, other.blocks_);
    index_.swap(other.index_);
    return *this;
}

void Tab::reserve(size_t more)
{
    reserveNodes(more);
    // The index is sized for them all now, rather than outgrown and rebuilt on the way.
    const size_t total = entries_ + more;
    if (total > kLargestWithoutIndex && total * 2 > index_.size())
    {
        rebuildIndex(total);
    }
}

void Tab::reserveNodes(size_t more)
{
    const size_t room = blocks_ != nullptr ? blocks_->capacity - blocks_->used : 0;
    if (more > room)
    {
        blocks_ = Block::make(more - room, blocks_);
    }
}

/// Memory for a node, not yet constructed.
Tab::Node* Tab::newNode()
{
    if (spare_ != nullptr)
    {
        return std::exchange(spare_, spare_->next);
    }
    if (blocks_ == nullptr || blocks_->used == blocks_->capacity)
    {
        // A new block is as large as the dictionary so far, which doubles the room: blocks of 4,
        // 4, 8 and 16 nodes when entries are added one by one.
        constexpr size_t kFirstBlock = 4;
        blocks_ = Block::make(std::max(kFirstBlock, entries_), blocks_);
    }
    return blocks_->nodes() + blocks_->used++;
}

const Val* Tab::find(const Val& key) const
{
    if (index_.empty())
    {
        for (const Entry& entry : *this)
        {
            if (entry.key == key)
            {
                return &entry.value;
            }
        }
        return nullptr;
    }

    const size_t mask = index_.size() - 1;
    // The index is at most half full, so a probe reaches an empty slot and the loop ends. Its size
    // is a power of two, which lets the mask wrap the slot around.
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
    // When tryInsert() returns null it has just linked the new entry at the end of the list.
    return existing != nullptr ? *existing : last_->entry.value;
}

Val* Tab::tryInsert(Val&& key, Val&& value)
{
    Entry** free = nullptr; // the slot of the index where the key belongs
    if (index_.empty())
    {
        for (Node* node = first_; node != nullptr; node = node->next)
        {
            if (node->entry.key == key)
            {
                return &node->entry.value;
            }
        }
    }
    else
    {
        const size_t mask = index_.size() - 1;
        size_t slot = key.hash() & mask;
        for (; index_[slot] != nullptr; slot = (slot + 1) & mask)
        {
            if (index_[slot]->key == key)
            {
                return &index_[slot]->value;
            }
        }
        free = &index_[slot];
    }

    Node* node = new (newNode()) Node{nullptr, Entry(std::move(key), std::move(value))};
    (last_ != nullptr ? last_->next : first_) = node;
    last_ = node;
    ++entries_;
    // The free slot serves while the index stays at most half full. The 13th entry builds an index
    // of 64 slots, which lasts up to 32 entries; the 33rd has it rebuilt with 128.
    if (free != nullptr && entries_ * 2 <= index_.size())
    {
        *free = &node->entry;
    }
    else if (entries_ > kLargestWithoutIndex || !index_.empty())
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

    Node* before = nullptr;
    Node* node = first_;
    while (&node->entry.value != value)
    {
        before = std::exchange(node, node->next);
    }
    (before != nullptr ? before->next : first_) = node->next;
    if (last_ == node)
    {
        last_ = before;
    }
    node->entry.~Entry();
    node->next = std::exchange(spare_, node);
    --entries_;
    // Emptying a single slot would break the probe for keys that were pushed past it, so the index
    // is built anew, or dropped when few entries are left.
    rebuildIndex();
    return true;
}

bool Tab::operator==(const Tab& other) const
{
    // With equal counts and distinct keys, finding each entry of one side in the other is enough.
    return entries() == other.entries() && std::all_of(begin(), end(), [&other](const Entry& entry) {
               const Val* twin = other.find(entry.key);
               return twin != nullptr && *twin == entry.value;
           });
}

void Tab::rebuildIndex(size_t room)
{
    index_.clear();
    if (std::max(room, entries_) > kLargestWithoutIndex)
    {
        // Clearing first makes resize() fill all slots with null. Three slots per entry are
        // rounded up to a power of two: 13 entries need 39 and get 64.
        index_.resize(std::bit_ceil(std::max(room, entries_) * 3));
        for (Entry& entry : *this)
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
