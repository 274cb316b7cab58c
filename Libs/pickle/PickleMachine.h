#pragma once

#include "Libs/pickle/Opcode.h"
#include "Libs/pickle/PickleLoader.h"

#include <memory>

namespace OC
{

/// The stack machine behind PickleLoader; it runs one pickle.
///
/// Python memoises nearly every object but fetches few containers again, and a container is memoised before it is
/// filled. So the memo points at containers where they live, and copies one only when it is fetched. To keep those
/// pointers good, nothing that leaves the stack is destroyed before the machine is.
class PickleMachine
{
public:
    PickleMachine(std::string_view bytes, const PickleLoader::Factories& factories, const Val& environment);

    Val run();

private:
    struct Slot
    {
        explicit Slot(Val&& value, int depth = 0, bool isGlobal = false) noexcept
            : value(std::move(value))
            , depth(depth)
            , isGlobal(isGlobal)
        {
        }

        Val value;
        int depth;     ///< How many containers nest in the value.
        bool isGlobal; ///< The value is the name of a factory.
    };

    /// A vector of slots that can also forget slots that were moved from, which hold nothing to destroy.
    class Stack
    {
    public:
        Stack() = default;
        Stack(const Stack&) = delete;
        Stack& operator=(const Stack&) = delete;
        ~Stack()
        {
            std::destroy(slots_, slots_ + size_);
            ::operator delete(slots_);
        }

        size_t size() const { return size_; }
        Slot* data() { return slots_; }
        Slot& operator[](size_t index) { return slots_[index]; }
        const Slot& operator[](size_t index) const { return slots_[index]; }
        Slot& back() { return slots_[size_ - 1]; }

        template <typename... Arguments>
        void emplace_back(Arguments&&... arguments)
        {
            if (size_ == capacity_)
            {
                grow();
            }
            new (slots_ + size_) Slot(std::forward<Arguments>(arguments)...);
            ++size_;
        }
        void push_back(Slot&& slot) { emplace_back(std::move(slot)); }
        void pop_back() { slots_[--size_].~Slot(); }

        /// The slots from the first on must have been moved from.
        void forgetFrom(size_t first) { size_ = first; }

    private:
        void grow();

        Slot* slots_ = nullptr;
        size_t size_ = 0;
        size_t capacity_ = 0;
    };

    struct Memo
    {
        bool isSet = false;
        bool isGlobal = false;
        Val::Kind kind = Val::Kind::None;
        union
        {
            size_t scalar; ///< Index into memoScalars_.
            const Tab* tab;
            const Sequence* sequence;
        };
    };

    void execute(Opcode opcode);

    std::string_view readBytes(size_t count);
    std::string_view readLine();
    uint32_t readUnsigned(size_t width);
    double readBigEndianReal();

    size_t floor() const { return marks_.empty() ? 0 : marks_.back(); }
    size_t topSlots(size_t count) const;
    size_t popMark();
    void dropFrom(size_t first);
    void discardFrom(size_t first);
    void keepAlive(Val& value);

    void buildSequence(Val&& empty, size_t first);
    void buildDictionary(size_t first);
    void appendToList(size_t first);
    void addToDictionary(size_t first);
    void moveElements(size_t first, Slot& container);
    void moveEntries(size_t first, Slot& container);
    Slot& containerBelow(size_t first);

    void pushGlobal();
    void reduce();
    Memo describeTop();
    void remember(size_t index);
    void recall(size_t index);
    void pushCopy(const Memo& memo);
    int chargeForTree(const Val& value);
    int chargeForEntries(const Tab& dictionary);
    int chargeForElements(const Sequence& sequence);

    void charge(size_t cost);
    void push(Val&& value, int depth = 0);
    void pushString(std::string_view bytes);
    void pushLiteral(std::string_view literal, std::string (*parse)(std::string_view));
    static size_t costOfString(size_t size);
    static size_t costOfScalar(const Val& value);

    std::string_view input_; ///< What is left to read.
    const PickleLoader::Factories& factories_;
    const Val& environment_;
    size_t memoLimit_;
    size_t budget_; ///< What is left under the memory ceiling.

    Stack stack_;
    std::vector<size_t> marks_;
    std::vector<Memo> memos_;
    std::vector<Val> memoScalars_;
    std::vector<Val> discarded_;
};

} // namespace OC
