/*
 * Lists and fetches files for import from an FTP folder or over HTTP. Both kinds of List turn a
 * raw listing into entries through ListingEntries and hand on the reason when the listing fails.
 * The FTP side filters by extension and logs in anew for each call; the HTTP side gets its listing
 * through the same Fetch as its files.
 */
#include "transfer/import_source.h"

#include "core/listing.h"
#include "transfer/upload.h"

namespace tallyvane {
namespace {

std::vector<std::string_view> ExtensionsOf(ImportKind kind) {
    if (kind == ImportKind::IMPORT_GAMES) return {kGameExtension};
    return {kTeamExtension, ".csv"};
}

}  // namespace

Result<std::string> FtpFolder::nlst(std::string_view folder) const {
    return ftp_.ListNames(LoginOf(server_, scramblerShift_), folder);
}

Result<std::vector<RemoteEntry>> FtpFolder::List() const {
    const std::string folder = RemotePath(server_, "");
    const auto listing = nlst(folder);
    if (!listing) return Failure{listing.Reason()};

    const std::vector<std::string> names = ListingEntries(*listing);
    std::vector<RemoteEntry> entries;
    // With the extensions in the outer loop, all team files come before the first CSV file, and
    // each group keeps the server's order.
    for (const std::string_view extension : ExtensionsOf(kind_)) {
        for (const std::string& name : names) {
            // Some servers put the folder before each name.
            const std::size_t start = name.starts_with(folder) ? folder.size() : 0;
            // The entry keeps the bare name, because Fetch and Delete put the folder in front
            // again through RemotePath.
            if (name.ends_with(extension)) entries.push_back({.name = name.substr(start)});
        }
    }
    return entries;
}

Result<std::string> FtpFolder::Fetch(std::string_view name) const {
    return ftp_.Download(LoginOf(server_, scramblerShift_), RemotePath(server_, name));
}

Result<> FtpFolder::Delete(std::string_view name) const {
    return ftp_.Delete(LoginOf(server_, scramblerShift_), RemotePath(server_, name));
}

Result<std::vector<RemoteEntry>> CloudFolder::List() const {
    const auto listing = getHttpFileList();
    if (!listing) return Failure{listing.Reason()};

    std::vector<RemoteEntry> entries;
    for (const std::string& entry : ListingEntries(*listing)) {
        const bool isFolder = stringIsDir(entry);
        // A folder's entry loses its first and last character, so one of six characters gives a
        // name of four.
        entries.push_back(
            {.name = isFolder ? entry.substr(1, entry.size() - 2) : entry, .isFolder = isFolder});
    }
    return entries;
}

Result<std::string> CloudFolder::Fetch(std::string_view name) const {
    // The name is encoded as one path segment; the address already ends in a slash.
    return http_.Get(address_ + http_.PathSegment(name));
}

}  // namespace tallyvane
