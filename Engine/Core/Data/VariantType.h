#pragma once

#include "Engine/Core/Base/BaseObject.h"
#include "Engine/Core/Math/Color.h"
#include "Engine/Core/Math/Vector3.h"
#include "Engine/Core/Strings/FastName.h"

#include <variant>

namespace Pelma
{
class File;
class KeyedArchive;

/// One value of a `KeyedArchive`. Kinds never convert: the getter of another kind gives false, 0, empty or null.
/// Copies of an archive value share the archive.
class VariantType
{
public:
    /// The numbers are written to files.
    enum eVariantType : uint8
    {
        TYPE_NONE = 0,
        TYPE_BOOLEAN = 1,
        TYPE_INT32 = 2,
        TYPE_FLOAT = 3,
        TYPE_STRING = 4,
        TYPE_WIDE_STRING = 5,
        TYPE_BYTE_ARRAY = 6,
        TYPE_UINT32 = 7,
        TYPE_KEYED_ARCHIVE = 8,
        TYPE_INT64 = 9,
        TYPE_UINT64 = 10,
        TYPE_VECTOR3 = 11,
        TYPE_COLOR = 12,
        TYPE_FASTNAME = 18,
    };

    VariantType();
    explicit VariantType(bool value);
    explicit VariantType(int32 value);
    explicit VariantType(uint32 value);
    explicit VariantType(int64 value);
    explicit VariantType(uint64 value);
    explicit VariantType(float value);
    explicit VariantType(const char* value);
    explicit VariantType(String value);
    explicit VariantType(const wchar_t* value);
    explicit VariantType(WideString value);
    explicit VariantType(Vector<uint8> value);
    /// Retains the archive; null stands for a new, empty one.
    explicit VariantType(KeyedArchive* value);
    explicit VariantType(const Vector3& value);
    explicit VariantType(const Color& value);
    explicit VariantType(const FastName& value);
    /// No other pointer may turn into a bool.
    explicit VariantType(const void*) = delete;

    VariantType(const VariantType& other);
    VariantType(VariantType&& other) noexcept;
    VariantType& operator=(VariantType other) noexcept;
    ~VariantType();

    eVariantType GetType() const;

    bool AsBool() const;
    int32 AsInt32() const;
    uint32 AsUInt32() const;
    int64 AsInt64() const;
    uint64 AsUInt64() const;
    float AsFloat() const;
    const String& AsString() const;
    const WideString& AsWideString() const;
    const Vector<uint8>& AsByteArray() const;
    /// The stored archive itself, for change in place.
    KeyedArchive* AsKeyedArchive() const;
    Vector3 AsVector3() const;
    Color AsColor() const;
    FastName AsFastName() const;

    /// The type byte, then the value, little-endian; a text as a uint32 length and its bytes.
    bool Write(File* file) const;
    /// False, with the value unchanged, when the bytes are cut short or of an unknown type.
    bool Read(File* file);

    /// Archives compare by content.
    bool operator==(const VariantType& other) const;

private:
    template <class T>
    const T& GetOrEmpty() const;

    std::variant<std::monostate, bool, int32, float, String, WideString, Vector<uint8>, uint32, RefPtr<KeyedArchive>,
                 int64, uint64, Vector3, Color, FastName>
        value;
};
} // namespace Pelma
