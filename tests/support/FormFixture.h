#pragma once

#include "artifact/ArtifactForm.h"
#include "support/DemoFixture.h"

#include <memory>
#include <string>

namespace ae::test {

// An install written from a model, its catalogue, and forms loaded from it as the editor loads them.
class FormFixture {
public:
    explicit FormFixture(const demo::InstallModel& model = demo::demoModel(), const std::string& below = {});

    const InstallFixture& install() const { return install_; }
    Globals globals() const { return install_.globals(); }
    const std::shared_ptr<Tags>& catalogue() const { return catalogue_; }
    void rereadCatalogue() { catalogue_->ReadTagHeaders(); }

    HeaderArray headerArray(std::int32_t row) const { return {catalogue_->artiDataAtIndex(row), row}; }
    Result<ArtifactForm> tryLoad(std::int32_t row) const;
    // Fails the test when the artifact cannot be loaded.
    ArtifactForm load(std::int32_t row) const;

private:
    InstallFixture install_;
    std::shared_ptr<Tags> catalogue_;
};

// Saves the artifact of `form` as it was loaded, through the one save of the window and the tool, holding the
// install's lock for it alone; another program's change found is an Error ("Could not save: ...; nothing was
// written"). Gives the path written.
Result<std::string> saveAsLoaded(const ArtifactForm& form, const Globals& globals);

// A header block and a definition with another name (NUL-padded) at 4-35 and another TagId at 40-43: what a
// new artifact made from them holds. The second form takes the bytes that `source` saves without an edit.
Bytes renamedCopy(Bytes headerAndDefinition, const std::string& name, const std::string& tagId);
Bytes renamedCopy(const ArtifactForm& source, const std::string& name, const std::string& tagId);

} // namespace ae::test
