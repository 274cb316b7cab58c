/*
 * Holds values of various types under text keys, and loads and saves them in a binary and a YAML
 * form. The typed setters end in `SetVariant`, and the typed getters go through `Find`, which asks
 * for the exact type. The bytes and the YAML tree are the work of `ArchiveBinaryFormat` and
 * `ArchiveYamlFormat`, which fill the archive entry by entry. The load methods therefore empty it
 * before reading and again after a failure, so that it ends up either complete or empty.
 */
#include "Engine/Core/Data/KeyedArchive.h"

#include "Engine/Core/Base/Logger.h"
#include "Engine/Core/Data/ArchiveBinaryFormat.h"
#include "Engine/Core/Data/ArchiveYamlFormat.h"
#include "Engine/Core/Data/YamlEmitter.h"
#include "Engine/Core/Data/YamlParser.h"
#include "Engine/Core/Files/File.h"
#include "Engine/Core/Files/FileSystem.h"

namespace Pelma
{
KeyedArchive::KeyedArchive() = default;
KeyedArchive::~KeyedArchive() = default;

KeyedArchive::KeyedArchive(const KeyedArchive& other)
    : BaseObject(other)
    , entries(other.entries)
{
    // Gives the copy nested archives of its own, so that a change inside one does not show in the
    // original. `Clone` comes back to this constructor, which makes the copy deep at every level.
    for (auto& [key, value] : entries)
    {
        if (const KeyedArchive* nested = value.AsKeyedArchive())
        {
            value = VariantType(nested->Clone().Get());
        }
    }
}

RefPtr<KeyedArchive> KeyedArchive::Clone() const
{
    return MakeRef<KeyedArchive>(*this);
}

void KeyedArchive::SetBool(std::string_view key, bool value)
{
    SetVariant(key, VariantType(value));
}

void KeyedArchive::SetInt32(std::string_view key, int32 value)
{
    SetVariant(key, VariantType(value));
}

void KeyedArchive::SetUInt32(std::string_view key, uint32 value)
{
    SetVariant(key, VariantType(value));
}

void KeyedArchive::SetInt64(std::string_view key, int64 value)
{
    SetVariant(key, VariantType(value));
}

void KeyedArchive::SetUInt64(std::string_view key, uint64 value)
{
    SetVariant(key, VariantType(value));
}

void KeyedArchive::SetFloat(std::string_view key, float value)
{
    SetVariant(key, VariantType(value));
}

void KeyedArchive::SetString(std::string_view key, std::string_view value)
{
    SetVariant(key, VariantType(String(value)));
}

void KeyedArchive::SetWideString(std::string_view key, std::wstring_view value)
{
    SetVariant(key, VariantType(WideString(value)));
}

void KeyedArchive::SetByteArray(std::string_view key, Vector<uint8> value)
{
    SetVariant(key, VariantType(std::move(value)));
}

void KeyedArchive::SetVector3(std::string_view key, const Vector3& value)
{
    SetVariant(key, VariantType(value));
}

void KeyedArchive::SetColor(std::string_view key, const Color& value)
{
    SetVariant(key, VariantType(value));
}

void KeyedArchive::SetFastName(std::string_view key, const FastName& value)
{
    SetVariant(key, VariantType(value));
}

void KeyedArchive::SetByteArray(std::string_view key, const void* bytes, std::size_t size)
{
    const auto* first = static_cast<const uint8*>(bytes);
    // The bytes are copied, so the caller's buffer is not needed afterwards. Null with a size of 0
    // gives an empty array.
    SetByteArray(key, Vector<uint8>(first, first + size));
}

void KeyedArchive::SetArchive(std::string_view key, const RefPtr<KeyedArchive>& archive)
{
    SetVariant(key, VariantType(archive.Get()));
}

void KeyedArchive::SetVariant(std::string_view key, VariantType value)
{
    // Replaces an earlier value of the key even if it had another type, so a key has one value and
    // one type at a time.
    entries.insert_or_assign(String(key), std::move(value));
}

bool KeyedArchive::GetBool(std::string_view key, bool defaultValue) const
{
    const VariantType* value = Find(key, VariantType::TYPE_BOOLEAN);
    return value ? value->AsBool() : defaultValue;
}

int32 KeyedArchive::GetInt32(std::string_view key, int32 defaultValue) const
{
    const VariantType* value = Find(key, VariantType::TYPE_INT32);
    return value ? value->AsInt32() : defaultValue;
}

uint32 KeyedArchive::GetUInt32(std::string_view key, uint32 defaultValue) const
{
    const VariantType* value = Find(key, VariantType::TYPE_UINT32);
    return value ? value->AsUInt32() : defaultValue;
}

int64 KeyedArchive::GetInt64(std::string_view key, int64 defaultValue) const
{
    const VariantType* value = Find(key, VariantType::TYPE_INT64);
    return value ? value->AsInt64() : defaultValue;
}

uint64 KeyedArchive::GetUInt64(std::string_view key, uint64 defaultValue) const
{
    const VariantType* value = Find(key, VariantType::TYPE_UINT64);
    return value ? value->AsUInt64() : defaultValue;
}

float KeyedArchive::GetFloat(std::string_view key, float defaultValue) const
{
    const VariantType* value = Find(key, VariantType::TYPE_FLOAT);
    return value ? value->AsFloat() : defaultValue;
}

String KeyedArchive::GetString(std::string_view key, std::string_view defaultValue) const
{
    const VariantType* value = Find(key, VariantType::TYPE_STRING);
    return value ? value->AsString() : String(defaultValue);
}

WideString KeyedArchive::GetWideString(std::string_view key, std::wstring_view defaultValue) const
{
    const VariantType* value = Find(key, VariantType::TYPE_WIDE_STRING);
    return value ? value->AsWideString() : WideString(defaultValue);
}

Vector<uint8> KeyedArchive::GetByteArray(std::string_view key, const Vector<uint8>& defaultValue) const
{
    const VariantType* value = Find(key, VariantType::TYPE_BYTE_ARRAY);
    return value ? value->AsByteArray() : defaultValue;
}

Vector3 KeyedArchive::GetVector3(std::string_view key, const Vector3& defaultValue) const
{
    const VariantType* value = Find(key, VariantType::TYPE_VECTOR3);
    return value ? value->AsVector3() : defaultValue;
}

Color KeyedArchive::GetColor(std::string_view key, const Color& defaultValue) const
{
    const VariantType* value = Find(key, VariantType::TYPE_COLOR);
    return value ? value->AsColor() : defaultValue;
}

FastName KeyedArchive::GetFastName(std::string_view key, const FastName& defaultValue) const
{
    const VariantType* value = Find(key, VariantType::TYPE_FASTNAME);
    return value ? value->AsFastName() : defaultValue;
}

// The pointer is borrowed. A caller that needs the nested archive after its entry is replaced or
// deleted must hold a `RefPtr` to it.
KeyedArchive* KeyedArchive::GetArchive(std::string_view key, KeyedArchive* defaultValue) const
{
    const VariantType* value = Find(key, VariantType::TYPE_KEYED_ARCHIVE);
    return value ? value->AsKeyedArchive() : defaultValue;
}

KeyedArchive* KeyedArchive::GetOrCreateArchive(std::string_view key)
{
    // A value of another type counts as missing here and is overwritten: after `SetInt32("a", 1)`,
    // asking for the archive "a" drops the 1 and stores an empty archive.
    if (GetArchive(key) == nullptr)
    {
        SetArchive(key, MakeRef<KeyedArchive>());
    }
    // Looked up again because the handle from `MakeRef` was a temporary and is gone by now.
    return GetArchive(key);
}

// The result points into the archive's own storage, so do not keep it across changes to the
// archive.
const VariantType* KeyedArchive::GetVariant(std::string_view key) const
{
    const auto found = entries.find(key);
    return found == entries.end() ? nullptr : &found->second;
}

const VariantType* KeyedArchive::Find(std::string_view key, VariantType::eVariantType type) const
{
    const VariantType* value = GetVariant(key);
    // A missing key and a value of another type look the same to the getters, and both lead to the
    // default. Nothing is converted: after `SetInt32("size", 5)`, `GetFloat("size", 1.0f)` gives
    // 1, not 5.
    return value && value->GetType() == type ? value : nullptr;
}

bool KeyedArchive::IsKeyExists(std::string_view key) const
{
    // True for a value of any type, so a typed getter may still return its default for a key that
    // exists.
    return entries.contains(key);
}

void KeyedArchive::DeleteKey(std::string_view key)
{
    // Needs a real `String`: in C++20 the standard containers take other key types for `find` and
    // `contains`, but not for `erase`. A missing key is no error.
    entries.erase(String(key));
}

void KeyedArchive::DeleteAllKeys()
{
    entries.clear();
}

bool KeyedArchive::Load(const FilePath& path)
{
    // The temporary handle lives until the end of the full expression, so the raw pointer stays
    // good for the whole call.
    return Load(File::Create(path, File::OPEN | File::READ).Get());
}

bool KeyedArchive::Load(File* file)
{
    // Comes before the null test, so a file that could not be opened also leaves the archive empty
    // and not with its old values.
    DeleteAllKeys();
    if (file == nullptr)
    {
        return false;
    }
    // Reading stops after the last counted entry and ignores what follows, so an archive may be
    // followed by other data in the same file.
    if (!ArchiveBinaryFormat::ReadArchive(*file, *this))
    {
        Logger::Warning("The archive '%s' is damaged near byte %u", file->GetFilename(), file->GetPos());
        DeleteAllKeys();
        return false;
    }
    return true;
}

bool KeyedArchive::Save(const FilePath& path) const
{
    // The archive is first written to memory, so one that cannot be written, for instance because
    // it is nested too deeply, never touches the file at `path`. The overload for an open file has
    // no such buffer and may leave part of the bytes behind.
    const RefPtr<File> buffer = File::CreateInMemory();
    return Save(buffer.Get()) && FileSystem::WriteFile(path, buffer->GetContents());
}

bool KeyedArchive::Save(File* file) const
{
    return file != nullptr && ArchiveBinaryFormat::WriteArchive(*file, *this);
}

bool KeyedArchive::LoadFromYamlFile(const FilePath& path)
{
    const RefPtr<YamlParser> parser = YamlParser::Create(path);
    const YamlNode* root = parser ? parser->GetRootNode() : nullptr;
    if (parser && root == nullptr)
    {
        Logger::Error("YAML archive: %s is empty", path);
    }
    // Called with null as well, so that a file without a usable root still empties the archive and
    // returns false.
    return LoadFromYamlNode(root);
}

bool KeyedArchive::LoadFromYamlNode(const YamlNode* root)
{
    DeleteAllKeys();
    if (root == nullptr || !*root || !ArchiveYamlFormat::Read(*root, *this))
    {
        DeleteAllKeys();
        return false;
    }
    return true;
}

bool KeyedArchive::SaveToYamlFile(const FilePath& path) const
{
    const YamlNode root = ArchiveYamlFormat::Write(*this);
    // An absent root means that `Write` failed; the file is then left alone.
    return root && YamlEmitter::SaveToYamlFile(path, root);
}

bool KeyedArchive::operator==(const KeyedArchive& other) const
{
    return entries == other.entries;
}
} // namespace Pelma
