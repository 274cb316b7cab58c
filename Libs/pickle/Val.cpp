/*
 * Implements a tagged value and the sequence type behind its lists, tuples and numeric arrays.
 * Kinds before Complex live inside the value itself, while those from Complex on own or share a
 * heap object, which copyShared() duplicates and destroy() gives up. Conversions to numbers run
 * through toInteger() and toReal(), which hand kinds to each other, and conversions to text
 * through repr(). Equality and hashing have to agree, because dictionaries look their keys up by
 * both. Sequences relocate their elements as raw bytes, which relies on a value holding no pointer
 * into itself.
 */
#include "Libs/pickle/Val.h"

#include "Libs/pickle/BigInt.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <utility>

namespace OC
{
namespace
{

// Indexed by the numeric value of Kind, so the order must follow that enumeration.
constexpr const char* kKindNames[] = {"None",           "a bool",
                                      "an integer",     "an integer",
                                      "a real",         "a complex number",
                                      "a string",       "a big integer",
                                      "a dictionary",   "an ordered dictionary",
                                      "a tuple",        "a list",
                                      "a numeric array"};

// Converting a double outside the target's range is undefined in C++, so NaN gives 0 and the far
// ends are clamped. From 2^63 up to 2^64 the unsigned bits are kept, so 1e19 read as uint64_t is
// still 1e19.
int64_t truncate(double real)
{
    constexpr double kTwoTo63 = 0x1p63;
    if (std::isnan(real))
    {
        return 0;
    }
    if (real >= kTwoTo63)
    {
        return real < 2 * kTwoTo63 ? static_cast<int64_t>(static_cast<uint64_t>(real))
                                   : std::numeric_limits<int64_t>::max();
    }
    return static_cast<int64_t>(std::max(real, -kTwoTo63));
}

std::string realToText(double real)
{
    char buffer[32];
    std::string text(buffer, std::to_chars(buffer, std::end(buffer), real).ptr);
    // Text of digits alone would read back as an integer, so 100 becomes "100.0". Forms such as
    // "1e+20", "inf" and "nan" hold other characters and stay as they are.
    if (text.find_first_not_of("-0123456789") == std::string::npos)
    {
        text += ".0";
    }
    return text;
}

std::string quote(const std::string& bytes)
{
    constexpr char kHexDigits[] = "0123456789abcdef";
    std::string text = "'";
    for (const unsigned char byte : bytes)
    {
        // Strings are bytes, so UTF-8 text beyond ASCII is listed byte by byte: 0xC3 0xA9 becomes
        // \xc3\xa9.
        if (byte < ' ' || byte > '~')
        {
            text += {'\\', 'x', kHexDigits[byte >> 4], kHexDigits[byte & 15]};
            continue;
        }
        if (byte == '\'' || byte == '\\')
        {
            text += '\\';
        }
        text += static_cast<char>(byte);
    }
    return text + "'";
}

} // namespace

const Val None;

Val::Val(double value) noexcept
    : kind_(Kind::Real)
    , real_(value)
{
}

Val::Val(Complex value)
    : kind_(Kind::Complex)
    , complex_(new Complex(value))
{
}

Val::Val(const char* text)
    : Val(std::string_view(text))
{
}

Val::Val(std::string_view bytes)
    : Val(std::string(bytes))
{
}

Val::Val(std::string bytes)
    : kind_(Kind::String)
    , string_(new SharedString(std::move(bytes)))
{
}

Val::Val(BigInt value)
{
    // A number that fits 64 bits takes the same kind as if it had come from a plain integer.
    // Otherwise equal numbers could differ in kind and never match as dictionary keys.
    if (value.fitsInt64() || value.fitsUInt64())
    {
        kind_ = value.fitsInt64() ? Kind::Int : Kind::UInt;
        integer_ = static_cast<int64_t>(value.lowBits());
    }
    else
    {
        bigInt_ = new BigInt(std::move(value));
        kind_ = Kind::BigInt;
    }
}

Val::Val(Tab value)
    : kind_(Kind::Tab)
    , tab_(new Tab(std::move(value)))
{
}

// The entries move into a plain Tab, and from then on kind_ alone tells that the dictionary is
// ordered.
Val::Val(OTab value)
    : kind_(Kind::OTab)
    , tab_(new Tab(std::move(value)))
{
}

Val::Val(Tup value)
    : kind_(Kind::Tup)
    , sequence_(new Sequence(std::move(value)))
{
}

Val::Val(Arr value)
    : kind_(Kind::Arr)
    , sequence_(new Sequence(std::move(value)))
{
}

Val::Val(NumericArray value)
    : kind_(Kind::NumericArray)
    , sequence_(new Sequence(std::move(value)))
{
}

/// Strings are shared; everything else that lives apart is copied. The pointer is still the original's.
void Val::copyShared()
{
    if (isString())
    {
        ++string_->owners;
    }
    else if (isDictionary())
    {
        // Copying the dictionary copies its keys and values through this same path, which makes
        // the copy deep at every level.
        tab_ = new Tab(*tab_);
    }
    else if (isSequence())
    {
        sequence_ = new Sequence(*sequence_);
    }
    else if (kind_ == Kind::BigInt)
    {
        bigInt_ = new BigInt(*bigInt_);
    }
    else if (isComplex())
    {
        complex_ = new Complex(*complex_);
    }
}

Val Val::emptyOf(Kind kind)
{
    Val empty;
    if (kind == Kind::Tab || kind == Kind::OTab)
    {
        empty.tab_ = new Tab();
    }
    else if (kind >= Kind::Tup)
    {
        empty.sequence_ = new Sequence();
    }
    else
    {
        throw std::invalid_argument(std::string(kKindNames[static_cast<size_t>(kind)]) + " is no container");
    }
    // Set last, so that a failed allocation above leaves a None, whose destructor frees nothing.
    empty.kind_ = kind;
    return empty;
}

// Taking the source by value makes it safe to assign a value one of its own entries.
Val& Val::operator=(Val other) noexcept
{
    // What this value held goes into the parameter and is destroyed with it. Swapping the 64 bits
    // of integer_ carries over a real or a pointer just as well.
    std::swap(kind_, other.kind_);
    std::swap(integer_, other.integer_);
    return *this;
}

void Val::destroy() noexcept
{
    if (isString())
    {
        // The count is atomic, so values in different threads may share a string, and exactly one
        // of them sees it reach zero.
        if (--string_->owners == 0)
        {
            delete string_;
        }
    }
    else if (isDictionary())
    {
        delete tab_;
    }
    else if (isSequence())
    {
        delete sequence_;
    }
    else if (kind_ == Kind::BigInt)
    {
        delete bigInt_;
    }
    else if (isComplex())
    {
        delete complex_;
    }
}

void Val::throwNotA(const char* wanted) const
{
    throw std::runtime_error(std::string("expected ") + wanted + ", found " + kKindNames[static_cast<size_t>(kind_)]);
}

Complex Val::complex() const
{
    if (!isComplex())
    {
        throwNotA("a complex number");
    }
    return *complex_;
}

const BigInt& Val::bigInt() const
{
    if (kind_ != Kind::BigInt)
    {
        throwNotA("a big integer");
    }
    return *bigInt_;
}

size_t Val::entries() const
{
    if (!isContainer())
    {
        throwNotA("a container");
    }
    return isDictionary() ? tab_->entries() : sequence_->entries();
}

const Val* Val::find(const Val& key) const
{
    return isDictionary() ? tab_->find(key) : nullptr;
}

Val* Val::find(const Val& key)
{
    return isDictionary() ? tab_->find(key) : nullptr;
}

const Val& Val::get(const Val& key) const
{
    const Val* found = tab().find(key);
    // The reference may be to the global None, which is shared and not an entry of the dictionary.
    return found != nullptr ? *found : None;
}

Val Val::get(const Val& key, Val fallback) const
{
    const Val* found = tab().find(key);
    return found != nullptr ? *found : fallback;
}

const Val& Val::at(const Val& key) const
{
    if (isSequence() && key.isInteger())
    {
        // A position of -1 turns into the largest size_t and fails the range check, so negative
        // positions do not count from the end.
        return (*sequence_)[key.as<size_t>()];
    }
    const Val* found = tab().find(key);
    if (found == nullptr)
    {
        throw std::out_of_range("key " + key.repr() + " is not in the dictionary");
    }
    return *found;
}

Val& Val::operator[](const Val& key)
{
    // A sequence does not grow here: a position beyond its end throws from at().
    return isDictionary() ? (*tab_)[key] : const_cast<Val&>(at(key));
}

std::vector<Val::Item> Val::items() const
{
    std::vector<Item> result;
    if (isDictionary())
    {
        for (const auto& [key, value] : *tab_)
        {
            // The key is copied but the value is a reference, so the items must not outlive the
            // container or its entries.
            result.push_back({key, value});
        }
        return result;
    }
    for (const Val& value : values())
    {
        result.push_back({std::to_string(result.size()), value});
    }
    return result;
}

std::vector<std::reference_wrapper<const Val>> Val::values() const
{
    std::vector<std::reference_wrapper<const Val>> result;
    if (isDictionary())
    {
        for (const Tab::Entry& entry : *tab_)
        {
            result.emplace_back(entry.value);
        }
    }
    else if (isList() || isTuple())
    {
        result.assign(sequence_->begin(), sequence_->end());
    }
    return result;
}

// Requires that both kinds are the same, since the union is read by kind_ alone. Reals compare as
// C++ doubles, so a NaN equals nothing, itself included, and cannot be found again as a key.
bool Val::equalsSameKind(const Val& other) const
{
    switch (kind_)
    {
    case Kind::None:
        return true;
    case Kind::Bool:
    case Kind::Int:
    case Kind::UInt:
        return integer_ == other.integer_;
    case Kind::Real:
        return real_ == other.real_;
    case Kind::Complex:
        return *complex_ == *other.complex_;
    case Kind::String:
        return string_->bytes == other.string_->bytes;
    case Kind::BigInt:
        return *bigInt_ == *other.bigInt_;
    default:
        return isDictionary() ? *tab_ == *other.tab_ : *sequence_ == *other.sequence_;
    }
}

// Equal values must hash alike, but unequal ones may collide. A complex number therefore hashes by
// its real part and a big integer by its low bits.
size_t Val::hashOther() const
{
    if (isString())
    {
        return std::hash<std::string>()(string_->bytes);
    }
    if (isReal() || isComplex())
    {
        return std::hash<double>()(toReal());
    }
    if (isSequence())
    {
        size_t combined = 0;
        for (const Val& element : *sequence_)
        {
            // The number 0 hashes to 0, so without the added 1 the sequences (), (0,) and (0, 0)
            // would all hash to 0. Feeding the sum back into mix() makes the order count.
            combined = mix(combined + element.hash() + 1);
        }
        return combined;
    }
    // Equal dictionaries may list their entries in different orders, so just the number of entries
    // goes in.
    return mix(isDictionary() ? tab_->entries() : toInteger());
}

bool Val::isTrue() const
{
    if (isContainer())
    {
        return entries() != 0;
    }
    if (isString())
    {
        // A string is true when it is not empty, whatever it spells: "0" is true, though it
        // converts to the number 0.
        return !string_->bytes.empty();
    }
    return isComplex() ? *complex_ != Complex{0, 0} : toReal() != 0;
}

int64_t Val::toInteger() const
{
    switch (kind_)
    {
    case Kind::None:
        return 0;
    case Kind::Bool:
    case Kind::Int:
    case Kind::UInt:
        // An unsigned integer comes back as its bits, possibly negative. The cast to uint64_t in
        // as() restores it.
        return integer_;
    case Kind::Real:
    case Kind::Complex:
        return truncate(toReal());
    case Kind::String:
        // The unsigned reading covers both ranges: it wraps negative numbers.
        return static_cast<int64_t>(std::strtoull(string_->bytes.c_str(), nullptr, 10));
    case Kind::BigInt:
        return static_cast<int64_t>(bigInt_->lowBits());
    default:
        throwNotA("a number");
    }
}

double Val::toReal() const
{
    switch (kind_)
    {
    case Kind::UInt:
        // Without the inner cast 2^63 would be read as -2^63.
        return static_cast<double>(static_cast<uint64_t>(integer_));
    case Kind::Real:
        return real_;
    case Kind::Complex:
        return complex_->real;
    case Kind::String:
    case Kind::BigInt:
        // A big integer goes through its decimal digits, and a string gives its leading number, or
        // 0 when it has none.
        return std::strtod(toText().c_str(), nullptr);
    default:
        // The two conversions cannot call each other endlessly: toInteger() comes back here just
        // for reals and complex numbers, which are answered above.
        return static_cast<double>(toInteger());
    }
}

std::string Val::toText() const
{
    // A string gives its bare bytes here, while inside a container repr() lists it quoted and
    // escaped.
    return isString() ? string_->bytes : repr();
}

std::string Val::repr() const
{
    switch (kind_)
    {
    case Kind::None:
        return "None";
    case Kind::Bool:
        return integer_ != 0 ? "True" : "False";
    case Kind::Int:
        return std::to_string(integer_);
    case Kind::UInt:
        return std::to_string(static_cast<uint64_t>(integer_));
    case Kind::Real:
        return realToText(real_);
    case Kind::Complex:
        return "complex(" + realToText(complex_->real) + ", " + realToText(complex_->imaginary) + ")";
    case Kind::String:
        return quote(string_->bytes);
    case Kind::BigInt:
        return bigInt_->toDecimal();
    default:
        break;
    }

    std::string listing;
    if (isDictionary())
    {
        for (const auto& [key, value] : *tab_)
        {
            listing += (listing.empty() ? "" : ", ") + key.repr() + ": " + value.repr();
        }
        return "{" + listing + "}";
    }
    for (const Val& element : *sequence_)
    {
        listing += (listing.empty() ? "" : ", ") + element.repr();
    }
    // A tuple of one element needs the trailing comma, "(1,)", since "(1)" is just a number in
    // parentheses in Python.
    return isTuple() ? "(" + listing + (entries() == 1 ? ",)" : ")") : "[" + listing + "]";
}

std::ostream& operator<<(std::ostream& stream, const Val& value)
{
    return stream << value.repr();
}

void ConvertAllOTabTupBigIntToTabArrStr(Val& value)
{
    if (value.kind() == Val::Kind::BigInt)
    {
        value = value.repr();
    }
    else if (value.isDictionary())
    {
        Tab converted;
        for (Tab::Entry& entry : value.tab())
        {
            // Keys are const inside a dictionary, because changing one would misplace it in the
            // index. A copy is converted and a new dictionary is built around it.
            Val key = entry.key;
            ConvertAllOTabTupBigIntToTabArrStr(key);
            ConvertAllOTabTupBigIntToTabArrStr(entry.value);
            // Keys that differed may coincide once converted, such as a big integer and the string
            // of its digits. The first keeps its place in the order and the last value wins.
            converted[std::move(key)] = std::move(entry.value);
        }
        value = std::move(converted);
    }
    else if (value.isList() || value.isTuple())
    {
        Arr converted;
        for (Val& element : value.sequence())
        {
            ConvertAllOTabTupBigIntToTabArrStr(element);
            converted.append(std::move(element));
        }
        value = std::move(converted);
    }
}

Sequence::Sequence(std::initializer_list<Val> elements)
{
    reserve(elements.size());
    for (const Val& element : elements)
    {
        append(element);
    }
}

Sequence::Sequence(const Sequence& other)
{
    reserve(other.size_);
    for (const Val& element : other)
    {
        append(element);
    }
}

Sequence::Sequence(Sequence&& other) noexcept
{
    // The default member initializers have made this an empty sequence in place, so the swap
    // leaves the other one empty and usable.
    swap(other);
}

Sequence& Sequence::operator=(Sequence other) noexcept
{
    swap(other);
    return *this;
}

Sequence::~Sequence()
{
    std::destroy(begin(), end());
    // Elements in place lie within the object itself, and just memory from the pool is given back.
    if (!isInPlace())
    {
        Pool::release(elements_, capacity_ * sizeof(Val));
    }
}

void Sequence::swap(Sequence& other) noexcept
{
    if (!isInPlace() && !other.isInPlace())
    {
        std::swap(elements_, other.elements_);
        std::swap(size_, other.size_);
        std::swap(capacity_, other.capacity_);
        return;
    }
    // A Val is moved bitwise, and leaves None behind, so elements in place are swapped as bytes.
    Sequence& inPlace = isInPlace() ? *this : other;
    // This one may be in place as well. The pointer of a sequence in place leads into its own
    // object, so it cannot simply change hands as in the case above.
    Sequence& outside = isInPlace() ? other : *this;
    unsigned char room[sizeof(room_)];
    // Saved first, because room_ may be overwritten before the other side receives these bytes.
    std::memcpy(room, inPlace.room_, sizeof(room));
    const uint32_t size = inPlace.size_;
    if (outside.isInPlace())
    {
        std::memcpy(inPlace.room_, outside.room_, sizeof(room));
    }
    else
    {
        inPlace.elements_ = outside.elements_;
        inPlace.capacity_ = outside.capacity_;
        // The side that gave its pool memory away turns to its own room. If one held 2 elements in
        // place and the other 5 outside, the first now owns the pool memory and the second holds
        // the 2 in place.
        outside.elements_ = outside.inPlace();
        outside.capacity_ = kInPlace;
    }
    inPlace.size_ = outside.size_;
    std::memcpy(outside.room_, room, sizeof(room));
    outside.size_ = size;
}

void Sequence::reserve(size_t count)
{
    if (count <= capacity_)
    {
        return;
    }
    Val* elements = static_cast<Val*>(Pool::allocate(count * sizeof(Val)));
    // The elements are relocated as bytes, so the old memory is released without destroying them;
    // destroying them too would free their objects twice.
    std::memcpy(static_cast<void*>(elements), static_cast<const void*>(elements_), size_ * sizeof(Val));
    if (!isInPlace())
    {
        Pool::release(elements_, capacity_ * sizeof(Val));
    }
    elements_ = elements;
    // The capacity is exactly what was asked for. Growth by doubling comes from append(), which
    // goes from 3 to 6 to 12.
    capacity_ = static_cast<uint32_t>(count);
}

const Val& Sequence::operator[](size_t index) const
{
    if (index >= size_)
    {
        throw std::out_of_range("no element " + std::to_string(index) + " in a sequence of " + std::to_string(size_));
    }
    return elements_[index];
}

bool Sequence::operator==(const Sequence& other) const
{
    // Given both ends, std::equal also compares the lengths, so a sequence does not equal a longer
    // one that starts with it.
    return std::equal(begin(), end(), other.begin(), other.end());
}

} // namespace OC
