/*
 * Holds one value in a variant whose alternatives double as the type numbers kept in files. The
 * getters go through GetOrEmpty, which answers a wrong kind with an empty value instead of an
 * error. Reading and writing are left to ArchiveBinaryFormat. Copies of an archive value share one
 * archive, while comparison looks into its content.
 */
#include "Engine/Core/Data/VariantType.h"

#include "Engine/Core/Data/ArchiveBinaryFormat.h"
#include "Engine/Core/Data/KeyedArchive.h"

namespace Pelma
{
VariantType::VariantType() = default;
VariantType::VariantType(const VariantType& other) = default;
VariantType::VariantType(VariantType&& other) noexcept = default;
VariantType::~VariantType() = default;

VariantType::VariantType(bool value)
    : value(value)
{
}

VariantType::VariantType(int32 value)
    : value(value)
{
}

VariantType::VariantType(uint32 value)
    : value(value)
{
}

VariantType::VariantType(int64 value)
    : value(value)
{
}

VariantType::VariantType(uint64 value)
    : value(value)
{
}

VariantType::VariantType(float value)
    : value(value)
{
}

// Without this overload a string literal would pick the deleted `const void*` constructor, because
// that conversion ranks above those to bool and String.
VariantType::VariantType(const char* value)
    : value(String(value))
{
}

VariantType::VariantType(String value)
    : value(std::move(value))
{
}

VariantType::VariantType(const wchar_t* value)
    : value(WideString(value))
{
}

VariantType::VariantType(WideString value)
    : value(std::move(value))
{
}

VariantType::VariantType(Vector<uint8> value)
    : value(std::move(value))
{
}

// Null is replaced here, so the value still has the archive kind and `AsKeyedArchive` gives
// something to fill.
VariantType::VariantType(KeyedArchive* value)
    : value(value ? RefPtr(value) : MakeRef<KeyedArchive>())
{
}

VariantType::VariantType(const Vector3& value)
    : value(value)
{
}

VariantType::VariantType(const Color& value)
    : value(value)
{
}

VariantType::VariantType(const FastName& value)
    : value(value)
{
}

// The parameter is already a copy or a moved value, so the swap cannot fail, self-assignment
// works, and the old content dies with `other`.
VariantType& VariantType::operator=(VariantType other) noexcept
{
    value.swap(other.value);
    return *this;
}

VariantType::eVariantType VariantType::GetType() const
{
    // The alternatives stand in the order of the type numbers, which have a gap before the name.
    return std::holds_alternative<FastName>(value) ? TYPE_FASTNAME : static_cast<eVariantType>(value.index());
}

template <class T>
const T& VariantType::GetOrEmpty() const
{
    // One shared object per kind, so that getters returning a reference have something lasting to
    // refer to. An int32 of 5 read as int64 lands here and gives 0; for an archive the empty
    // RefPtr gives null.
    static const T empty{};
    const T* held = std::get_if<T>(&value);
    return held ? *held : empty;
}

bool VariantType::AsBool() const
{
    return GetOrEmpty<bool>();
}

int32 VariantType::AsInt32() const
{
    return GetOrEmpty<int32>();
}

uint32 VariantType::AsUInt32() const
{
    return GetOrEmpty<uint32>();
}

int64 VariantType::AsInt64() const
{
    return GetOrEmpty<int64>();
}

uint64 VariantType::AsUInt64() const
{
    return GetOrEmpty<uint64>();
}

float VariantType::AsFloat() const
{
    return GetOrEmpty<float>();
}

const String& VariantType::AsString() const
{
    return GetOrEmpty<String>();
}

const WideString& VariantType::AsWideString() const
{
    return GetOrEmpty<WideString>();
}

const Vector<uint8>& VariantType::AsByteArray() const
{
    return GetOrEmpty<Vector<uint8>>();
}

Vector3 VariantType::AsVector3() const
{
    return GetOrEmpty<Vector3>();
}

Color VariantType::AsColor() const
{
    return GetOrEmpty<Color>();
}

FastName VariantType::AsFastName() const
{
    return GetOrEmpty<FastName>();
}

KeyedArchive* VariantType::AsKeyedArchive() const
{
    return GetOrEmpty<RefPtr<KeyedArchive>>().Get();
}

bool VariantType::Write(File* file) const
{
    return file != nullptr && ArchiveBinaryFormat::WriteValue(*file, *this);
}

bool VariantType::Read(File* file)
{
    return file != nullptr && ArchiveBinaryFormat::ReadValue(*file, *this);
}

bool VariantType::operator==(const VariantType& other) const
{
    // The getter gives null for other kinds, so this branch needs archives on both sides. Without
    // it the variant would compare the two references and not the entries.
    if (AsKeyedArchive() != nullptr && other.AsKeyedArchive() != nullptr)
    {
        return *AsKeyedArchive() == *other.AsKeyedArchive();
    }
    return value == other.value;
}
} // namespace Pelma
