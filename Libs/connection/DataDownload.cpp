/*
 * Gathers fragments by number until the last one is known and no gap remains. A full run without a
 * last fragment moves to finishedSequences_, which frees its numbers for the next run. Call
 * write() only once complete() holds.
 */
#include "Libs/connection/DataDownload.h"

#include "Libs/cstdzr/Debug.h"
#include "Libs/cstdzr/Streams/BinaryIStream.h"
#include "Libs/cstdzr/Streams/BinaryOStream.h"

void DataDownload::setDesc(BinaryIStream& stream)
{
    // Read even when a description is already held, so that the stream moves past it.
    std::string description;
    stream >> description;
    if (!description_ && !stream.error())
    {
        description_ = std::move(description);
    }
}

void DataDownload::insert(DownloadSegment segment, bool isLast)
{
    const int seq = segment.seq;
    if (seq > lastSeq_.value_or(SEQUENCE_LENGTH - 1) || !segments_.try_emplace(seq, std::move(segment.data)).second)
    {
        return;
    }

    if (isLast)
    {
        lastSeq_ = seq;
        segments_.erase(segments_.upper_bound(seq), segments_.end());
    }
    else if (!lastSeq_ && segments_.size() == SEQUENCE_LENGTH)
    {
        for (const auto& [number, data] : segments_)
        {
            finishedSequences_ += data;
        }
        segments_.clear();
    }
}

bool DataDownload::complete() const
{
    // The numbers are distinct and none exceeds the last, so the count shows that there is no gap:
    // a last number of 3 needs 4 fragments.
    return description_ && lastSeq_ && static_cast<int>(segments_.size()) == *lastSeq_ + 1;
}

void DataDownload::write(BinaryOStream& out) const
{
    ZR_ASSERT_DEV(this->complete());
    out.addBlob(finishedSequences_.data(), static_cast<int>(finishedSequences_.size()));
    for (const auto& [number, data] : segments_)
    {
        out.addBlob(data.data(), static_cast<int>(data.size()));
    }
}
