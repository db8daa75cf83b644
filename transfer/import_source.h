#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/settings.h"
#include "core/types.h"
#include "platform/network.h"

namespace tallyvane {

struct RemoteEntry {
    std::string name;
    bool isFolder = false;
};

// A folder from which games or teams are imported.
class ImportSource : public Interface {
public:
    virtual std::string Name() const = 0;
    virtual Result<std::vector<RemoteEntry>> List() const = 0;
    virtual Result<std::string> Fetch(std::string_view name) const = 0;
    virtual bool CanDelete() const = 0;
    virtual Result<> Delete(std::string_view name) const = 0;
};

// Lists only the files of one kind: for teams, the team files and then the team CSV files.
class FtpFolder final : public ImportSource {
public:
    FtpFolder(ServerRecord server, ImportKind kind, int scramblerShift, FtpClient& ftp)
        : server_(std::move(server)), kind_(kind), scramblerShift_(scramblerShift), ftp_(ftp) {}

    std::string Name() const override { return server_.name; }
    Result<std::vector<RemoteEntry>> List() const override;
    Result<std::string> Fetch(std::string_view name) const override;
    bool CanDelete() const override { return true; }
    Result<> Delete(std::string_view name) const override;

private:
    Result<std::string> nlst(std::string_view folder) const;

    ServerRecord server_;
    ImportKind kind_;
    int scramblerShift_;
    FtpClient& ftp_;
};

// Lists whatever its listing file names.
class CloudFolder final : public ImportSource {
public:
    // The address ends in "/".
    CloudFolder(std::string address, HttpClient& http) : address_(std::move(address)), http_(http) {}

    std::string Name() const override { return address_; }
    Result<std::vector<RemoteEntry>> List() const override;
    Result<std::string> Fetch(std::string_view name) const override;
    bool CanDelete() const override { return false; }
    Result<> Delete(std::string_view /*name*/) const override { return Failure{"The cloud is read only"}; }

private:
    Result<std::string> getHttpFileList() const { return Fetch("dir.lst"); }

    std::string address_;
    HttpClient& http_;
};

}  // namespace tallyvane
