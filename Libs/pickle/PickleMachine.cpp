/*
 * Runs the opcodes of one pickle in a single pass: run() takes a byte at a time and execute()
 * reads that opcode's operands from input_ and changes stack_. Values pile up on the stack, marks_
 * holds stack sizes at which groups begin, and a container takes over the slots above a mark or
 * the topmost few. Memo entries hold the addresses of containers, so a container that is discarded
 * or replaced moves to discarded_ and lives as long as the machine. Memory is paid for from
 * budget_, and malformed input ends in an exception from fail().
 */
#include "Libs/pickle/PickleMachine.h"

#include "Libs/pickle/BigInt.h"
#include "Libs/pickle/TextLiterals.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <stdexcept>

namespace OC
{
namespace
{

// Checked when a Proto opcode turns up; a pickle that has none is read all the same.
constexpr uint32_t kHighestProtocol = 2;

// Values are copied, compared and destroyed recursively, so their depth is bounded where they enter.
constexpr int kMaxDepth = 100;

// What the loader charges against its memory ceiling, generously, as memory moves between the stack, the memo and
// containers as they grow. A few bytes of input can fetch a memoised container again and again, doubling it each
// time, so a copy is charged in full, from its original, before it is made.
constexpr size_t kValueCost = 64;     ///< a value wherever it is held, and its place on the stack
constexpr size_t kContainerCost = 64; ///< a container's own object
constexpr size_t kEntryCost = 64;     ///< a dictionary's node and index for an entry, beyond its key and value
constexpr size_t kHeapPieceCost = 32; ///< what the heap adds to the bytes of a long string
constexpr size_t kMarkCost = 16;

// Pickles may number their memos from 1, or keep the numbers of an unoptimised original.
constexpr size_t kMemoSlack = 256;

// Printing a big integer takes quadratic time.
constexpr size_t kMaxBigIntBytes = 1024;

[[noreturn]] void fail(const std::string& reason)
{
    throw std::runtime_error("bad pickle: " + reason);
}

// Hands the depth back so that callers can check and store it in one expression: 100 passes, 101
// throws.
int checkedDepth(int depth)
{
    if (depth > kMaxDepth)
    {
        fail("nested too deeply");
    }
    return depth;
}

// Bounds decimal text and raw bytes alike: 1024 characters on a text line, or 1024 binary bytes,
// which make a number of some 2466 digits.
std::string_view checkedBigInt(std::string_view digits)
{
    if (digits.size() > kMaxBigIntBytes)
    {
        fail("integer too long");
    }
    return digits;
}

/// Protocol 0 writes True and False as integers with a leading zero, and ends long integers with an L.
Val parseInteger(std::string_view line)
{
    // Only these exact two characters are booleans. "0", "1" and "01L" go on to be parsed as
    // numbers.
    if (line == "00" || line == "01")
    {
        return line == "01";
    }
    line.remove_suffix(line.ends_with('L') ? 1 : 0);
    return BigInt::fromDecimal(checkedBigInt(line));
}

} // namespace

// The factories and the environment are held by reference and must outlive the machine. The memo
// limit is the highest number accepted: a pickle of 1000 bytes may use numbers up to 1256.
PickleMachine::PickleMachine(std::string_view bytes, const PickleLoader::Factories& factories, const Val& environment)
    : input_(bytes)
    , factories_(factories)
    , environment_(environment)
    , memoLimit_(bytes.size() + kMemoSlack)
    , budget_(PickleLoader::kMemoryCeiling)
{
}

[[gnu::always_inline]] inline void PickleMachine::execute(Opcode opcode)
{
    switch (opcode)
    {
    case Opcode::Proto:
        if (readUnsigned(1) > kHighestProtocol)
        {
            fail("unsupported protocol");
        }
        break;

    case Opcode::None:
        push(Val());
        break;
    case Opcode::NewTrue:
    case Opcode::NewFalse:
        push(opcode == Opcode::NewTrue);
        break;
    case Opcode::BinInt1:
        push(readUnsigned(1));
        break;
    case Opcode::BinInt2:
        push(readUnsigned(2));
        break;
    case Opcode::BinInt:
        // The cast brings the sign back: FF FF FF FF is -1 and not 4294967295.
        push(static_cast<int32_t>(readUnsigned(4)));
        break;
    case Opcode::Long1:
    case Opcode::Long4:
        // The innermost call reads the count, in one or four bytes, and the next reads that many
        // bytes. They are only viewed, so an overlong number is refused before anything is made of
        // it.
        push(BigInt::fromBytes(checkedBigInt(readBytes(readUnsigned(opcode == Opcode::Long1 ? 1 : 4)))));
        break;
    case Opcode::Int:
    case Opcode::Long:
        push(parseInteger(readLine()));
        break;
    case Opcode::BinFloat:
        push(readBigEndianReal());
        break;
    case Opcode::Float:
        push(parseRealLiteral(readLine()));
        break;
    case Opcode::ShortBinString:
        pushString(readBytes(readUnsigned(1)));
        break;
    case Opcode::BinString:
    case Opcode::BinUnicode:
        pushString(readBytes(readUnsigned(4)));
        break;
    case Opcode::String:
        pushLiteral(readLine(), parseStringLiteral);
        break;
    case Opcode::Unicode:
        pushLiteral(readLine(), parseUnicodeLiteral);
        break;

    case Opcode::EmptyTuple:
        // An empty container already counts as one level, while scalars have depth 0.
        push(Val::emptyOf(Val::Kind::Tup), 1);
        break;
    case Opcode::Tuple1:
    case Opcode::Tuple2:
    case Opcode::Tuple3:
        // The three opcodes have consecutive values, so the distance from Tuple1 gives the number
        // of elements: Tuple3 is 2 away and takes 3 slots.
        buildSequence(Val::Kind::Tup, topSlots(static_cast<size_t>(opcode) - static_cast<size_t>(Opcode::Tuple1) + 1));
        break;
    case Opcode::Tuple:
        buildSequence(Val::Kind::Tup, popMark());
        break;
    case Opcode::EmptyList:
        push(Val::emptyOf(Val::Kind::Arr), 1);
        break;
    case Opcode::List:
        buildSequence(Val::Kind::Arr, popMark());
        break;
    case Opcode::Append:
        appendToList(topSlots(1));
        break;
    case Opcode::Appends:
        appendToList(popMark());
        break;
    case Opcode::EmptyDict:
        push(Val::emptyOf(Val::Kind::Tab), 1);
        break;
    case Opcode::Dict:
        buildDictionary(popMark());
        break;
    case Opcode::SetItem:
        addToDictionary(topSlots(2));
        break;
    case Opcode::SetItems:
        addToDictionary(popMark());
        break;

    case Opcode::Mark:
        charge(kMarkCost);
        // A mark takes no slot of its own. With three values on the stack it is 3, the position
        // that the next value will get.
        marks_.push_back(stack_.size());
        break;
    case Opcode::Pop:
        // When nothing lies above the latest mark, Pop removes the mark itself. On an empty stack
        // without marks, popMark() throws.
        discardFrom(stack_.size() == floor() ? popMark() : topSlots(1));
        break;
    case Opcode::PopMark:
        discardFrom(popMark());
        break;
    case Opcode::Dup:
        // Goes the way of a memo entry but stores no number for it, so a scalar leaves a copy in
        // memoScalars_ here too.
        pushCopy(describeTop());
        break;

    case Opcode::BinPut:
        remember(readUnsigned(1));
        break;
    case Opcode::LongBinPut:
        remember(readUnsigned(4));
        break;
    case Opcode::Put:
        remember(parseInteger(readLine()).as<size_t>());
        break;
    case Opcode::BinGet:
        recall(readUnsigned(1));
        break;
    case Opcode::LongBinGet:
        recall(readUnsigned(4));
        break;
    case Opcode::Get:
        recall(parseInteger(readLine()).as<size_t>());
        break;

    case Opcode::Global:
        pushGlobal();
        break;
    case Opcode::Reduce:
        reduce();
        break;

    default:
        fail("unsupported opcode " + std::to_string(static_cast<int>(opcode)));
    }
}

// Ends at Stop and ignores whatever follows it. Input that runs out earlier fails in readBytes,
// and a Stop with no value above the latest mark fails in topSlots.
Val PickleMachine::run()
{
    for (;;)
    {
        const auto opcode = static_cast<Opcode>(readBytes(1)[0]);
        if (opcode == Opcode::Stop)
        {
            return std::move(stack_.value(topSlots(1)));
        }
        execute(opcode);
    }
}

// Returns a view into the pickle itself, so nothing is copied or allocated, however large the
// count.
inline std::string_view PickleMachine::readBytes(size_t count)
{
    if (count > input_.size())
    {
        fail("truncated");
    }
    const std::string_view bytes(input_.data(), count);
    input_.remove_prefix(count);
    return bytes;
}

std::string_view PickleMachine::readLine()
{
    // Without a newline, find() gives npos, which exceeds any size, so readBytes reports
    // truncation. Otherwise the line leaves its newline in the input, and the next statement skips
    // it: "ab\ncd" yields "ab" and leaves "cd".
    const std::string_view line = readBytes(input_.find('\n'));
    input_.remove_prefix(1);
    return line;
}

// The width may be at most 4. The bytes fill the low end of a zeroed integer, which gives the
// right number on a little-endian machine: 2C 01 is 300.
[[gnu::always_inline]] inline uint32_t PickleMachine::readUnsigned(size_t width)
{
    static_assert(std::endian::native == std::endian::little);
    uint32_t value = 0;
    std::memcpy(&value, readBytes(width).data(), width);
    return value;
}

double PickleMachine::readBigEndianReal()
{
    uint64_t bits = 0;
    // The bytes are taken as unsigned, or one above 7F would spread its sign over the bits
    // gathered so far. 3F F0 and six zero bytes give 1.0.
    for (const unsigned char byte : readBytes(sizeof(bits)))
    {
        bits = bits << 8 | byte;
    }
    return std::bit_cast<double>(bits);
}

/// Returns the position of the first of the topmost slots.
inline size_t PickleMachine::topSlots(size_t count) const
{
    // Slots below the latest mark are out of reach: with five values and a mark at 4, only one may
    // be taken. The difference cannot wrap, because no opcode shrinks the stack below its latest
    // mark.
    if (stack_.size() - floor() < count)
    {
        fail("stack underflow");
    }
    return stack_.size() - count;
}

// Returns where the group begins, which equals the stack size when the group is empty. From here
// on floor() is the enclosing mark, and containerBelow() relies on that.
size_t PickleMachine::popMark()
{
    if (marks_.empty())
    {
        fail("no mark");
    }
    const size_t first = marks_.back();
    marks_.pop_back();
    return first;
}

/// Shrinks the stack to the slots below the first, which were moved from.
inline void PickleMachine::dropFrom(size_t first)
{
    stack_.forgetFrom(first);
}

void PickleMachine::Stack::grow()
{
    // A value is relocated by its bytes.
    capacity_ = std::max<size_t>(64, capacity_ * 2);
    // Both blocks are raw memory in which push() constructs values one by one. The old blocks are
    // freed without running destructors, since their values live on in the new ones.
    auto* values = static_cast<Val*>(::operator new(capacity_ * sizeof(Val)));
    auto* infos = static_cast<SlotInfo*>(::operator new(capacity_ * sizeof(SlotInfo)));
    if (size_ != 0)
    {
        std::memcpy(static_cast<void*>(values), static_cast<const void*>(values_), size_ * sizeof(Val));
        std::memcpy(infos, infos_, size_ * sizeof(SlotInfo));
    }
    ::operator delete(values_);
    ::operator delete(infos_);
    values_ = values;
    infos_ = infos;
}

// Works from the top down. Containers are moved away first, so pop() then destroys only an emptied
// value or a scalar.
void PickleMachine::discardFrom(size_t first)
{
    for (; stack_.size() > first; stack_.pop())
    {
        keepAlive(stack_.value(stack_.size() - 1));
    }
}

// Scalars may be destroyed, as the memo has its own copies of them; containers may not, as it has
// only their addresses.
void PickleMachine::keepAlive(Val& value)
{
    if (value.isContainer())
    {
        discarded_.push_back(std::move(value));
    }
}

[[gnu::always_inline]] inline void PickleMachine::charge(size_t cost)
{
    // Comparing first keeps the unsigned budget from wrapping. Nothing is ever paid back, so the
    // budget limits the sum of all charges rather than what is held at one moment: at 64 bytes
    // each, it pays for at most 1048576 plain values.
    if (cost > budget_)
    {
        fail("needs more memory than the loader allows");
    }
    budget_ -= cost;
}

[[gnu::always_inline]] inline void PickleMachine::push(Val&& value, int depth)
{
    charge(value.isContainer()                 ? kValueCost + kContainerCost
           : value.kind() == Val::Kind::BigInt ? costOfString(value.bigInt().bytes().size())
                                               : kValueCost);
    stack_.push(std::move(value), depth);
}

void PickleMachine::pushString(std::string_view bytes)
{
    // Paid before a Val is made of the bytes, so a string beyond the budget is refused first.
    charge(costOfString(bytes.size()));
    stack_.push(bytes);
}

void PickleMachine::pushLiteral(std::string_view literal, std::string (*parse)(std::string_view))
{
    charge(costOfString(literal.size())); // a literal is never shorter than what it stands for
    stack_.push(parse(literal));
}

/// What a copy of a scalar costs; strings are shared.
size_t PickleMachine::costOfScalar(const Val& value)
{
    return value.kind() == Val::Kind::BigInt ? costOfString(value.bigInt().bytes().size()) : kValueCost;
}

size_t PickleMachine::costOfString(size_t size)
{
    constexpr size_t kLongestInPlace = 15;
    // A string of 15 bytes costs 128, one of 16 bytes 64 + 64 + 16 + 32 = 176.
    return kValueCost + kContainerCost + (size > kLongestInPlace ? size + kHeapPieceCost : 0);
}

// Charges for the container alone, because its elements were paid for when they were pushed. They
// leave the stack before the container is pushed, so it lands in the slot of the first one.
void PickleMachine::buildSequence(Val::Kind kind, size_t first)
{
    charge(kContainerCost);
    Val sequence = Val::emptyOf(kind);
    int depth = 1;
    moveElements(first, sequence, depth);
    stack_.push(std::move(sequence), depth);
}

void PickleMachine::buildDictionary(size_t first)
{
    charge(kContainerCost);
    Val dictionary = Val::emptyOf(Val::Kind::Tab);
    int depth = 1;
    moveEntries(first, dictionary, depth);
    stack_.push(std::move(dictionary), depth);
}

void PickleMachine::appendToList(size_t first)
{
    // The list stays in its slot and is filled in place, so a memo entry made while it was empty
    // still points at it.
    const size_t list = containerBelow(first);
    if (!stack_.value(list).isList())
    {
        fail("appending to something that is no list");
    }
    moveElements(first, stack_.value(list), stack_.info(list).depth);
}

void PickleMachine::addToDictionary(size_t first)
{
    const size_t dictionary = containerBelow(first);
    // The depth goes by reference, so the slot's record grows along with the dictionary.
    moveEntries(first, stack_.value(dictionary), stack_.info(dictionary).depth);
}

/// The position of the slot below the first.
size_t PickleMachine::containerBelow(size_t first)
{
    // A container at or beneath the enclosing mark belongs to an outer group. The check also
    // covers a first position of 0, where subtracting 1 would wrap.
    if (first <= floor())
    {
        fail("stack underflow");
    }
    return first - 1;
}

void PickleMachine::moveElements(size_t first, Val& container, int& depth)
{
    const size_t count = stack_.size() - first;
    const SlotInfo* const infos = stack_.infosFrom(first);
    // Starting from the container's present depth keeps the result from falling below it. A list
    // of depth 1 that takes elements of depths 0 and 2 gets depth 3.
    int deepest = depth - 1;
    for (size_t index = 0; index < count; ++index)
    {
        deepest = std::max(deepest, infos[index].depth);
    }
    // Checked while the stack still owns the elements, so that a throw leaves them to its
    // destructor.
    depth = checkedDepth(deepest + 1);
    // Nothing may throw between taking the values over and forgetting them, or they would be destroyed twice.
    container.sequence().appendRelocated(stack_.valuesFrom(first), count);
    dropFrom(first);
}

void PickleMachine::moveEntries(size_t first, Val& container, int& depth)
{
    if ((stack_.size() - first) % 2 != 0)
    {
        fail("a key without a value");
    }

    // Keys and values were paid for when pushed; this adds 64 for each pair, duplicates included.
    // It comes before reserve() so that the budget bounds the allocation.
    charge((stack_.size() - first) / 2 * kEntryCost);
    Tab& dictionary = container.tab();
    dictionary.reserve((stack_.size() - first) / 2);
    int deepest = depth - 1;
    for (size_t slot = first; slot < stack_.size(); slot += 2)
    {
        deepest = std::max({deepest, stack_.info(slot).depth, stack_.info(slot + 1).depth});
        Val& key = stack_.value(slot);
        Val& value = stack_.value(slot + 1);
        // A null result means that key and value were taken over. For a key already present, the
        // address of its value comes back with both slots untouched, and the later value wins: a:
        // 1 followed by a: 2 leaves 2. The old value and the spare key are kept, as the memo may
        // point at them.
        if (Val* existing = dictionary.tryInsert(std::move(key), std::move(value)))
        {
            keepAlive(key);
            key = Val(); // so that it is left moved from
            keepAlive(*existing);
            *existing = std::move(value);
        }
    }
    // By now each slot has been moved from, as dropFrom() requires. A replaced value still counts
    // towards the depth, which never shrinks.
    depth = checkedDepth(deepest + 1);
    dropFrom(first);
}

// Joins two lines into a key such as "collections\nOrderedDict\n", the form under which factories
// are registered. Nothing is called yet. Refusing unknown names here means that the lookup in
// reduce() always succeeds.
void PickleMachine::pushGlobal()
{
    std::string name = std::string(readLine()) + '\n';
    name += std::string(readLine()) + '\n';
    if (!factories_.contains(name))
    {
        constexpr size_t kLongestNameShown = 80;
        fail("unknown global " + Val(name.substr(0, kLongestNameShown)).repr());
    }
    charge(costOfString(name.size()));
    // The flag sets the name apart from an ordinary string with the same text, which reduce()
    // would refuse.
    stack_.push(std::move(name), 0, true);
}

void PickleMachine::reduce()
{
    const size_t first = topSlots(2);
    const Val& global = stack_.value(first);
    const Val& arguments = stack_.value(first + 1);
    if (!stack_.info(first).isGlobal || !arguments.isTuple())
    {
        fail("a call needs a global and a tuple");
    }

    Val result;
    factories_.at(global.string())(global.string(), arguments, environment_, result);
    // The factory's result is not metered while it is made, so the whole tree is charged and
    // measured afterwards.
    const int depth = checkedDepth(chargeForTree(result));
    // Must follow the call, since the name and arguments handed to the factory are references into
    // these slots.
    discardFrom(first);
    stack_.push(std::move(result), depth);
}

// Describes the top value without removing it. A container costs nothing here because only its
// address is noted; a scalar is copied and charged.
[[gnu::always_inline]] inline PickleMachine::Memo PickleMachine::describeTop()
{
    const size_t slot = topSlots(1);
    const Val& top = stack_.value(slot);
    Memo memo{};
    memo.isSet = true;
    memo.isGlobal = stack_.info(slot).isGlobal;
    memo.kind = top.kind();
    if (top.isDictionary())
    {
        // This is the address of the dictionary and not of its slot, as slots move when the stack
        // grows or a container takes them over.
        memo.tab = &top.tab();
    }
    else if (top.isSequence())
    {
        memo.sequence = &top.sequence();
    }
    else
    {
        charge(costOfScalar(top));
        // An index stays good when memoScalars_ reallocates, where a pointer would not.
        memo.scalar = memoScalars_.size();
        memoScalars_.push_back(top);
    }
    return memo;
}

[[gnu::always_inline]] inline void PickleMachine::remember(size_t index)
{
    const Memo memo = describeTop();
    // In this case the room has already been charged for by growMemo(). Any other number either
    // grows the memo or overwrites an earlier entry.
    if (index == memos_.size() && index < memos_.capacity())
    {
        memos_.push_back(memo); // pickles number their memos in order
        return;
    }
    if (index >= memos_.size())
    {
        growMemo(index);
    }
    memos_[index] = memo;
}

/// Makes room for the memo's entry at the index.
void PickleMachine::growMemo(size_t index)
{
    if (index > memoLimit_)
    {
        fail("memo number out of range");
    }
    if (index >= memos_.capacity())
    {
        // At least doubles, so that numbers in sequence seldom reallocate, but stops where the
        // highest permitted number just fits. From a capacity of 8, number 8 asks for 16 and
        // number 40 for 41. The new capacity is charged in full, not just the increase.
        const size_t capacity = std::min(std::max(index + 1, memos_.capacity() * 2), memoLimit_ + 1);
        charge(capacity * sizeof(Memo));
        memos_.reserve(capacity);
    }
    // Numbers that were skipped become entries with isSet false, which recall() refuses.
    memos_.resize(index + 1);
}

void PickleMachine::recall(size_t index)
{
    if (index >= memos_.size() || !memos_[index].isSet)
    {
        fail("unknown memo");
    }
    pushCopy(memos_[index]);
}

void PickleMachine::pushCopy(const Memo& memo)
{
    // Relies on the order of the kinds: those before Tab are scalars and use the union's index,
    // the others its pointers.
    if (memo.kind < Val::Kind::Tab)
    {
        const Val& original = memoScalars_[memo.scalar];
        charge(costOfScalar(original));
        stack_.push(original, 0, memo.isGlobal);
        return;
    }

    Val copy = Val::emptyOf(memo.kind);
    int depth = 0;
    if (memo.kind == Val::Kind::Tab || memo.kind == Val::Kind::OTab)
    {
        // The depth is measured anew, because the container may have been filled since it was
        // memoised. The same walk pays for the copy before it is made.
        depth = chargeForEntries(*memo.tab);
        copy.tab() = *memo.tab;
    }
    else
    {
        depth = chargeForElements(*memo.sequence);
        copy.sequence() = *memo.sequence;
    }
    stack_.push(std::move(copy), checkedDepth(depth), memo.isGlobal);
}

/// Charges for a copy of the value and returns its depth. Strings are shared, so a copy of one costs a reference.
int PickleMachine::chargeForTree(const Val& value)
{
    if (value.isDictionary())
    {
        return chargeForEntries(value.tab());
    }
    if (value.isSequence())
    {
        return chargeForElements(value.sequence());
    }
    charge(costOfScalar(value));
    return 0;
}

// Recurses through chargeForTree() and returns one more than the deepest key or value. A
// dictionary with one integer key and one integer value costs 128 + 64 + 64 + 64 = 320 and has
// depth 1.
int PickleMachine::chargeForEntries(const Tab& dictionary)
{
    charge(kValueCost + kContainerCost);
    int depth = 0;
    for (const Tab::Entry& entry : dictionary)
    {
        charge(kEntryCost);
        depth = std::max({depth, chargeForTree(entry.key), chargeForTree(entry.value)});
    }
    return depth + 1;
}

// For [[1, 2], 3] the inner list costs 256 and the whole 448, at depth 2. As each value visited
// costs at least 64, the budget also bounds how long the walk can take.
int PickleMachine::chargeForElements(const Sequence& sequence)
{
    charge(kValueCost + kContainerCost);
    int depth = 0;
    for (const Val& element : sequence)
    {
        depth = std::max(depth, chargeForTree(element));
    }
    return depth + 1;
}

} // namespace OC
