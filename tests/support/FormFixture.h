#pragma once

#include "artifact/ArtifactForm.h"
#include "support/DemoFixture.h"

#include <memory>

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

} // namespace ae::test
