/*
 * Runs the file operations against the real file system and checks both the results and what is
 * left in the folder afterwards. The tests work in a TempFolder of their own, apart from the one
 * on name resolving, which only compares paths. Two tests fork a child process: one to kill a
 * writer halfway, one to write without the rights of root. A child reports through its exit status
 * or its death, since a check that fails inside it would not reach the parent's test result.
 */
#include "engine/storage/files.h"

#include "engine/storage/temp_folder_test.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace engine {
namespace {

// Closes the descriptor when the scope ends, also when a failing ASSERT returns from the test
// early. A negative value, as ::open gives on failure, is left alone.
struct FileDescriptorForTest {
    explicit FileDescriptorForTest(int fd) : fd(fd) {}
    ~FileDescriptorForTest() {
        if (fd >= 0) ::close(fd);
    }
    int fd;
};

using testing_storage::TempFolder;

// A failed read turns into a text that no test writes, so the comparison with the expected content
// fails and shows it.
std::string Read(const std::string& path) {
    return Files::ReadAllText(path).ValueOr("<unreadable>");
}

TEST(Files, SafeWriteReplacesAndLeavesNoTemporaryFile) {
    TempFolder folder;
    std::string path = folder / "Save0.sav";
    ASSERT_TRUE(Files::WriteAllTextSafe(path, "first"));
    ASSERT_TRUE(Files::WriteAllTextSafe(path, "second, longer"));
    EXPECT_EQ(Read(path), "second, longer");
    const std::uint8_t bytes[] = {0, 1, 2, 255};
    ASSERT_TRUE(Files::WriteAllBytesSafe(folder / "data.bin", bytes));
    EXPECT_EQ(Files::ReadAllBytes(folder / "data.bin").Value(), std::vector<std::uint8_t>(bytes, bytes + 4));
    // The exact list is what shows that neither write left its temporary file behind. Names sort
    // by byte value, so 'S' comes before 'd'.
    EXPECT_EQ(Files::ListFiles(folder.Path()).Value(), (std::vector<std::string>{"Save0.sav", "data.bin"}));

    Status missingFolder = Files::WriteAllTextSafe(folder / "absent/Save1.sav", "x");
    EXPECT_FALSE(missingFolder);
    EXPECT_NE(missingFolder.Error().find("absent/Save1.sav"), std::string::npos) << missingFolder.Error();
}

// The parent polls the folder until the child's temporary file has grown, kills the child, and
// then expects the old content under the target name and one leftover file beside it.
TEST(Files, KilledMidWriteKeepsTheOldFile) {
    TempFolder folder;
    std::string path = folder / "big.sav";
    ASSERT_TRUE(Files::WriteAllTextSafe(path, "old content"));

    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // 256 MiB take long enough to write for the parent to catch the file partway.
        std::vector<std::uint8_t> big(256u << 20, 'n');
        Files::WriteAllBytesSafe(path, big);
        // _exit ends the child at once: exit handlers and destructors, that of its copy of the
        // TempFolder among them, do not run.
        _exit(0);
    }
    // Wait until the temporary file is well under way, then kill the writer.
    bool sawPartialFile = false;
    // At most 20000 rounds with a pause of 200 microseconds each, so about 4 seconds of sleep
    // before the wait is given up.
    for (int i = 0; i < 20000 && !sawPartialFile; ++i) {
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
            std::error_code error;
            if (entry.path().filename() != "big.sav" && entry.file_size(error) > (1u << 20))
                sawPartialFile = true;
        }
        if (!sawPartialFile) std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    // SIGKILL cannot be caught, so the writer gets no chance to tidy up. The child is killed and
    // reaped before an ASSERT below can leave the test.
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(sawPartialFile);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer finished before it could be killed";

    EXPECT_EQ(Read(path), "old content");
    // Allowed here because the only writer into this folder has already been reaped.
    auto removed = Files::RemoveLeftoverTemporaries(folder.Path());
    ASSERT_TRUE(removed) << removed.Error();
    EXPECT_EQ(removed.Value(), 1) << "the killed writer's temporary file is recognised";
    EXPECT_EQ(Files::ListFiles(folder.Path()).Value(), std::vector<std::string>{"big.sav"});
    // A leftover temporary file does not get in the way of the next write.
    ASSERT_TRUE(Files::WriteAllTextSafe(path, "new content"));
    EXPECT_EQ(Read(path), "new content");
}

// The outer folder is opened to everyone so that an ordinary user can reach the inner one. The
// inner one loses its write permission, so a replacing write cannot create its temporary file
// there.
TEST(Files, WriteIntoReadOnlyFolderFailsAndKeepsTheOldFile) {
    TempFolder folder;
    std::string locked = folder / "locked";
    ASSERT_TRUE(Files::CreateDirectories(locked));
    std::string path = locked + "/config.txt";
    ASSERT_TRUE(Files::WriteAllTextSafe(path, "old"));
    ::chmod(folder.Path().c_str(), 0755);
    ::chmod(locked.c_str(), 0555);

    // Permissions do not bind root, so the write runs as an ordinary user.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The group goes first: once the user id is given up, the process may no longer change its
        // group. Exit status 2 means the rights could not be dropped, 1 that the write succeeded
        // or its error did not name the file, 0 that it failed as expected.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(2);
        Status status = Files::WriteAllTextSafe(path, "new");
        bool reported = !status && status.Error().find("config.txt") != std::string::npos;
        _exit(reported ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // WEXITSTATUS has a meaning only for a child that ended by itself and was not killed by a
    // signal.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the write did not fail with an error naming the file";
    EXPECT_EQ(Read(path), "old");
    EXPECT_EQ(Files::ListFiles(locked).Value(), std::vector<std::string>{"config.txt"});
}

TEST(Files, ReadsTextAcceptingBomAndEveryLineEnd) {
    TempFolder folder;
    ASSERT_TRUE(Files::WriteAllTextSafe(folder / "a.txt", "\xEF\xBB\xBFone\r\ntwo\nthree\rfour\n\nsix\r\n"));
    // Only the BOM goes; ReadAllText leaves the three kinds of line end as they are.
    EXPECT_EQ(Read(folder / "a.txt"), "one\r\ntwo\nthree\rfour\n\nsix\r\n");
    EXPECT_EQ(Files::ReadLines(folder / "a.txt").Value(),
              (std::vector<std::string>{"one", "two", "three", "four", "", "six"}));
    EXPECT_EQ(Files::SplitLines("last line unterminated"),
              std::vector<std::string>{"last line unterminated"});
    // The first CR stands alone and ends one empty line; the CR LF after it counts as a single end
    // and closes the second. That makes two lines, not three.
    EXPECT_EQ(Files::SplitLines("\r\r\n"), (std::vector<std::string>{"", ""}));
    EXPECT_TRUE(Files::SplitLines("").empty());

    auto missing = Files::ReadAllText(folder / "none.txt");
    EXPECT_FALSE(missing);
    EXPECT_NE(missing.Error().find("none.txt"), std::string::npos);
    EXPECT_FALSE(Files::ReadAllText(folder.Path())) << "a folder is not a file";
}

TEST(Files, EveryReadStopsAtItsSizeLimit) {
    TempFolder folder;
    // Larger than memory, though it takes no room on the disk.
    std::string huge = folder / "huge.sav";
    {
        // ftruncate sets the length to 3 GiB without writing data. The inner scope closes the
        // descriptor before the reads begin.
        FileDescriptorForTest file(::open(huge.c_str(), O_CREAT | O_WRONLY, 0644));
        ASSERT_EQ(::ftruncate(file.fd, off_t(3) << 30), 0);
    }
    ASSERT_TRUE(Files::WriteAllTextSafe(folder / "small.txt", "0123456789"));
    // Pairs each path with a limit it exceeds: 3 GiB against the default 256 MiB, 10 bytes against
    // 9, and an endless device against 1 MiB.
    const struct {
        std::string path;
        std::size_t limit;
    } tooLong[] = {
        {huge, Files::defaultReadLimit},
        {folder / "small.txt", 9},
        // A device tells no size and never ends: only counting stops it.
        {"/dev/zero", 1u << 20},
    };
    for (const auto& c : tooLong) {
        auto text = Files::ReadAllText(c.path, c.limit);
        ASSERT_FALSE(text) << c.path;
        EXPECT_NE(text.Error().find(c.path), std::string::npos) << text.Error();
        EXPECT_NE(text.Error().find("longer than"), std::string::npos) << text.Error();
        EXPECT_FALSE(Files::ReadLines(c.path, c.limit)) << c.path;
        EXPECT_FALSE(Files::ReadAllBytes(c.path, c.limit)) << c.path;
    }
    EXPECT_EQ(Files::ReadAllText(folder / "small.txt", 10).ValueOr(""), "0123456789")
        << "the limit itself is allowed";
}

TEST(Files, MoveNoOverwriteLeavesAnExistingTargetAlone) {
    TempFolder folder;
    ASSERT_TRUE(Files::WriteAllTextSafe(folder / "settings.db", "damaged"));
    ASSERT_TRUE(Files::WriteAllTextSafe(folder / "kept", "kept before"));
    EXPECT_FALSE(Files::MoveNoOverwrite(folder / "settings.db", folder / "kept"));
    EXPECT_EQ(Read(folder / "kept"), "kept before");
    EXPECT_EQ(Read(folder / "settings.db"), "damaged");
    // With a free name the same move goes through, and the source is gone afterwards.
    ASSERT_TRUE(Files::MoveNoOverwrite(folder / "settings.db", folder / "kept-2"));
    EXPECT_EQ(Read(folder / "kept-2"), "damaged");
    EXPECT_FALSE(Files::Exists(folder / "settings.db"));
}

TEST(Files, LeftoverTemporariesAreRecognisedAndRemoved) {
    TempFolder folder;
    // Names a killed writer leaves, beside files that only look alike.
    ASSERT_TRUE(Files::WriteAllTextSafe(folder / "Save1.sav", "kept"));
    // The first two names count as leftovers: a leading dot, a target name, then ".tmp-" and six
    // letters or digits. The others fall short: no leading dot, three characters instead of six,
    // no target name, a '!' among the six, and no such ending at all.
    for (const char* name : {".Save1.sav.tmp-a1B2c3", ".GameConfig.cfg.tmp-XyZ123", "Save2.sav.tmp-abcdef",
                             ".Save3.sav.tmp-abc", ".tmp-abcdef", ".Save4.sav.tmp-abc!ef", "notes.txt"})
        ASSERT_TRUE(Files::WriteAllTextSafe(folder / name, "x"));

    EXPECT_TRUE(Files::IsLeftoverTemporary(".Save1.sav.tmp-a1B2c3"));
    EXPECT_FALSE(Files::IsLeftoverTemporary("Save1.sav"));
    auto removed = Files::RemoveLeftoverTemporaries(folder.Path());
    ASSERT_TRUE(removed) << removed.Error();
    EXPECT_EQ(removed.Value(), 2);
    EXPECT_EQ(Files::ListFiles(folder.Path()).Value(),
              (std::vector<std::string>{".Save3.sav.tmp-abc", ".Save4.sav.tmp-abc!ef", ".tmp-abcdef",
                                        "Save1.sav", "Save2.sav.tmp-abcdef", "notes.txt"}));
    EXPECT_FALSE(Files::RemoveLeftoverTemporaries(folder / "absent"));
}

TEST(Files, FileAndFolderOperations) {
    TempFolder folder;
    std::string nested = folder / "Data/SavedGame";
    ASSERT_TRUE(Files::CreateDirectories(nested));
    ASSERT_TRUE(Files::CreateDirectories(nested)) << "an existing folder is success";
    EXPECT_TRUE(Files::DirectoryExists(nested));
    EXPECT_FALSE(Files::Exists(nested));

    std::string source = nested + "/Save1.sav";
    ASSERT_TRUE(Files::WriteAllTextSafe(source, "one"));
    EXPECT_TRUE(Files::Exists(source));
    EXPECT_FALSE(Files::DirectoryExists(source));
    // A regular file cannot serve as a parent folder.
    EXPECT_FALSE(Files::CreateDirectories(source + "/below"));

    ASSERT_TRUE(Files::CopyNoOverwrite(source, nested + "/Save2.sav"));
    EXPECT_EQ(Read(nested + "/Save2.sav"), "one");
    ASSERT_TRUE(Files::WriteAllTextSafe(nested + "/Save3.sav", "three"));
    EXPECT_FALSE(Files::CopyNoOverwrite(source, nested + "/Save3.sav"));
    EXPECT_EQ(Read(nested + "/Save3.sav"), "three");
    // A copy whose source is missing must not leave an empty target behind.
    EXPECT_FALSE(Files::CopyNoOverwrite(nested + "/none.sav", nested + "/Save4.sav"));
    EXPECT_FALSE(Files::Exists(nested + "/Save4.sav"));

    EXPECT_EQ(Files::ListFiles(nested).Value(),
              (std::vector<std::string>{"Save1.sav", "Save2.sav", "Save3.sav"}));
    EXPECT_EQ(Files::ListFiles(folder / "Data").Value(), std::vector<std::string>{})
        << "folders are not files";
    EXPECT_FALSE(Files::ListFiles(folder / "none"));

    ASSERT_TRUE(Files::Delete(source));
    EXPECT_FALSE(Files::Exists(source));
    EXPECT_TRUE(Files::Delete(source)) << "deleting a missing file is success";
}

TEST(Files, ResolveInsideTakesOnlyBareNames) {
    const std::string folder = "/saves";
    for (const char* good : {"Save3.sav", "_NextSceneData.sav", "config", ".hidden", "a.b.c",
                             "name with blanks", "caf\xC3\xA9.sav"}) {
        auto resolved = Files::ResolveInside(folder, good);
        ASSERT_TRUE(resolved) << good << ": " << resolved.Error();
        EXPECT_EQ(resolved.Value(), folder + "/" + good);
    }
    // A folder that already ends in a slash gets no second one.
    EXPECT_EQ(Files::ResolveInside("/saves/", "a").Value(), "/saves/a");
    // The elements are std::string so that the last one keeps its NUL: built with a length of 3 it
    // holds 'a', NUL and 'b', where a plain literal would end after the 'a'. "x..", "a..b" and
    // "...x" are refused for containing "..", although none of them leads out of the folder.
    for (const std::string& bad :
         std::initializer_list<std::string>{"", ".", "..", "../secret", "a/../b", "sub/file", "/etc/passwd",
                                            "..\\x", "a\\b", "x..", "a..b", "...x", std::string("a\0b", 3)}) {
        auto resolved = Files::ResolveInside(folder, bad);
        EXPECT_FALSE(resolved) << bad;
        EXPECT_NE(resolved.Error().find("refused"), std::string::npos) << bad;
    }
}

} // namespace
} // namespace engine
