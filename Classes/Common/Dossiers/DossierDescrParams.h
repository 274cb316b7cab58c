#pragma once

#include "Engine/Core/Base/BaseObject.h"
#include "Libs/pickle/PythonStruct.h"

#include <algorithm>
#include <string>
#include <string_view>

/// Holds the bytes of one statistics record. They come from the server, so no offset or size in them is trusted.
class DossierDescrParams : public Pelma::BaseObject
{
public:
    explicit DossierDescrParams(std::string blob)
        : blob(std::move(blob))
    {
    }

    /// As much of the range as the record holds.
    std::string_view Slice(size_t offset, size_t size) const
    {
        return std::string_view(blob).substr(std::min(offset, blob.size()), size);
    }

    const std::string blob;
};

/// One number of a struct format such as "<H"; 0 when it does not lie wholly within the bytes.
inline uint32_t ReadRecordNumber(std::string_view bytes, size_t offset, const char* format)
{
    bytes.remove_prefix(std::min(offset, bytes.size()));
    uint32_t value = 0;
    PythonStruct::Unpack(reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()), format,
                         &value);
    return value;
}
