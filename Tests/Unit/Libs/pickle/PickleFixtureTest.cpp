/*
 * Compares the loader with CPython on one large pickle. A Python script builds the values, pickles
 * them and writes its own walk of them as lines of text; the test loads the pickle, walks the
 * result in the same way and compares line by line. `Walk` here and `walk` in the script must
 * therefore agree on the letters, the order and the form of numbers.
 */
#include "Libs/pickle/BigInt.h"
#include "Libs/pickle/PickleLoader.h"
#include "Tests/Support/RunPython.h"

#include <algorithm>
#include <array>
#include <bit>
#include <gtest/gtest.h>
#include <sstream>

using namespace OC;
using Testing::RunPython;

namespace
{

// Values of every kind that the server sends, in the shapes of account data and at the edges of each opcode, with
// objects shared as Python shares them. Python writes "size\n", the protocol 2 pickle, then the values as Walk does.
const std::string kFixture = R"py(
import random, struct
generator = random.Random(7)

def item():
    return generator.randrange(1 << 24)

edges = [0, 1, 255, 256, 65535, 65536, 2**31 - 1, 2**31, -2**31, -2**31 - 1, 2**63 - 1, 2**63, 2**64 - 1, 2**64,
         -2**63, -2**63 - 1, 10**40, -10**40, 0.0, -0.0, 1.5, -1e300, 5e-324, float("inf"), float("-inf"), complex(1, -2),
         "", "a" * 255, "b" * 256, "\u00e9\u20ac\U0001f600\n\\\"", None, True, False, (), (1,), (1, 2), (1, 2, 3),
         (1, 2, 3, 4), [], {}, collections.OrderedDict([("z", 1), ("a", [2])]), array.array("i", [3, -4]),
         array.array("d", [0.5, -2.0])]
record = {"compDescr": "0123456789", "flags": 3}
nested = []
deep = nested
for _ in range(90):
    deep.append([])
    deep = deep[0]
vehicles = {number: {"compDescr": generator.randbytes(10).hex(), "repair": (generator.randrange(5000), 0),
                     "shells": [item() for _ in range(6)], "shellsLayout": {(item(), item()): [item(), 30]},
                     "crew": [record, record], "factor": generator.random(), "lock": None if number % 3 else (1, 2)}
            for number in range(2000)}
value = {"edges": edges, "vehicles": vehicles, "nested": nested, "shared": [record, edges, record],
         "big": {str(key): key for key in range(400)}, ("eventsData", "_r"): {}}

lines = []
def walk(v):
    if v is None: lines.append("N")
    elif isinstance(v, bool): lines.append("B%d" % v)
    elif isinstance(v, int): lines.append("I%d" % v)
    elif isinstance(v, float): lines.append("F" + struct.pack(">d", v).hex())
    elif isinstance(v, complex): lines.append("C" + struct.pack(">dd", v.real, v.imag).hex())
    elif isinstance(v, str): lines.append("S" + v.encode().hex())
    elif isinstance(v, dict):
        lines.append("D%d" % len(v))
        for key, entry in v.items(): walk(key); walk(entry)
    else:
        lines.append(("T%d" if isinstance(v, tuple) else "L%d") % len(v))
        for element in v: walk(element)

walk(value)
data = pickle.dumps(value, 2)
sys.stdout.buffer.write(b"%d\n" % len(data) + data + "\n".join(lines).encode())
)py";

std::string Hex(std::string_view bytes)
{
    std::string hex;
    // As a signed char, a byte above 127 would index outside the table.
    for (const unsigned char byte : bytes)
    {
        hex += {"0123456789abcdef"[byte >> 4], "0123456789abcdef"[byte & 15]};
    }
    return hex;
}

/// As Python packs it, big-endian.
std::string Bits(double real)
{
    // On a little-endian host the reversal gives Python's ">d": 1.5 becomes 3ff8000000000000.
    // Comparing bits also tells -0.0 from 0.0, which == would not.
    auto bits = std::bit_cast<std::array<char, sizeof(real)>>(real);
    std::reverse(bits.begin(), bits.end());
    return Hex({bits.data(), bits.size()});
}

/// One line for each value, in the order of a walk down the tree; containers give their size.
void Walk(const Val& value, std::vector<std::string>& lines)
{
    switch (value.kind())
    {
    case Val::Kind::None:
        return lines.push_back("N");
    case Val::Kind::Bool:
        return lines.push_back(value.as<bool>() ? "B1" : "B0");
    // Python has a single int, so the three integer kinds share the letter I: 2**63 - 1 fits
    // int64_t, 2**63 needs uint64_t, and 2**64 is too large for both.
    case Val::Kind::Int:
        return lines.push_back("I" + std::to_string(value.as<int64_t>()));
    case Val::Kind::UInt:
        return lines.push_back("I" + std::to_string(value.as<uint64_t>()));
    case Val::Kind::BigInt:
        return lines.push_back("I" + value.bigInt().toDecimal());
    case Val::Kind::Real:
        return lines.push_back("F" + Bits(value.as<double>()));
    case Val::Kind::Complex:
        return lines.push_back("C" + Bits(value.complex().real) + Bits(value.complex().imaginary));
    case Val::Kind::String:
        return lines.push_back("S" + Hex(value.string()));
    case Val::Kind::Tab:
    case Val::Kind::OTab:
        // The size goes first, so an entry lost or added shows at its container. An ordered
        // dictionary gives the same lines as a plain one, on both sides.
        lines.push_back("D" + std::to_string(value.entries()));
        for (const Tab::Entry& entry : value.tab())
        {
            Walk(entry.key, lines);
            Walk(entry.value, lines);
        }
        return;
    default:
        // Sequences that are not tuples count as lists, as in the script, where that includes
        // arrays.
        lines.push_back((value.isTuple() ? "T" : "L") + std::to_string(value.entries()));
        for (const Val& element : value.sequence())
        {
            Walk(element, lines);
        }
    }
}

TEST(PickleFixture, LoadsWhatCPythonWritesValueByValue)
{
    const std::string output = RunPython(kFixture);
    // Reading stops at the newline; output that does not start with a number throws here.
    const size_t size = std::stoul(output);
    const size_t start = output.find('\n') + 1;
    // Some of the walk must follow the pickle, or there would be nothing to compare with.
    ASSERT_LT(start + size, output.size());

    Val value;
    PickleLoader(std::string_view(output).substr(start, size)).decode_(value);
    std::vector<std::string> ours;
    Walk(value, ours);

    // Strings are in hex, so a newline inside a value cannot split a line.
    std::istringstream theirs(output.substr(start + size));
    size_t index = 0;
    for (std::string line; std::getline(theirs, line); ++index)
    {
        // Stops at the first difference, as the lines after a lost value would be shifted.
        ASSERT_LT(index, ours.size()) << "ours ends early";
        ASSERT_EQ(ours[index], line) << "value " << index << " of the walk";
    }
    // The loop ends with Python's lines; this finds extra ones of ours.
    EXPECT_EQ(index, ours.size());
    EXPECT_GT(size, 300'000u) << "as much as an account sends";
}

} // namespace
