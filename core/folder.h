#pragma once

#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"

namespace tallyvane {

// Every write goes through this one name, so crashes leave one stray file at most, until the next write.
inline constexpr const char* kDraftName = ".unfinished-write";

// False for a name that is empty, "." or "..", or that holds a path separator (either kind of slash) or a
// control character.
bool IsPlainFileName(std::string_view name);

// With "_" for each character that a plain file name cannot hold.
std::string WithPlainCharacters(std::string text);

// The longest name that the usual file systems hold, in bytes.
inline constexpr std::size_t kLongestFileName = 255;

// At most so many bytes of the text, cut before a whole UTF-8 character.
std::string_view FirstBytes(std::string_view text, std::size_t bytes);

struct FileEntry {
    std::string name;
    std::time_t data = 0;  // the time of its last change
};

// Sorts by time. Files of the same second keep their order.
void bubbleSort(std::vector<FileEntry>& entries, bool ascending = false);

// The documents folder or the resource folder. All file access goes through here, and a name that is not
// a plain file name is refused, so nothing reaches outside.
class Folder {
public:
    enum class Readers { Anyone, OwnerOnly };

    explicit Folder(std::filesystem::path path) : path_(std::move(path)) {}

    // For handing a file to a web view or another program.
    Result<std::filesystem::path> PathOf(std::string_view name) const;

    // Whether the name is taken, even by something that cannot be read.
    bool Holds(std::string_view name) const;

    Result<std::string> Read(std::string_view name) const;

    // Writes the file whole or not at all: after a failure or a crash the old file is as it was.
    // Makes the folder when it is missing.
    Result<> Write(std::string_view name, std::string_view content, Readers readers = Readers::Anyone) const;

    // A file that is not there is no failure.
    Result<> Remove(std::string_view name) const;

    // Makes way for a new file without losing one that the app could not use: it gets ".damaged" added to
    // its name. Where there is no file, nothing happens.
    Result<> SetAside(std::string_view name) const;

    // The files whose names end in the extension, newest first.
    std::vector<FileEntry> List(std::string_view extension) const;

private:
    std::filesystem::path path_;
};

bool FileExists(std::string_view name, const Folder& folder);
std::optional<std::string> jsonFile(std::string_view name, const Folder& folder);
[[nodiscard]] bool copyFile(std::string_view sourceName, const Folder& sourceFolder,
                            std::string_view targetName, const Folder& targetFolder);

// The name under which SetAside would keep the file now.
std::string DamagedName(std::string_view name, const Folder& folder);

// What the scorer is told of a file of the folder that is there but could not be read: where it lies, what
// he has instead, and what becomes of the file.
std::string UnreadableFileNotice(std::string_view name, const Folder& folder, std::string_view instead,
                                 std::string_view kept);

// base + counter + extension, the base cut short where the whole would not fit in the longest name.
std::string FittedFileName(std::string_view base, std::string_view extension, std::string_view counter = "");

// base + extension, or base + "_1" + extension and so on while that name is taken, each made to fit.
std::string UnusedFileName(std::string_view base, std::string_view extension, const Folder& folder);

// "Visitor at Home.gam" from the names of the teams' files, unused, and short enough for the file system
// however long those are: each part keeps a fair share.
std::string NewGameFileName(std::string_view visitor, std::string_view home, const Folder& folder);

}  // namespace tallyvane
