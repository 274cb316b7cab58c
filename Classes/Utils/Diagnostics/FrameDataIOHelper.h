#pragma once

#include "Engine/Core/Base/HashMap.h"
#include "Engine/Core/Files/FilePath.h"
#include "Engine/Core/Strings/FastName.h"

#include <memory>

/// Records named per-second series while a replay plays back, and holds those of an earlier playback of the same
/// replay to compare with. Lives from `Init` to `Release`, on the main thread.
///
/// A frame-data file is little-endian and has no gaps: the letters "FRDF", a uint32 series count, then per series its
/// name as an archive name value (type byte 18, uint32 length, the bytes), a uint32 sample count and the samples as
/// float32, oldest first. Readers do not depend on the order of the series.
class FrameDataIOHelper
{
public:
    using Series = Pelma::Vector<float>;
    /// A name that a table lacks reads as an empty series.
    using SeriesMap = Pelma::HashMap<Pelma::FastName, Series>;

    /// Frames counted in each second of playback.
    static const Pelma::FastName FPS_DATA_TAG;
    /// The fragments the translucent layer drew in the latest frame, in percent of the screen's pixels.
    static const Pelma::FastName FRAG_DATA_TAG;
    /// Seven minutes at a sample a second: the FPS series is reserved for this many, so that a playback appends
    /// without reallocating.
    static constexpr Pelma::uint32 MAX_DATA_CAPACITY = 420;

    /// Replaces any helper there was. An empty reference path means nothing to compare with.
    static void Init(const Pelma::FilePath& referencePath, const std::string& replayFileName);
    /// Null outside `Init` .. `Release`; never creates one.
    static FrameDataIOHelper* Instance() { return instance.get(); }
    static void Release() { instance.reset(); }

    /// The series of that name, or an empty one; the table is left as it is.
    static const Series& Find(const SeriesMap& table, const Pelma::FastName& name);

    void AddData(const Pelma::FastName& name, float value) { dataMap[name].push_back(value); }
    /// Writes the recorded series; when the file cannot be made nothing is written and the series stay.
    void Dump() const;
    /// Reads a frame-data file into the reference table. A missing file loads nothing; a wrong signature is logged
    /// and loads nothing; a file cut short keeps the series read whole before the cut.
    void LoadReferenceData(const Pelma::FilePath& path);

    const Pelma::FilePath& GetOutputPath() const { return outputPath; }

    SeriesMap dataMap;
    SeriesMap referenceDataMap;

private:
    void InitInner(const Pelma::FilePath& referencePath, const std::string& replayFileName);

    static inline std::unique_ptr<FrameDataIOHelper> instance;

    Pelma::FilePath outputPath;
};
