/*
 * Edits the server list in memory by one-based number: a deletion only sets a flag, so the other
 * numbers hold until DropDeletedServers closes the gaps.
 */
#include "core/server_list.h"

#include "core/one_based.h"

namespace tallyvane {

std::vector<int> ListedServers(const Settings& settings) {
    std::vector<int> numbers;
    for (int number = 1; number <= Count(settings.gServers); ++number) {
        if (!IsDeleted(Nth(settings.gServers, number))) numbers.push_back(number);
    }
    return numbers;
}

std::string ServerRowText(const ServerRecord& server) {
    std::string text = server.name;
    if (server.subdir) text += "/" + *server.subdir;
    if (server.isDefault) text += "  [default]";
    return text;
}

void StoreServer(Settings& settings, int number, ServerRecord server) {
    if (server.isDefault) {
        // Cleared before the record goes in, so the new mark ends up as the only one.
        for (ServerRecord& other : settings.gServers) other.isDefault = false;
        settings.gDefaultServer = number;
    }
    GrowToNth(settings.gServers, number) = std::move(server);
}

void DeleteServer(Settings& settings, int number) {
    Nth(settings.gServers, number).remove = true;
    if (settings.gDefaultServer == number) settings.gDefaultServer = 0;
}

void DropDeletedServers(Settings& settings) {
    std::erase_if(settings.gServers, IsDeleted);
    // Erasing renumbers the rest: with server 1 deleted, a default at 3 becomes 2.
    settings.gDefaultServer = LastDefaultServer(settings.gServers);
}

}  // namespace tallyvane
