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
    /// What the machine knows of a value on its stack beside the value itself.
    struct SlotInfo
    {
        int depth = 0;         ///< How many containers nest in the value.
        bool isGlobal = false; ///< The value is the name of a factory.
    };

    /// The values on the stack lie side by side, so that a container takes a run of them over in one piece, and what
    /// is known of each lies beside them. Values that were moved from, or relocated by their bytes, hold nothing to
    /// destroy, and the stack can forget them.
    class Stack
    {
    public:
        Stack() = default;
        Stack(const Stack&) = delete;
        Stack& operator=(const Stack&) = delete;
        ~Stack()
        {
            std::destroy(values_, values_ + size_);
            ::operator delete(values_);
            ::operator delete(infos_);
        }

        size_t size() const { return size_; }
        Val& value(size_t index) { return values_[index]; }
        const Val& value(size_t index) const { return values_[index]; }
        SlotInfo& info(size_t index) { return infos_[index]; }
        const SlotInfo& info(size_t index) const { return infos_[index]; }
        /// Where the values, and what is known of them, lie from the first on, which may be the end.
        Val* valuesFrom(size_t first) { return values_ + first; }
        const SlotInfo* infosFrom(size_t first) const { return infos_ + first; }

        template <typename Argument>
        [[gnu::always_inline]] void push(Argument&& value, int depth = 0, bool isGlobal = false)
        {
            if (size_ == capacity_)
            {
                grow();
            }
            new (values_ + size_) Val(std::forward<Argument>(value));
            infos_[size_] = {depth, isGlobal};
            ++size_;
        }
        void pop() { values_[--size_].~Val(); }

        /// The values from the first on must have been moved from or relocated.
        void forgetFrom(size_t first) { size_ = first; }

    private:
        void grow();

        Val* values_ = nullptr;
        SlotInfo* infos_ = nullptr;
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

    void buildSequence(Val::Kind kind, size_t first);
    void buildDictionary(size_t first);
    void appendToList(size_t first);
    void addToDictionary(size_t first);
    void moveElements(size_t first, Val& container, int& depth);
    void moveEntries(size_t first, Val& container, int& depth);
    size_t containerBelow(size_t first);

    void pushGlobal();
    void reduce();
    Memo describeTop();
    void remember(size_t index);
    void growMemo(size_t index);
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
