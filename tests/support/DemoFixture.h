#pragma once

#include "catalogue/Tags.h"
#include "demo/DemoInstall.h"
#include "install/Globals.h"
#include "support/TestSupport.h"

#include <filesystem>
#include <string>

namespace ae::test {

// An install written from a model into a temporary folder.
class InstallFixture {
public:
    explicit InstallFixture(const demo::InstallModel& model = demo::demoModel());

    Globals globals() const { return Globals::fromInstallRoot(dir_.str()); }
    Tags readCatalogue() const;
    std::string root() const { return dir_.str(); }
    std::filesystem::path operator/(const std::string& relative) const { return dir_ / relative; }

private:
    TempDir dir_;
};

// The demo's archives and nothing else: no "local" folder.
demo::InstallModel archivesOnlyModel();

// A loose tag file for `kind` with the given name and TagId (and the demo's data for an artifact).
Bytes looseFile(TagKind kind, const std::string& name, const TagId& id);

} // namespace ae::test
