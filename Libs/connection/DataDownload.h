#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

class BinaryIStream;
class BinaryOStream;

/// One fragment of a download.
struct DownloadSegment
{
    int seq = 0;
    std::string data;
};

/// Reassembles a block of data that the server sends as a header and numbered fragments, in whatever order they come.
class DataDownload
{
public:
    /// Fragments are numbered from 0 to one less than this, and then from 0 again.
    static constexpr int SEQUENCE_LENGTH = 255;

    explicit DataDownload(std::uint16_t id)
        : id_(id)
    {
    }

    std::uint16_t id() const { return id_; }

    /// Null until the header has come.
    const std::string* pDesc() const { return description_ ? &*description_ : nullptr; }

    /// The first readable description stays.
    void setDesc(BinaryIStream& stream);

    /// A fragment that is already held is dropped.
    void insert(DownloadSegment segment, bool isLast);

    bool complete() const;
    void write(BinaryOStream& out) const;

private:
    std::uint16_t id_;
    std::optional<std::string> description_;
    std::string finishedSequences_; // the data from before the numbers last started again
    std::map<int, std::string> segments_;
    std::optional<int> lastSeq_;
};
