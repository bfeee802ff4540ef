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

    // A leading UTF-8 BOM is dropped.
    static Result<std::string> ReadAllText(const std::string& path);
    static Result<std::vector<std::uint8_t>> ReadAllBytes(const std::string& path);
    // Lines end in "\r\n", "\n" or "\r"; a final line end does not start an
    // empty line. A leading UTF-8 BOM is dropped.
    static Result<std::vector<std::string>> ReadLines(const std::string& path);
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
    // Names (not paths) of the regular files in the folder, sorted.
    static Result<std::vector<std::string>> ListFiles(const std::string& folder);

    // For a file name taken from outside input (a stored setting, a save
    // file): the path of that name inside the folder. Anything but a bare
    // name is refused: empty, ".", "..", containing "..", '/', '\\' or a NUL.
    static Result<std::string> ResolveInside(const std::string& folder, std::string_view name);
    static std::string Join(const std::string& folder, std::string_view name);
};

} // namespace engine
