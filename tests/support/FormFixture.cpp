#include "FormFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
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

Bytes renamedCopy(Bytes headerAndDefinition, const std::string& name, const std::string& tagId) {
    std::fill(headerAndDefinition.begin() + 4, headerAndDefinition.begin() + 36, std::uint8_t{0});
    std::copy(name.begin(), name.end(), headerAndDefinition.begin() + 4);
    std::copy(tagId.begin(), tagId.end(), headerAndDefinition.begin() + 40);
    return headerAndDefinition;
}

Bytes renamedCopy(const ArtifactForm& source, const std::string& name, const std::string& tagId) {
    Bytes bytes = source.loaded().ArtiHeadData();
    bytes.insert(bytes.end(), source.loaded().ArtiMainData().begin(), source.loaded().ArtiMainData().end());
    return renamedCopy(std::move(bytes), name, tagId);
}

} // namespace ae::test
