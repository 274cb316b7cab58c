#pragma once

#include "Libs/pickle/Pool.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <iosfwd>
#include <iterator>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

/// Python values in C++: what the game server's pickles load into.
namespace OC
{

class Arr;
class BigInt;
class NumericArray;
class OTab;
class Sequence;
class Tab;
class Tup;

template <typename T>
using Array = std::vector<T>;

struct Complex
{
    double real;
    double imaginary;

    bool operator==(const Complex&) const = default;
};

/// A dynamic value. Copies are deep. Asking a value for what its kind cannot give throws a std::exception.
class Val
{
public:
    enum class Kind : uint8_t
    {
        None,
        Bool,
        Int,  ///< Any integer that fits int64_t, whatever type it was built from.
        UInt, ///< An integer above that range that fits uint64_t.
        Real,
        Complex,
        String, ///< Bytes; text is UTF-8.
        BigInt, ///< An integer beyond 64 bits.
        Tab,
        OTab,
        Tup,
        Arr,
        NumericArray
    };

    struct Item;

    Val() noexcept {}
    Val(double value) noexcept;
    Val(Complex value);
    Val(const char* text);
    Val(std::string_view bytes);
    Val(std::string bytes);
    Val(BigInt value);
    Val(Tab value);
    Val(OTab value);
    Val(Tup value);
    Val(Arr value);
    Val(NumericArray value);

    /// From bool, any integer or an enumeration.
    template <typename T>
        requires std::is_integral_v<T> || std::is_enum_v<T>
    Val(T value) noexcept
        : kind_(std::is_same_v<T, bool> ? Kind::Bool : Kind::Int)
        , integer_(static_cast<int64_t>(value))
    {
        if (std::is_unsigned_v<T> && integer_ < 0)
        {
            kind_ = Kind::UInt;
        }
    }

    Val(const Val& other)
        : kind_(other.kind_)
        , integer_(other.integer_)
    {
        if (kind_ >= Kind::Complex)
        {
            copyShared();
        }
    }
    Val(Val&& other) noexcept
        : kind_(other.kind_)
        , integer_(other.integer_)
    {
        other.kind_ = Kind::None;
    }

    Val& operator=(Val other) noexcept;

    /// An empty dictionary, ordered dictionary, tuple, list or numeric array; throws for any other kind.
    static Val emptyOf(Kind kind);

    ~Val()
    {
        if (kind_ >= Kind::Complex)
        {
            destroy();
        }
    }

    Kind kind() const { return kind_; }
    bool isNone() const { return kind_ == Kind::None; }
    bool isBool() const { return kind_ == Kind::Bool; }
    bool isInteger() const { return kind_ == Kind::Int || kind_ == Kind::UInt || kind_ == Kind::BigInt; }
    bool isReal() const { return kind_ == Kind::Real; }
    bool isComplex() const { return kind_ == Kind::Complex; }
    bool isNumeric() const { return isInteger() || isReal() || isComplex(); }
    bool isString() const { return kind_ == Kind::String; }
    bool isDictionary() const { return kind_ == Kind::Tab || kind_ == Kind::OTab; }
    bool isTuple() const { return kind_ == Kind::Tup; }
    bool isList() const { return kind_ == Kind::Arr; }
    bool isSequence() const { return kind_ >= Kind::Tup; }
    bool isContainer() const { return kind_ >= Kind::Tab; }

    /// Converts to bool (Python's truth value), any integer or enumeration, float, double or std::string.
    /// Scalars never fail: None is 0 and "None", reals truncate, integers keep their low bits, and a string gives its
    /// leading number. A container throws when asked for a number.
    template <typename T>
    T as() const
    {
        if constexpr (std::is_same_v<T, bool>)
        {
            return isTrue();
        }
        else if constexpr (std::is_same_v<T, std::string>)
        {
            return toText();
        }
        else if constexpr (std::is_floating_point_v<T>)
        {
            return static_cast<T>(toReal());
        }
        else
        {
            return static_cast<T>(toInteger());
        }
    }

    /// The converted values() of a container.
    template <typename T>
    std::vector<T> asVector() const
    {
        std::vector<T> result;
        for (const Val& value : values())
        {
            result.push_back(value.as<T>());
        }
        return result;
    }

    // The stored object itself. Each throws for any other kind.
    const std::string& string() const;
    Complex complex() const;
    const BigInt& bigInt() const;
    const Tab& tab() const
    {
        if (!isDictionary())
        {
            throwNotA("a dictionary");
        }
        return *tab_;
    }
    Tab& tab() { return const_cast<Tab&>(std::as_const(*this).tab()); }
    const Sequence& sequence() const
    {
        if (!isSequence())
        {
            throwNotA("a sequence");
        }
        return *sequence_;
    }
    Sequence& sequence() { return const_cast<Sequence&>(std::as_const(*this).sequence()); }

    /// The size of a container; throws for a scalar.
    size_t entries() const;

    /// The entry of a dictionary, or null when it is absent or this is no dictionary. Never throws.
    const Val* find(const Val& key) const;
    Val* find(const Val& key);
    bool contains(const Val& key) const { return find(key) != nullptr; }

    /// The entry of a dictionary, or None (or the fallback) when it is absent. Throws when this is no dictionary.
    const Val& get(const Val& key) const;
    Val get(const Val& key, Val fallback) const;

    /// The entry of a dictionary by key, or of a sequence by position. Throws when there is none.
    const Val& at(const Val& key) const;
    const Val& operator[](const Val& key) const { return at(key); }

    /// Like at(), but a dictionary gains a missing key, with None.
    Val& operator[](const Val& key);

    /// One walk for dictionaries, lists and tuples; a sequence is keyed "0", "1", ... Anything else is empty.
    std::vector<Item> items() const;
    std::vector<std::reference_wrapper<const Val>> values() const;

    /// Values of different kinds are never equal: 1, 1.0, True and "1" are four keys.
    bool operator==(const Val& other) const
    {
        return kind_ == other.kind_ && (kind_ == Kind::Int      ? integer_ == other.integer_
                                        : kind_ == Kind::String ? sameBytes(other)
                                                                : equalsSameKind(other));
    }

    size_t hash() const { return kind_ == Kind::Int || kind_ == Kind::Bool ? mix(integer_) : hashOther(); }

    /// The value as Python would list it, strings in quotes.
    std::string repr() const;

private:
    struct SharedString;

    void destroy() noexcept;
    void copyShared();
    size_t hashOther() const;

    /// Spreads every bit over the low ones, which pick a dictionary's slot: item descriptors differ only higher up.
    static size_t mix(uint64_t bits)
    {
        bits *= 0x9E3779B97F4A7C15;
        return bits ^ bits >> 32;
    }
    [[noreturn]] void throwNotA(const char* wanted) const;

    bool equalsSameKind(const Val& other) const;
    bool sameBytes(const Val& other) const;
    bool isTrue() const;
    int64_t toInteger() const;
    double toReal() const;
    std::string toText() const;

    Kind kind_ = Kind::None;
    union
    {
        int64_t integer_ = 0; ///< Also stands for whichever member is live when a value is moved.
        double real_;
        Complex* complex_;
        SharedString* string_;
        BigInt* bigInt_;
        Tab* tab_;
        Sequence* sequence_;
    };
};

/// A string never changes once it is in a value, so copies can share it.
struct Val::SharedString : Pooled
{
    explicit SharedString(std::string&& bytes)
        : bytes(std::move(bytes))
    {
    }

    const std::string bytes;
    std::atomic<uint32_t> owners = 1;
};

inline const std::string& Val::string() const
{
    if (!isString())
    {
        throwNotA("a string");
    }
    return string_->bytes;
}

inline bool Val::sameBytes(const Val& other) const
{
    return string_ == other.string_ || string_->bytes == other.string_->bytes;
}

struct Val::Item
{
    Val key;
    const Val& value;
};

extern const Val None;

std::ostream& operator<<(std::ostream& stream, const Val& value);

/// Turns ordered dictionaries into dictionaries, tuples into lists and big integers into strings, at every depth.
void ConvertAllOTabTupBigIntToTabArrStr(Val& value);

/// What lists, tuples and numeric arrays share. Most are short, so a few elements live in place.
class Sequence : public Pooled
{
public:
    Sequence() noexcept {}
    Sequence(std::initializer_list<Val> elements);
    Sequence(const Sequence& other);
    Sequence(Sequence&& other) noexcept;
    Sequence& operator=(Sequence other) noexcept;
    ~Sequence();

    size_t entries() const { return size_; }
    void reserve(size_t count);
    void append(Val value)
    {
        if (size_ == capacity_)
        {
            reserve(size_ * 2);
        }
        new (elements_ + size_) Val(std::move(value));
        ++size_;
    }

    /// Appends the values by taking their bytes, which are all of a value: the caller must then forget them, not
    /// destroy them.
    void appendRelocated(Val* values, size_t count)
    {
        if (size_ + count > capacity_)
        {
            reserve(std::max<size_t>(size_ + count, size_ * 2));
        }
        // Most runs are a few values long, for which a call to copy them costs more than the copying.
        Val* const end = elements_ + size_;
        for (size_t index = 0; index < count; ++index)
        {
            std::memcpy(static_cast<void*>(end + index), static_cast<const void*>(values + index), sizeof(Val));
        }
        size_ += static_cast<uint32_t>(count);
    }

    /// Throws std::out_of_range beyond the end.
    const Val& operator[](size_t index) const;
    Val& operator[](size_t index) { return const_cast<Val&>(std::as_const(*this)[index]); }

    const Val* begin() const { return elements_; }
    const Val* end() const { return elements_ + size_; }
    Val* begin() { return elements_; }
    Val* end() { return elements_ + size_; }

    bool operator==(const Sequence& other) const;

private:
    static constexpr uint32_t kInPlace = 3;

    bool isInPlace() const { return elements_ == inPlace(); }
    Val* inPlace() { return reinterpret_cast<Val*>(room_); }
    const Val* inPlace() const { return reinterpret_cast<const Val*>(room_); }
    void swap(Sequence& other) noexcept;

    Val* elements_ = inPlace();
    uint32_t size_ = 0;
    uint32_t capacity_ = kInPlace;
    alignas(Val) unsigned char room_[kInPlace * sizeof(Val)];
};

/// A list.
class Arr : public Sequence
{
public:
    using Sequence::Sequence;

    /// A list of the elements of any C++ container.
    template <typename Container>
    static Arr from(const Container& elements)
    {
        Arr list;
        for (const auto& element : elements)
        {
            list.append(element);
        }
        return list;
    }
};

/// A tuple.
class Tup : public Sequence
{
public:
    using Sequence::Sequence;
};

/// Python's array.array: numbers that are all integers or all reals.
class NumericArray : public Sequence
{
public:
    using Sequence::Sequence;
};

/// A dictionary. It iterates in insertion order, and a reference to an entry holds until that entry is removed.
class Tab : public Pooled
{
public:
    struct Entry
    {
        Entry(Val key, Val value) noexcept
            : key(std::move(key))
            , value(std::move(value))
        {
        }

        const Val key;
        Val value;
    };

private:
    /// Entries are linked in their order, and live in blocks of the dictionary's own, which never move.
    struct Node
    {
        Node* next;
        Entry entry;
    };

    template <typename E>
    class Iterator
    {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Entry;
        using difference_type = std::ptrdiff_t;
        using pointer = E*;
        using reference = E&;

        Iterator() = default;
        explicit Iterator(Node* node)
            : node_(node)
        {
        }

        E& operator*() const { return node_->entry; }
        E* operator->() const { return &node_->entry; }
        Iterator& operator++()
        {
            node_ = node_->next;
            return *this;
        }
        Iterator operator++(int)
        {
            Iterator before = *this;
            node_ = node_->next;
            return before;
        }
        bool operator==(const Iterator&) const = default;

        operator Iterator<const Entry>() const
            requires(!std::is_const_v<E>)
        {
            return Iterator<const Entry>(node_);
        }

    private:
        Node* node_ = nullptr;
    };

public:
    using iterator = Iterator<Entry>;
    using const_iterator = Iterator<const Entry>;

    Tab() = default;
    Tab(std::initializer_list<Entry> entries);
    Tab(const Tab& other);
    Tab(Tab&& other) noexcept;
    Tab& operator=(Tab other) noexcept;
    ~Tab();

    /// A dictionary of the pairs of any C++ map.
    template <typename Map>
    static Tab from(const Map& pairs)
    {
        Tab dictionary;
        for (const auto& [key, value] : pairs)
        {
            dictionary[key] = value;
        }
        return dictionary;
    }

    size_t entries() const { return entries_; }

    /// Makes room for that many more entries in one piece of memory.
    void reserve(size_t more);

    const Val* find(const Val& key) const;
    Val* find(const Val& key);
    bool contains(const Val& key) const { return find(key) != nullptr; }

    /// The entry under the key, added as None when absent.
    Val& operator[](Val key);

    /// Adds an entry. When the key is there already, nothing is moved from and the result is that entry's value.
    Val* tryInsert(Val&& key, Val&& value);

    /// Returns whether the key was there.
    bool remove(const Val& key);

    const_iterator begin() const { return const_iterator(first_); }
    const_iterator end() const { return const_iterator(); }
    iterator begin() { return iterator(first_); }
    iterator end() { return iterator(); }

    /// The order of the entries does not matter.
    bool operator==(const Tab& other) const;

private:
    struct Block;

    void reserveNodes(size_t more);
    Node* newNode();
    /// Indexes the entries, with room for that many in all, or none while a linear search is faster.
    void rebuildIndex(size_t room = 0);
    void addToIndex(Entry& entry);

    Node* first_ = nullptr;
    Node* last_ = nullptr;
    size_t entries_ = 0;
    Node* spare_ = nullptr;     ///< Nodes of removed entries, for the next ones.
    Block* blocks_ = nullptr;   ///< The newest first.
    std::vector<Entry*> index_; ///< Open addressing; empty while a linear search is faster.
};

/// Python's OrderedDict. It differs from Tab only in how it is pickled.
class OTab : public Tab
{
public:
    using Tab::Tab;
};

} // namespace OC
