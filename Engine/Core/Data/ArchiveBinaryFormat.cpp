/*
 * Writes archives and single values as bytes and reads them back, with a `Writer` and a `Reader`
 * that mirror each other case by case. In both, `Entries` and `Value` call one another for nested
 * archives and pass on the depth that ends the recursion. Each keeps one `ok` flag that the steps
 * test and update, so the functions at the end look at it once. A change to the order or width of
 * anything in one class needs the same change in the other.
 */
#include "Engine/Core/Data/ArchiveBinaryFormat.h"

#include "Engine/Core/Data/KeyedArchive.h"
#include "Engine/Core/Files/File.h"

#include <array>
#include <bit>

namespace Pelma::ArchiveBinaryFormat
{
namespace
{
static_assert(std::endian::native == std::endian::little, "numbers are copied as they lie in memory");

using Signature = std::array<char, 4>;
constexpr Signature kSignature = {'P', 'K', 'A', '1'};

/// After the first failure, `ok` stays false.
class Writer
{
public:
    explicit Writer(File& file)
        : file(file)
    {
    }

    template <class T>
    void Plain(const T& value)
    {
        Bytes(&value, sizeof(value));
    }

    void Entries(const KeyedArchive& archive, int depth)
    {
        // The outermost entries have depth 0, so 64 levels pass, 0 to 63, and the next one fails.
        // As `ok` is then false, the loops of all outer levels end too, and an archive that holds
        // itself does not branch out further.
        ok &= depth < kMaxDepth;
        Plain(archive.Count());
        for (auto entry = archive.GetEntries().begin(); ok && entry != archive.GetEntries().end(); ++entry)
        {
            Counted(entry->first);
            Value(entry->second, depth);
        }
    }

    void Value(const VariantType& value, int depth)
    {
        Plain(value.GetType());
        switch (value.GetType())
        {
        case VariantType::TYPE_NONE:
            return;
        case VariantType::TYPE_BOOLEAN:
            // Written as a `uint8` so that the width in the file does not depend on the size of
            // `bool`.
            return Plain<uint8>(value.AsBool());
        case VariantType::TYPE_INT32:
            return Plain(value.AsInt32());
        case VariantType::TYPE_UINT32:
            return Plain(value.AsUInt32());
        case VariantType::TYPE_INT64:
            return Plain(value.AsInt64());
        case VariantType::TYPE_UINT64:
            return Plain(value.AsUInt64());
        case VariantType::TYPE_FLOAT:
            return Plain(value.AsFloat());
        case VariantType::TYPE_VECTOR3:
            return Plain(value.AsVector3());
        case VariantType::TYPE_COLOR:
            return Plain(value.AsColor());
        case VariantType::TYPE_STRING:
            return Counted(value.AsString());
        case VariantType::TYPE_WIDE_STRING:
            return Counted(value.AsWideString());
        case VariantType::TYPE_BYTE_ARRAY:
            return Counted(value.AsByteArray());
        case VariantType::TYPE_FASTNAME:
            return Counted(value.AsFastName().GetString());
        case VariantType::TYPE_KEYED_ARCHIVE:
            return Entries(*value.AsKeyedArchive(), depth + 1);
        }
    }

    bool ok = true;

private:
    void Bytes(const void* bytes, std::size_t size) { ok = ok && file.Write(bytes, size) == size; }

    template <class Container>
    void Counted(const Container& items)
    {
        // The count is in items, not bytes: a wide text of 3 characters stores 3, followed by 12
        // bytes.
        Plain(static_cast<uint32>(items.size()));
        Bytes(items.data(), items.size() * sizeof(typename Container::value_type));
    }

    File& file;
};

/// After the first failure, `ok` stays false and everything reads as empty.
class Reader
{
public:
    explicit Reader(File& file)
        : file(file)
    {
    }

    template <class T>
    T Plain()
    {
        T value{};
        ok = ok && file.Read(&value, sizeof(value)) == sizeof(value);
        return value;
    }

    void Entries(KeyedArchive& archive, int depth)
    {
        ok &= depth < kMaxDepth;
        // The count is not checked beforehand. If it is too high, the first read past the end
        // clears `ok` and stops the loop.
        for (auto left = Plain<uint32>(); ok && left > 0; --left)
        {
            // The key needs a statement of its own: C++ does not fix the order in which arguments
            // are evaluated, and the key comes first in the file.
            const auto key = Counted<String>();
            archive.SetVariant(key, Value(depth));
        }
    }

    VariantType Value(int depth)
    {
        switch (Plain<VariantType::eVariantType>())
        {
        case VariantType::TYPE_NONE:
            return {};
        case VariantType::TYPE_BOOLEAN:
            return VariantType(Plain<uint8>() != 0);
        case VariantType::TYPE_INT32:
            return VariantType(Plain<int32>());
        case VariantType::TYPE_UINT32:
            return VariantType(Plain<uint32>());
        case VariantType::TYPE_INT64:
            return VariantType(Plain<int64>());
        case VariantType::TYPE_UINT64:
            return VariantType(Plain<uint64>());
        case VariantType::TYPE_FLOAT:
            return VariantType(Plain<float>());
        case VariantType::TYPE_VECTOR3:
            return VariantType(Plain<Vector3>());
        case VariantType::TYPE_COLOR:
            return VariantType(Plain<Color>());
        case VariantType::TYPE_STRING:
            return VariantType(Counted<String>());
        case VariantType::TYPE_WIDE_STRING:
            return VariantType(Counted<WideString>());
        case VariantType::TYPE_BYTE_ARRAY:
            return VariantType(Counted<Vector<uint8>>());
        case VariantType::TYPE_FASTNAME:
            return VariantType(FastName(Counted<String>()));
        case VariantType::TYPE_KEYED_ARCHIVE:
        {
            const auto nested = MakeRef<KeyedArchive>();
            Entries(*nested, depth + 1);
            return VariantType(nested.Get());
        }
        }
        // A type that matches no case ends the whole read, because the length of its value is
        // unknown and the next entry cannot be found.
        ok = false;
        return {};
    }

    bool ok = true;

private:
    template <class Container>
    Container Counted()
    {
        const std::size_t count = Plain<uint32>();
        const std::size_t size = count * sizeof(typename Container::value_type);
        // Checked before anything is allocated: a damaged count of 4000000000 in a file with 100
        // bytes left fails here and never reaches `resize`.
        ok &= size <= file.GetRemaining();

        Container items;
        if (ok)
        {
            items.resize(count);
            file.Read(items.data(), size);
        }
        return items;
    }

    File& file;
};
} // namespace

bool WriteArchive(File& file, const KeyedArchive& archive)
{
    Writer writer(file);
    writer.Plain(kSignature);
    writer.Entries(archive, 0);
    return writer.ok;
}

bool ReadArchive(File& file, KeyedArchive& archive)
{
    Reader reader(file);
    // Nothing has been put into the archive yet, so a file of another kind leaves it as it was. A
    // failure further on leaves the entries read so far, which `KeyedArchive::Load` clears.
    if (reader.Plain<Signature>() != kSignature)
    {
        return false;
    }
    reader.Entries(archive, 0);
    return reader.ok;
}

bool WriteValue(File& file, const VariantType& value)
{
    Writer writer(file);
    // A lone value has no signature. It starts at depth 0, so an archive inside it starts at depth
    // 1 and may have 63 levels, one fewer than in `WriteArchive`.
    writer.Value(value, 0);
    return writer.ok;
}

bool ReadValue(File& file, VariantType& value)
{
    Reader reader(file);
    VariantType read = reader.Value(0);
    if (reader.ok)
    {
        // Assigned only on success, so the caller's value survives a failed read.
        value = std::move(read);
    }
    return reader.ok;
}
} // namespace Pelma::ArchiveBinaryFormat
