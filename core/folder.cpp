/*
 * Reads, replaces, lists and names the files of one folder. A name passes through PathOf before
 * the disk is touched, and failures come back as a Result with the system's reason. Write locks
 * the folder, fills a draft and renames it over the target, so a reader meets the old content or
 * the new, not a mixture. The naming functions at the end cut the base of a name, never its
 * counter or extension, and try counters until Holds finds the name free.
 */
#include "core/folder.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <system_error>

#include "core/types.h"
#include "core/utilities.h"

namespace tallyvane {
namespace {

// Owns the number that open returned, even a negative one from a failed open, which is not closed.
// Copies are ruled out because two owners would close the same number twice.
class Descriptor {
public:
    explicit Descriptor(int number) : number_(number) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (IsOpen()) close(number_);
    }

    bool IsOpen() const { return number_ >= 0; }
    int Number() const { return number_; }

private:
    int number_;
};

// The base cut to what the whole may hold, then the middle and the extension, as whole UTF-8 characters.
std::string Fitted(std::string_view base, std::string_view middle, std::string_view extension,
                   std::size_t longest) {
    // The inner min keeps the unsigned subtraction from wrapping round. With "_12" and ".damaged"
    // in 255 bytes, 244 are left for the base; the middle and the extension are not cut, so they
    // must fit by themselves.
    const std::size_t room = longest - std::min(longest, middle.size() + extension.size());
    return fmt::format("{}{}{}", FirstBytes(base, room), middle, extension);
}

// A name that fills the alert would push the reason out of sight.
std::string ShownName(std::string_view name) {
    constexpr std::size_t kShown = 60;
    if (name.size() <= kShown) return std::string(name);
    const std::size_t dot = name.rfind('.');
    const std::string_view extension = dot == std::string_view::npos ? "" : name.substr(dot);
    // A 100-byte name ending in ".gam" is shown as its first 53 bytes, "..." and ".gam". An
    // extension of 30 bytes or more is dropped, as it would crowd out the name.
    return Fitted(name, "...", extension.size() < kShown / 2 ? extension : "", kShown);
}

// The default argument reads errno at the moment of the call, before the formatting here can
// change it. Call this straight after the step that failed.
Failure SystemFailure(std::string_view name, int error = errno) {
    return {fmt::format("{}: {}", ShownName(name), std::generic_category().message(error))};
}

bool WriteAll(const Descriptor& file, std::string_view content) {
    while (!content.empty()) {
        // write may take only part of the content, so the rest goes in the next round. A call
        // broken off by a signal is simply repeated.
        const ssize_t written = write(file.Number(), content.data(), content.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) content.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

Result<> ReplaceFile(const Descriptor& directory, const std::string& name, std::string_view content,
                     mode_t mode) {
    const int at = directory.Number();
    const Descriptor draft(openat(at, kDraftName, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
    // The order matters: the content must be on the disk before the rename, or a power cut could
    // leave the name on an incomplete file. The chain stops at the first step that fails, which
    // leaves that step's errno for the message.
    const bool replaced = draft.IsOpen() && WriteAll(draft, content) && fsync(draft.Number()) == 0 &&
                          renameat(at, kDraftName, at, name.c_str()) == 0;
    if (!replaced) return SystemFailure(name);

    // Hurries the new name to the disk. Not every file system can, and the file is in place either way.
    fsync(at);
    return {};
}

// Nothing for whatever is not a regular file.
std::optional<std::time_t> TimeOfLastChange(const std::filesystem::path& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    return status.st_mtime;
}

bool IsForbidden(unsigned char c) { return c == '/' || c == '\\' || IsControlCharacter(c); }

}  // namespace

bool IsPlainFileName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && std::ranges::none_of(name, IsForbidden);
}

std::string WithPlainCharacters(std::string text) {
    std::ranges::replace_if(text, IsForbidden, '_');
    return text;
}

std::string_view FirstBytes(std::string_view text, std::size_t bytes) {
    if (text.size() <= bytes) return text;
    // The byte at the cut exists because the text is longer than the cut. While it continues a
    // character, the cut moves back: "aé" has 3 bytes, and cut to 2 it gives "a".
    const auto isContinuation = [&](std::size_t at) { return (text[at] & 0xC0) == 0x80; };
    while (bytes > 0 && isContinuation(bytes)) --bytes;
    return text.substr(0, bytes);
}

void bubbleSort(std::vector<FileEntry>& entries, bool ascending) {
    std::ranges::stable_sort(entries, [ascending](const FileEntry& a, const FileEntry& b) {
        return ascending ? a.data < b.data : a.data > b.data;
    });
}

Result<std::filesystem::path> Folder::PathOf(std::string_view name) const {
    if (!IsPlainFileName(name)) return Failure{fmt::format("\"{}\" is not a plain file name", name)};
    return path_ / name;
}

bool Folder::Holds(std::string_view name) const {
    const auto path = PathOf(name);
    std::error_code ignored;
    // symlink_status looks at a link itself, so a link whose target is gone still takes the name.
    return path && std::filesystem::exists(std::filesystem::symlink_status(*path, ignored));
}

Result<std::string> Folder::Read(std::string_view name) const {
    const auto path = PathOf(name);
    if (!path) return Failure{path.Reason()};
    // Without O_NONBLOCK a named pipe would hold the app up for good.
    const Descriptor file(open(path->c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!file.IsOpen()) return SystemFailure(name);
    // A directory can be opened for reading too, so this turns away whatever is not a regular
    // file.
    if (!TimeOfLastChange(*path)) return Failure{fmt::format("{}: Not a file", name)};

    std::string content;
    std::array<char, 65536> block;
    // Only 0, the end of the file, ends the loop. A failed read gives -1, which enters the body
    // and is either repeated or reported.
    while (const ssize_t size = read(file.Number(), block.data(), block.size())) {
        if (size < 0 && errno != EINTR) return SystemFailure(name);
        if (size > 0) content.append(block.data(), static_cast<std::size_t>(size));
    }
    return content;
}

Result<> Folder::Write(std::string_view name, std::string_view content, Readers readers) const {
    if (const auto path = PathOf(name); !path) return Failure{path.Reason()};
    std::error_code error;
    std::filesystem::create_directories(path_, error);
    if (error) return SystemFailure(name, error.value());
    // Draft and target are both named relative to this descriptor. It also holds the lock taken
    // below, which ends when the descriptor is closed on return.
    const Descriptor directory(open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!directory.IsOpen()) return SystemFailure(name);

    // A second running copy of the app waits for its turn at the draft.
    flock(directory.Number(), LOCK_EX);
    // ReplaceFile creates the draft with O_EXCL and fails if one exists, so a leftover from an
    // interrupted write must go first. Usually there is none, and the result is not looked at.
    unlinkat(directory.Number(), kDraftName, 0);
    // The umask still takes its bits away from 0666. The target becomes a new file, so the
    // permissions of the old one are not carried over.
    const mode_t mode = readers == Readers::OwnerOnly ? 0600 : 0666;
    Result<> outcome = ReplaceFile(directory, std::string(name), content, mode);
    if (!outcome) unlinkat(directory.Number(), kDraftName, 0);
    return outcome;
}

Result<> Folder::Remove(std::string_view name) const {
    const auto path = PathOf(name);
    if (!path) return Failure{path.Reason()};
    if (unlink(path->c_str()) != 0 && errno != ENOENT) return SystemFailure(name);
    return {};
}

Result<> Folder::SetAside(std::string_view name) const {
    const auto path = PathOf(name);
    if (!path || !TimeOfLastChange(*path)) return {};
    // The name is an unused one, so damaged files kept earlier stay: "a.gam" becomes
    // "a.gam.damaged", and the next time "a.gam_1.damaged".
    const std::filesystem::path aside = path_ / DamagedName(name, *this);
    if (rename(path->c_str(), aside.c_str()) != 0) return SystemFailure(name);
    return {};
}

std::vector<FileEntry> Folder::List(std::string_view extension) const {
    std::vector<FileEntry> entries;
    std::error_code error;
    // A folder that is missing or cannot be opened gives an empty list. An error on the way ends
    // the loop, and the entries found so far are returned.
    for (std::filesystem::directory_iterator item(path_, error), end; item != end; item.increment(error)) {
        std::string name = item->path().filename();
        if (!name.ends_with(extension) || !IsPlainFileName(name) || name == kDraftName) continue;
        if (const auto time = TimeOfLastChange(item->path())) entries.push_back({std::move(name), *time});
    }
    // The directory's own order can change from one showing to the next.
    std::ranges::sort(entries, {}, &FileEntry::name);
    bubbleSort(entries);
    return entries;
}

// Stricter than Holds: a directory or an unreadable file takes a name but does not exist in this
// sense.
bool FileExists(std::string_view name, const Folder& folder) {
    const auto path = folder.PathOf(name);
    return path && TimeOfLastChange(*path) && access(path->c_str(), R_OK) == 0;
}

std::optional<std::string> jsonFile(std::string_view name, const Folder& folder) {
    Result<std::string> content = folder.Read(name);
    if (!content) return std::nullopt;
    return std::move(*content);
}

bool copyFile(std::string_view sourceName, const Folder& sourceFolder, std::string_view targetName,
              const Folder& targetFolder) {
    // The whole content is in memory before the target is touched, so source and target may be the
    // same file.
    const Result<std::string> content = sourceFolder.Read(sourceName);
    return content && targetFolder.Write(targetName, *content);
}

std::string DamagedName(std::string_view name, const Folder& folder) {
    return UnusedFileName(name, ".damaged", folder);
}

std::string UnreadableFileNotice(std::string_view name, const Folder& folder, std::string_view instead,
                                 std::string_view kept) {
    const auto path = folder.PathOf(name);
    const std::string where = path ? path->parent_path().string() : "the documents folder";
    return fmt::format("The file {} in {} could not be read, so {}.  {}", ShownName(name), where, instead,
                       kept);
}

std::string FittedFileName(std::string_view base, std::string_view extension, std::string_view counter) {
    return Fitted(base, counter, extension, kLongestFileName);
}

std::string UnusedFileName(std::string_view base, std::string_view extension, const Folder& folder) {
    std::string name = FittedFileName(base, extension);
    for (int counter = 1; folder.Holds(name); ++counter) {
        // Each try starts again from the base, so counters do not pile up, and a longer counter
        // cuts more off a long base.
        name = FittedFileName(base, extension, fmt::format("_{}", counter));
    }
    return name;
}

std::string NewGameFileName(std::string_view visitor, std::string_view home, const Folder& folder) {
    constexpr std::string_view kAt = " at ";
    constexpr std::size_t kCounter = 5;  // "_9999"
    // With ".gam" this is (255 - 4 - 4 - 5) / 2 = 121 bytes for each team, so a counter up to
    // "_9999" does not eat into the home team's name.
    constexpr std::size_t kShare = (kLongestFileName - kAt.size() - kGameExtension.size() - kCounter) / 2;
    const std::string base =
        fmt::format("{}{}{}", FirstBytes(visitor, kShare), kAt, FirstBytes(home, kShare));
    return UnusedFileName(base, kGameExtension, folder);
}

}  // namespace tallyvane
