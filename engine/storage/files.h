#pragma once
// Whole-file operations. Paths are UTF-8 texts. Nothing here throws: a
// failure comes back as an error value whose message names the path.

#include "engine/storage/result.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Files {
public:
    // Replacing writes: the bytes go to a temporary file beside the target,
    // are flushed to the device, and the temporary file is renamed over the
    // target. A reader sees the old content or the new, never a mix; on any
    // failure the old file is left as it was. The folder must exist. Text is
    // written as it is (UTF-8, no BOM).
    static Status WriteAllTextSafe(const std::string& path, std::string_view text);
    static Status WriteAllBytesSafe(const std::string& path, std::span<const std::uint8_t> bytes);

    // Every read has a size limit: a file longer than maxBytes (or one that
    // keeps growing, or a device that never ends) gives an error naming the
    // path and the limit instead of filling memory. Readers of a kind of file
    // pass the limit suited to it; the default suits none in particular.
    static constexpr std::size_t defaultReadLimit = std::size_t(256) << 20;

    // A leading UTF-8 BOM is dropped.
    static Result<std::string> ReadAllText(const std::string& path, std::size_t maxBytes = defaultReadLimit);
    static Result<std::vector<std::uint8_t>> ReadAllBytes(const std::string& path,
                                                          std::size_t maxBytes = defaultReadLimit);
    // Lines end in "\r\n", "\n" or "\r"; a final line end does not start an
    // empty line. A leading UTF-8 BOM is dropped.
    static Result<std::vector<std::string>> ReadLines(const std::string& path,
                                                      std::size_t maxBytes = defaultReadLimit);
    static std::vector<std::string> SplitLines(std::string_view text);

    // A regular file (or a link to one).
    static bool Exists(const std::string& path);
    static bool DirectoryExists(const std::string& path);
    // The folder and its parents; an existing folder is success.
    static Status CreateDirectories(const std::string& path);
    // A missing file is success: the file is gone either way.
    static Status Delete(const std::string& path);
    // Fails, leaving the target untouched, when the target already exists.
    static Status CopyNoOverwrite(const std::string& from, const std::string& to);
    // Renames within one file system; fails, leaving both untouched, when the
    // target already exists.
    static Status MoveNoOverwrite(const std::string& from, const std::string& to);
    // The temporary files that a replacing write leaves behind when the
    // process dies before its rename: whether a name is one, and removing
    // every one in a folder. Only call this when no replacing write into the
    // folder can be under way (at start). Gives the number removed.
    static bool IsLeftoverTemporary(std::string_view name);
    static Result<int> RemoveLeftoverTemporaries(const std::string& folder);
    // Names (not paths) of the regular files in the folder, sorted.
    static Result<std::vector<std::string>> ListFiles(const std::string& folder);

    // For a file name taken from outside input (a stored setting, a save
    // file): the path of that name inside the folder. Anything but a bare
    // name is refused: empty, ".", "..", containing "..", '/', '\\' or a NUL.
    static Result<std::string> ResolveInside(const std::string& folder, std::string_view name);
    static std::string Join(const std::string& folder, std::string_view name);
};

} // namespace engine
