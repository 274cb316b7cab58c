/*
 * Turns a value into protocol 2 bytes by walking it recursively and emitting opcodes. Dumps walks
 * it twice with the same Writer code, first without a buffer to learn the size and then to fill a
 * string of exactly that size. The two passes agree only if the value does not change in between.
 */
#include "Libs/pickle/PickleWriter.h"

#include "Libs/pickle/BigInt.h"
#include "Libs/pickle/Opcode.h"

#include <bit>
#include <limits>

namespace OC
{
namespace
{

/// Writes a pickle into a buffer or, given none, only measures it.
class Writer
{
public:
    // Does all the work on construction, so size() gives the final length at once.
    Writer(const Val& value, char* buffer)
        : buffer_(buffer)
    {
        write(Opcode::Proto, 2, 1);
        writeValue(value);
        write(Opcode::Stop);
    }

    size_t size() const { return size_; }

private:
    // The size so far doubles as the position of the next byte. A buffer must therefore hold the
    // full measured size, while a null one leaves only the counting.
    void writeBytes(std::string_view bytes)
    {
        if (buffer_ != nullptr)
        {
            bytes.copy(buffer_ + size_, bytes.size());
        }
        size_ += bytes.size();
    }

    // Keeps the lowest eight bits, so callers shift the byte they want down and need no mask.
    void writeByte(uint64_t bits)
    {
        const char byte = static_cast<char>(bits);
        writeBytes({&byte, 1});
    }

    // Writes the lowest byte first: 300 in two bytes is 2C 01. A width of 0 writes nothing, which
    // suits opcodes without an operand.
    void writeLittleEndian(uint64_t bits, int width)
    {
        for (int i = 0; i < width; ++i)
        {
            writeByte(bits >> (8 * i));
        }
    }

    void write(Opcode opcode, uint64_t operand = 0, int operandWidth = 0)
    {
        writeByte(static_cast<uint64_t>(opcode));
        writeLittleEndian(operand, operandWidth);
    }

    void writeCounted(Opcode shortForm, Opcode longForm, std::string_view bytes)
    {
        // A length of up to 255 fits the short form's single byte; 256 takes the long form, with
        // four bytes for the length.
        const bool isShort = bytes.size() <= std::numeric_limits<uint8_t>::max();
        write(isShort ? shortForm : longForm, bytes.size(), isShort ? 1 : 4);
        writeBytes(bytes);
    }

    // Picks the shortest form whose cast leaves the value unchanged. 200 takes one byte, 300 two
    // and 70000 four. -1 also takes four, as the unsigned casts turn it into 255 and 65535.
    // 2147483648 no longer fits and takes eight.
    void writeInteger(int64_t value)
    {
        if (value == static_cast<uint8_t>(value))
        {
            write(Opcode::BinInt1, value, 1);
        }
        else if (value == static_cast<uint16_t>(value))
        {
            write(Opcode::BinInt2, value, 2);
        }
        else if (value == static_cast<int32_t>(value))
        {
            write(Opcode::BinInt, value, 4);
        }
        else
        {
            write(Opcode::Long1, 8, 1);
            writeLittleEndian(value, 8);
        }
    }

    void writeReal(double value)
    {
        write(Opcode::BinFloat);
        // The highest byte goes first here, unlike in integers: 1.0 is 3F F0 and six zero bytes.
        for (int shift = 56; shift >= 0; shift -= 8)
        {
            writeByte(std::bit_cast<uint64_t>(value) >> shift);
        }
    }

    // The name must bring both of its newlines, as in "collections\nOrderedDict\n", because the
    // reader takes it as two lines.
    void writeCall(std::string_view global, const Sequence& arguments)
    {
        write(Opcode::Global);
        writeBytes(global);
        writeTuple(arguments);
        write(Opcode::Reduce);
    }

    void writeTuple(const Sequence& tuple)
    {
        constexpr Opcode kShortForms[] = {Opcode::EmptyTuple, Opcode::Tuple1, Opcode::Tuple2, Opcode::Tuple3};
        // Up to three elements need no mark, since the opcode itself gives the count and the table
        // is indexed by it. From four on, a mark shows where they begin.
        const bool isShort = tuple.entries() < std::size(kShortForms);
        if (!isShort)
        {
            write(Opcode::Mark);
        }
        for (const Val& element : tuple)
        {
            writeValue(element);
        }
        write(isShort ? kShortForms[tuple.entries()] : Opcode::Tuple);
    }

    void writeList(const Sequence& list)
    {
        write(Opcode::EmptyList);
        // An empty list is complete after its first opcode. Otherwise one Appends takes everything
        // above the mark.
        if (list.entries() != 0)
        {
            write(Opcode::Mark);
            for (const Val& element : list)
            {
                writeValue(element);
            }
            write(Opcode::Appends);
        }
    }

    // Expects the dictionary to be on the reader's stack already, put there by EmptyDict or by the
    // OrderedDict call, so both kinds share this code.
    void writeEntries(const Tab& dictionary)
    {
        if (dictionary.entries() != 0)
        {
            write(Opcode::Mark);
            for (const auto& [key, value] : dictionary)
            {
                writeValue(key);
                writeValue(value);
            }
            write(Opcode::SetItems);
        }
    }

    // Writes no memo entries, so a value that occurs twice is written out twice.
    void writeValue(const Val& value)
    {
        switch (value.kind())
        {
        case Val::Kind::None:
            return write(Opcode::None);
        case Val::Kind::Bool:
            return write(value.as<bool>() ? Opcode::NewTrue : Opcode::NewFalse);
        case Val::Kind::Int:
            return writeInteger(value.as<int64_t>());
        case Val::Kind::UInt:
            // Nine bytes are the eight of the number and a zero on top. 9223372036854775808 ends
            // in 80 00; with the 80 last it would load as a negative number.
            write(Opcode::Long1, 9, 1);
            writeLittleEndian(value.as<uint64_t>(), 8);
            return writeByte(0); // keeps the top bit from reading as a sign
        case Val::Kind::BigInt:
            return writeCounted(Opcode::Long1, Opcode::Long4, value.bigInt().bytes());
        case Val::Kind::Real:
            return writeReal(value.as<double>());
        case Val::Kind::Complex:
            return writeCall("__builtin__\ncomplex\n", {value.complex().real, value.complex().imaginary});
        case Val::Kind::String:
            return writeCounted(Opcode::ShortBinString, Opcode::BinString, value.string());
        case Val::Kind::Tab:
            write(Opcode::EmptyDict);
            return writeEntries(value.tab());
        case Val::Kind::OTab:
            // The call has no arguments and leaves an empty dictionary, which the entries then
            // fill in order.
            writeCall("collections\nOrderedDict\n", {});
            return writeEntries(value.tab());
        case Val::Kind::Tup:
            return writeTuple(value.sequence());
        case Val::Kind::Arr:
        case Val::Kind::NumericArray:
            return writeList(value.sequence());
        }
    }

    char* buffer_;
    size_t size_ = 0;
};

} // namespace

std::string Dumps(const Val& value)
{
    std::string bytes(P2TopLevelBytesToDumpVal(value), '\0');
    P2TopLevelDumpVal(value, bytes.data());
    return bytes;
}

size_t P2TopLevelBytesToDumpVal(const Val& value)
{
    return Writer(value, nullptr).size();
}

// The Writer has filled the buffer by the time size() is asked, so the sum is the position just
// past the last byte.
char* P2TopLevelDumpVal(const Val& value, char* buffer)
{
    return buffer + Writer(value, buffer).size();
}

} // namespace OC
