#pragma once

#include "Engine/Core/Base/BaseObject.h"
#include "Engine/Core/Data/VariantType.h"
#include "Engine/Core/Files/FilePath.h"

namespace Pelma
{
class File;
class YamlNode;

/// Typed values by name, which can be kept in a binary or a YAML file.
/// A key that is missing, or holds a value of ANOTHER type, reads as the default.
class KeyedArchive final : public BaseObject
{
public:
    using Entries = std::map<String, VariantType, std::less<>>;

    KeyedArchive();
    /// A deep copy.
    KeyedArchive(const KeyedArchive& other);
    KeyedArchive& operator=(const KeyedArchive&) = delete;
    ~KeyedArchive() override;

    /// A deep copy.
    RefPtr<KeyedArchive> Clone() const;

    void SetBool(std::string_view key, bool value);
    void SetInt32(std::string_view key, int32 value);
    void SetUInt32(std::string_view key, uint32 value);
    void SetInt64(std::string_view key, int64 value);
    void SetUInt64(std::string_view key, uint64 value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void SetWideString(std::string_view key, std::wstring_view value);
    void SetFastName(std::string_view key, const FastName& value);
    void SetByteArray(std::string_view key, Vector<uint8> value);
    void SetByteArray(std::string_view key, const void* bytes, std::size_t size);
    void SetVector3(std::string_view key, const Vector3& value);
    void SetColor(std::string_view key, const Color& value);
    /// Retains the archive; it is not copied.
    void SetArchive(std::string_view key, const RefPtr<KeyedArchive>& archive);
    void SetVariant(std::string_view key, VariantType value);

    bool GetBool(std::string_view key, bool defaultValue = false) const;
    int32 GetInt32(std::string_view key, int32 defaultValue = 0) const;
    uint32 GetUInt32(std::string_view key, uint32 defaultValue = 0) const;
    int64 GetInt64(std::string_view key, int64 defaultValue = 0) const;
    uint64 GetUInt64(std::string_view key, uint64 defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    String GetString(std::string_view key, std::string_view defaultValue = {}) const;
    WideString GetWideString(std::string_view key, std::wstring_view defaultValue = {}) const;
    FastName GetFastName(std::string_view key, const FastName& defaultValue = {}) const;
    Vector<uint8> GetByteArray(std::string_view key, const Vector<uint8>& defaultValue = {}) const;
    Vector3 GetVector3(std::string_view key, const Vector3& defaultValue = {}) const;
    Color GetColor(std::string_view key, const Color& defaultValue = {}) const;
    /// The nested archive itself: changes to it are in this archive's next save.
    KeyedArchive* GetArchive(std::string_view key, KeyedArchive* defaultValue = nullptr) const;
    /// The same, after storing a new one if there is none.
    KeyedArchive* GetOrCreateArchive(std::string_view key);
    /// Null when absent.
    const VariantType* GetVariant(std::string_view key) const;

    bool IsKeyExists(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAllKeys();
    bool IsEmpty() const { return entries.empty(); }
    uint32 Count() const { return static_cast<uint32>(entries.size()); }
    /// In ascending key order.
    const Entries& GetEntries() const { return entries; }

    /// Every load replaces the content, and leaves the archive empty when it fails. A missing file fails quietly,
    /// a damaged one with a line in the log. Every save to a path is atomic.
    bool Load(const FilePath& path);
    bool Load(File* file);
    bool Save(const FilePath& path) const;
    bool Save(File* file) const;

    /// In YAML each value is a map whose one key names the type: `water: {string: HIGH}`. The types are bool, int32,
    /// uint32, int64, uint64, float, string, wstring, name, bytes (hexadecimal), vector3, color and archive.
    bool LoadFromYamlFile(const FilePath& path);
    bool LoadFromYamlNode(const YamlNode* root);
    bool SaveToYamlFile(const FilePath& path) const;

    bool operator==(const KeyedArchive& other) const;

private:
    const VariantType* Find(std::string_view key, VariantType::eVariantType type) const;

    Entries entries;
};
} // namespace Pelma
