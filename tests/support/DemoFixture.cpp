/*
 * Writes a model install into a temporary folder, reads its catalogue back, and builds the reduced
 * model and single loose files that go with it.
 */
#include "DemoFixture.h"

#include "artifact/DefinitionLayout.h"

#include <gtest/gtest.h>

namespace ae::test {

// root_ is computed from dir_, so dir_ must stay declared first.
InstallFixture::InstallFixture(const demo::InstallModel& model, const std::string& below)
    : root_(below.empty() ? dir_.path() : dir_ / below) {
    const Status written = demo::writeInstall(model, root_.string());
    if (!written) {
        ADD_FAILURE() << written.error().message;
    }
}

Tags InstallFixture::readCatalogue() const {
    Tags tags(globals());
    tags.ReadTagHeaders();
    return tags;
}

demo::InstallModel archivesOnlyModel() {
    demo::InstallModel model = demo::demoModel();
    model.looseFiles.clear();
    model.folders = {"tags"};
    return model;
}

Bytes looseFile(TagKind kind, const std::string& name, const TagId& id) {
    // The data is built first because the header block records its size, 48 for kinds other than
    // Arti.
    const Bytes data = kind == TagKind::Arti ? demo::artifactDefinition({}) : Bytes(48, 0x5A);
    return demo::looseTagFile(demo::tagHeaderBlock(name, id, 0, static_cast<std::uint32_t>(data.size())),
                              data);
}

} // namespace ae::test
