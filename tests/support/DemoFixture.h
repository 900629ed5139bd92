#pragma once

#include "catalogue/Tags.h"
#include "demo/DemoInstall.h"
#include "install/Globals.h"
#include "support/TestSupport.h"

#include <filesystem>
#include <string>

namespace ae::test {

// An install written from a model into a temporary folder, or into the folder `below` inside it (which may
// be several levels deep).
class InstallFixture {
public:
    explicit InstallFixture(const demo::InstallModel& model = demo::demoModel(),
                            const std::string& below = {});

    Globals globals() const { return Globals::fromInstallRoot(root_.string()); }
    Tags readCatalogue() const;
    std::string root() const { return root_.string(); }
    // `relative` is UTF-8.
    std::filesystem::path operator/(const std::string& relative) const { return root_ / utf8Path(relative); }

private:
    TempDir dir_;
    std::filesystem::path root_;
};

// The demo's archives and nothing else: no "local" folder.
demo::InstallModel archivesOnlyModel();

// A loose tag file for `kind` with the given name and TagId (and the demo's data for an artifact).
Bytes looseFile(TagKind kind, const std::string& name, const TagId& id);

} // namespace ae::test
