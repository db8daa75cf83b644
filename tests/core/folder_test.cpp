/*
 * Tests the folder class against a real temporary directory, above all that a write either
 * replaces a file completely or leaves the old one. Failures are provoked with a limit on file
 * size, with directories and pipes in the way, and with names that are too long or lead elsewhere.
 * The fixture's folder does not exist at first, so the first write has to create it. Further tests
 * cover listing order and the choice of unused names.
 */
#include "core/folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <thread>

#include "tests/support/temporary_folder.h"

namespace tallyvane {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

// While it lives, a write beyond so many bytes fails or, with SIG_DFL, kills. This binds root too.
class FileSizeLimit {
public:
    // The limit holds for the whole process. The handler is set before the limit, and the
    // destructor undoes them in reverse, so no write meets the limit with the wrong handler.
    FileSizeLimit(rlim_t bytes, void (*handler)(int)) : oldHandler_(std::signal(SIGXFSZ, handler)) {
        getrlimit(RLIMIT_FSIZE, &oldLimit_);
        // Lowers only the soft limit; a process without privileges could not raise the hard one
        // again.
        const rlimit limit{bytes, oldLimit_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &oldLimit_);
        std::signal(SIGXFSZ, oldHandler_);
    }

private:
    void (*oldHandler_)(int);
    rlimit oldLimit_{};
};

class FolderTest : public testing::Test {
protected:
    std::vector<std::string> Listed(std::string_view extension) const {
        std::vector<std::string> names;
        for (const FileEntry& entry : folder_.List(extension)) names.push_back(entry.name);
        return names;
    }

    // Counts whatever is in the directory, including leftovers of a write that List does not
    // report.
    auto FilesOnDisk() const { return std::distance(fs::directory_iterator(path_), {}); }

    Result<> WriteWithin(rlim_t bytes, void (*handler)(int), std::string_view content) const {
        const FileSizeLimit limit(bytes, handler);
        return folder_.Write("a.gam", content);
    }

    TemporaryFolder root_;
    fs::path path_ = root_.Path() / "not" / "there yet";
    Folder folder_{path_};
};

TEST_F(FolderTest, KeepsAnyBytesUnderTheLongestName) {
    // With the extension this makes 255 bytes, the usual limit for a file name, so one more letter
    // below must fail.
    const std::string name = std::string(251, 'n') + ".gam";
    const std::string content = std::string(200'000, '\0') + "\xFF\r\n";
    EXPECT_THAT(Listed(""), ElementsAre());
    ASSERT_TRUE(folder_.Write(name, content));
    EXPECT_TRUE(FileExists(name, folder_));
    EXPECT_EQ(jsonFile(name, folder_), content);
    EXPECT_FALSE(folder_.Write("n" + name, content));

    EXPECT_TRUE(folder_.Remove(name));
    // Removing a file that is already gone counts as success.
    EXPECT_TRUE(folder_.Remove(name));
    EXPECT_FALSE(jsonFile(name, folder_));
    EXPECT_EQ(FilesOnDisk(), 0);
}

TEST_F(FolderTest, AWriteThatFailsAtAnyByteLeavesTheOldFile) {
    ASSERT_TRUE(folder_.Write("a.gam", "old"));
    const std::string content = "the new game";
    // The content has 12 bytes, so room for 0 to 11 must fail and room for 12 succeed. One file on
    // disk means that no partial copy stays behind.
    for (rlim_t room = 0; room < content.size(); ++room) {
        EXPECT_FALSE(WriteWithin(room, SIG_IGN, content));
        EXPECT_EQ(jsonFile("a.gam", folder_), "old");
        EXPECT_EQ(FilesOnDisk(), 1);
    }
    EXPECT_TRUE(WriteWithin(content.size(), SIG_IGN, content));
    EXPECT_EQ(jsonFile("a.gam", folder_), content);
}

TEST_F(FolderTest, CrashesLeaveTheOldFileAndNothingThatLasts) {
    ASSERT_TRUE(folder_.Write("a.gam", "old"));
    for (const rlim_t room : {0, 5}) {
        // The write runs in a child process, which the signal kills; what it left on disk is then
        // examined from here.
        EXPECT_EXIT((void)WriteWithin(room, SIG_DFL, "the new game"), testing::KilledBySignal(SIGXFSZ), "");
        EXPECT_EQ(jsonFile("a.gam", folder_), "old");
        EXPECT_THAT(Listed(""), ElementsAre("a.gam"));
    }
    EXPECT_TRUE(folder_.Write("b.tem", "team"));
    // Only a.gam and b.tem remain, so whatever the crashes left is gone after the next successful
    // write.
    EXPECT_EQ(FilesOnDisk(), 2);
}

TEST_F(FolderTest, SomethingInTheWayIsAFailureWithAReason) {
    fs::create_directories(path_ / "a.gam");
    EXPECT_EQ(folder_.Write("a.gam", "game").Reason(), "a.gam: Is a directory");
    EXPECT_EQ(FilesOnDisk(), 1);
    EXPECT_FALSE(folder_.Remove("a.gam"));
    EXPECT_FALSE(FileExists("a.gam", folder_));

    // Opening a pipe that has no writer would normally block, so the read has to fail instead of
    // hanging.
    ASSERT_EQ(mkfifo((path_ / "pipe").c_str(), 0600), 0);
    EXPECT_FALSE(folder_.Read("pipe"));
    EXPECT_FALSE(Folder(path_ / "pipe").Write("a.gam", "game"));
    EXPECT_FALSE(copyFile("a.gam", folder_, "b.gam", folder_));
}

TEST_F(FolderTest, TwoWritersNeverMixTheirFiles) {
    // The content is the file's own name, so any mixing through a shared temporary file would show
    // at once.
    const auto keepWriting = [this](const std::string& name) {
        for (int i = 0; i < 20; ++i) {
            EXPECT_TRUE(folder_.Write(name, name));
            EXPECT_EQ(jsonFile(name, folder_), name);
        }
    };
    const std::jthread other(keepWriting, "a.gam");
    keepWriting("b.gam");
}

TEST_F(FolderTest, NoNameLeadsOutside) {
    const fs::path outside = path_.parent_path() / "secret";
    // Leading dots alone are no reason to refuse a name. This write also creates the parent
    // directory, which the stream on the next line needs.
    ASSERT_TRUE(folder_.Write("..inside", ""));
    std::ofstream(outside) << "kept";
    const std::string names[] = {"",           ".",    "..",    "../secret", outside,
                                 "..\\secret", "a\nb", "a\x7F", {"a\0b", 3}};
    for (const std::string& name : names) {
        EXPECT_FALSE(folder_.PathOf(name) || folder_.Holds(name) || FileExists(name, folder_)) << name;
        EXPECT_FALSE(folder_.Read(name) || folder_.Write(name, "lost") || folder_.Remove(name)) << name;
    }
    EXPECT_EQ(jsonFile("secret", Folder(path_.parent_path())), "kept");
}

TEST_F(FolderTest, ListsItsOwnKindOfFileNewestFirst) {
    fs::create_directories(path_ / "folder.gam");
    fs::create_symlink("nowhere", path_ / "link.gam");
    const auto now = fs::file_time_type::clock::now();
    // The files b and c are equally old, measured from a single now, and must come out by name
    // although c is created first. The last three have another extension or a control character in
    // the name and are not listed.
    const std::pair<const char*, int> hoursOld[] = {{"a.gam", 9},  {"c.gam", 5}, {"b.gam", 5},
                                                    {"d.gam", 1},  {"e.tem", 0}, {"f.gam.bak", 0},
                                                    {"g\n.gam", 0}};
    for (const auto& [name, hours] : hoursOld) {
        std::ofstream(path_ / name) << "x";
        fs::last_write_time(path_ / name, now - std::chrono::hours(hours));
    }
    EXPECT_THAT(Listed(".gam"), ElementsAre("d.gam", "b.gam", "c.gam", "a.gam"));
}

TEST_F(FolderTest, AnUnusedNameAvoidsWhateverIsThere) {
    EXPECT_EQ(UnusedFileName("Owls", ".tem", folder_), "Owls.tem");
    ASSERT_TRUE(folder_.Write("Owls.tem", ""));
    fs::create_directory(path_ / "Owls_1.tem");
    EXPECT_EQ(UnusedFileName("Owls", ".tem", folder_), "Owls_2.tem");

    // A long base gives way to the counter and the extension, so that the name can still be written.
    const std::string longBase(300, 'n');
    EXPECT_EQ(UnusedFileName(longBase, ".tem", folder_), std::string(251, 'n') + ".tem");
    ASSERT_TRUE(folder_.Write(UnusedFileName(longBase, ".tem", folder_), ""));
    // The counter takes two bytes, so the base shrinks from 251 to 249 and the name stays at 255.
    EXPECT_EQ(UnusedFileName(longBase, ".tem", folder_), std::string(249, 'n') + "_1.tem");
    ASSERT_TRUE(folder_.Write(DamagedName(std::string(251, 'n') + ".tem", folder_), ""));
}

// A game between teams whose files have long names must still get a file of its own.
TEST_F(FolderTest, ANewGameIsNamedAfterItsTeamsWithinTheLongestName) {
    const std::string longest(251, 'n');
    const std::string accents = std::string(120, 'a') + "\u00e9\u00e9";  // two bytes each, across the share
    // Each team gets at most 121 bytes. In the accented name that would cut the first two-byte
    // letter in half, so it is dropped whole and 120 remain.
    const struct {
        std::string visitor;
        std::string home;
        std::string expected;
    } cases[]{
        {"Owls", "Home", "Owls at Home.gam"},
        {longest, "Bats", std::string(121, 'n') + " at Bats.gam"},
        {longest, longest, std::string(121, 'n') + " at " + std::string(121, 'n') + ".gam"},
        {accents, "Bats", std::string(120, 'a') + " at Bats.gam"},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(one.expected);
        const std::string name = NewGameFileName(one.visitor, one.home, folder_);
        EXPECT_EQ(name, one.expected);
        ASSERT_TRUE(folder_.Write(name, ""));
    }
    // The loop above already took the plain name, so these three take _1 to _3.
    for (int taken = 1; taken <= 3; ++taken)
        ASSERT_TRUE(folder_.Write(NewGameFileName(longest, longest, folder_), ""));
    EXPECT_EQ(NewGameFileName(longest, longest, folder_),
              std::string(121, 'n') + " at " + std::string(121, 'n') + "_4.gam");
}

TEST_F(FolderTest, AFailureNamesALongFileShortlyAndThenGivesItsReason) {
    const std::string name = std::string(300, 'n') + ".gam";
    // The shortened name is 60 characters long: 53 letters, three dots and the extension. Without
    // an extension to keep, it is 57 characters and the dots.
    EXPECT_EQ(folder_.Write(name, "game").Reason(), std::string(53, 'n') + "....gam: File name too long");
    // A dot early in the name begins no extension worth keeping.
    EXPECT_EQ(folder_.Write("a." + std::string(300, 'n'), "game").Reason(),
              "a." + std::string(55, 'n') + "...: File name too long");
}

}  // namespace
}  // namespace tallyvane
