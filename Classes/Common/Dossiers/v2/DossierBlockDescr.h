#pragma once

#include "Classes/Common/Dossiers/v2/DossierRecord.h"

#include <map>
#include <vector>

/// How one block of a format-2 record is laid out.
class DossierBlockDescr
{
public:
    using Records = std::vector<const DossierRecord*>;

    virtual ~DossierBlockDescr() = default;

    /// 0 for a record that the block does not have, or that its bytes do not reach.
    virtual uint32_t GetValue(std::string_view bytes, const std::string& record) const;
    virtual bool HasRecord(const std::string& record) const;

    const std::string name;

protected:
    explicit DossierBlockDescr(std::string name);
};

/// Numbers back to back, in the order given. A bit record reads as its weight in the holder, not as 1.
class StaticDossierBlockDescr final : public DossierBlockDescr
{
public:
    StaticDossierBlockDescr(std::string name, const Records& ordered);

    uint32_t GetValue(std::string_view bytes, const std::string& record) const override;
    bool HasRecord(const std::string& record) const override;

    std::map<std::string, const DossierRecord*> records;
    std::map<std::string, uint32_t> offsets; ///< Of the primitive records.
    uint32_t completeSize = 0;
};

/// A bit for each record, from the lowest bit of the first byte.
class BinarySetDossierBlockDescr final : public DossierBlockDescr
{
public:
    BinarySetDossierBlockDescr(std::string name, const Records& ordered);

    uint32_t GetValue(std::string_view bytes, const std::string& record) const override;
    bool HasRecord(const std::string& record) const override;

    std::map<std::string, uint32_t> bits;
};

/// Entries of one struct format, back to back.
class ListDossierBlockDescr : public DossierBlockDescr
{
public:
    ListDossierBlockDescr(std::string name, const std::string& itemCodes);

    const std::string format;
    const int32_t itemSize;
};

/// A list whose entries begin with a key.
class DictDossierBlockDescr final : public ListDossierBlockDescr
{
public:
    DictDossierBlockDescr(std::string name, const std::string& keyCode, const std::string& valueCodes);
};
