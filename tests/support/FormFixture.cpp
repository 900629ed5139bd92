#include "FormFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace ae::test {

FormFixture::FormFixture(const demo::InstallModel& model, const std::string& below)
    : install_(model, below), catalogue_(std::make_shared<Tags>(install_.globals())) {
    catalogue_->ReadTagHeaders();
}

Result<ArtifactForm> FormFixture::tryLoad(std::int32_t row) const {
    return ArtifactForm::load(headerArray(row), catalogue_, globals());
}

ArtifactForm FormFixture::load(std::int32_t row) const {
    Result<ArtifactForm> form = tryLoad(row);
    if (!form) {
        throw std::runtime_error("cannot load row " + std::to_string(row) + ": " + form.error().message);
    }
    return std::move(*form);
}

} // namespace ae::test
