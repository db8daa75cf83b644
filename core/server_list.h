#pragma once

#include <string>
#include <vector>

#include "core/settings.h"

// The user's FTP servers as a list that he reads and edits. A server's number counts from 1 in gServers.
namespace tallyvane {

// The numbers of the servers that have not been deleted.
std::vector<int> ListedServers(const Settings& settings);

// Such as "League/Teams  [default]".
std::string ServerRowText(const ServerRecord& server);

// The number after the last adds a server. One that is marked default takes the mark from all others.
void StoreServer(Settings& settings, int number, ServerRecord server);

// Only marks it, so the others keep their numbers.
void DeleteServer(Settings& settings, int number);

// Also settles which of the rest is the default.
void DropDeletedServers(Settings& settings);

}  // namespace tallyvane
