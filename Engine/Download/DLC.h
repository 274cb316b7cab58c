#pragma once

#include "Engine/Core/Base/RefPtr.h"
#include "Engine/Core/Files/FilePath.h"
#include "Engine/Download/PackReader.h"

#include <atomic>

namespace Pelma
{
class Thread;
class YamlNode;

/// Brings a folder of resources up to the content server's version. It works on a thread of its own; the main thread
/// polls it, and may destroy it at any moment. The folder is touched only once the whole pack has proved to be sound.
/// See Docs/Downloads.md.
class DLC
{
public:
    enum DLCState : int32
    {
        DS_INIT = 0,
        DS_CHECKING_INFO = 1,
        DS_CHECKING_PATCH = 2,
        DS_CHECKING_META = 3,
        DS_READY = 4, ///< a check has found something to download
        DS_DOWNLOADING = 5,
        DS_PATCHING = 6,
        DS_CANCELLING = 7,
        DS_CLEANING = 8,
        DS_DONE = 9, ///< with or without an error
    };

    enum DLCError : int32
    {
        DE_NO_ERROR = 0,
        DE_WAS_CANCELLED = 1,
        DE_CHECK_ERROR = 3,
        DE_FULL_DOWNLOAD_NEEDED = 4, ///< no patch leads from the installed version
        DE_REINSTALL_NEEDED = 5,     ///< nor is there a full pack
        DE_APP_UPDATE_NEEDED = 6,    ///< the server has nothing for this version of the game
        DE_READ_ERROR = 7,
        DE_WRITE_ERROR = 8,
        DE_DOWNLOAD_ERROR = 9, ///< broken off, or not the pack that was announced
    };

    /// `destination` gets the files of `source`, which may be the same folder, with the patch applied.
    /// `forceFull` asks for the full pack, whatever the version file says.
    DLC(const String& url, const FilePath& source, const FilePath& destination, const FilePath& workingFolder,
        const String& gameVersion, const FilePath& versionFile, bool forceFull);
    ~DLC();

    // Neither does anything while work is under way.
    /// Stops at `DS_READY`.
    void Check() { Run(false); }
    void Start() { Run(true); }

    DLCState GetState() const { return state; }
    DLCError GetError() const { return error; }
    /// In bytes, of the download or of the patching. The total is known from `DS_READY` on.
    void GetProgress(uint64& current, uint64& total) const;
    /// The server's description of the patch, from `DS_READY` on.
    FilePath GetMetaStorePath() const { return workingFolder + "patch.meta"; }

    /// 0 when the file is missing or does not begin with a number.
    static uint32 ReadVersion(const FilePath& versionFile);

private:
    struct Pack
    {
        String name;
        uint32 version = 0;
        uint64 size = 0;
        String sha256;
    };

    void Run(bool install);
    void Work(bool install);
    DLCError Update(bool install, DLCState& outcome);

    DLCError FetchInfo(YamlNode& info);
    DLCError FindPack(const YamlNode& info, uint32 installed, Pack& pack);
    DLCError FetchMeta(const Pack& pack);
    DLCError DownloadPack(const Pack& pack);
    DLCError ApplyPack(const Pack& pack);
    DLCError Unpack(std::istream& file, const Vector<PackReader::Entry>& entries);
    DLCError MoveIntoPlace(const Vector<PackReader::Entry>& entries);
    void DeleteLeftovers() const;

    String GetPackPath() const { return workingFolder.GetAbsolutePathname() + "patch.pack"; }
    String GetStagingFolder() const { return workingFolder.GetAbsolutePathname() + "unpacked/"; }

    const String baseUrl;
    const FilePath source;
    const FilePath destination;
    const FilePath workingFolder;
    const FilePath versionFile;
    const bool forceFull;

    std::atomic<DLCState> state = DS_INIT;
    std::atomic<DLCError> error = DE_NO_ERROR;
    std::atomic<uint64> currentBytes = 0;
    std::atomic<uint64> totalBytes = 0;
    std::atomic<bool> cancelled = false;
    RefPtr<Thread> worker;
};
} // namespace Pelma
