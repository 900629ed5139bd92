/*
 * Sets up an install with its catalogue, loads artifacts from it as forms, saves forms back and
 * makes renamed byte copies of them. The catalogue is read at construction and handed to each form
 * loaded, so after the headers on disk change, rereadCatalogue() must run before they are seen.
 */
#include "FormFixture.h"

#include "artifact/GivingUpResolver.h"
#include "install/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

namespace ae::test {

// install_ is declared before catalogue_, so the install exists when its globals are asked for.
FormFixture::FormFixture(const demo::InstallModel& model, const std::string& below)
    : install_(model, below), catalogue_(std::make_shared<Tags>(install_.globals())) {
    catalogue_->ReadTagHeaders();
}

Result<std::string> saveAsLoaded(const ArtifactForm& form, const Globals& globals) {
    Result<InstallLock> lock = InstallLock::acquire(globals, InstallLock::kToolPatience);
    if (!lock) {
        Log::writeSaveLine("Could not Write to file");
        return lock.error();
    }
    HeldLock held(*lock);
    GivingUpResolver resolver;
    Result<SaveEnd> end = saveResolvingConflicts(PendingSave::of(form), globals, held, resolver);
    if (!end) {
        return end.error();
    }
    // A save can end without an error and still not have saved; that becomes an Error too, so
    // callers have one result to check.
    if (end->kind != SaveEnd::Kind::Saved) {
        Log::writeSaveLine("Could not Write to file");
        return Error{"Could not save: " + (end->conflict ? end->conflict->describe(globals) : "") +
                     "; nothing was written"};
    }
    return end->path;
}

Result<ArtifactForm> FormFixture::tryLoad(std::int32_t row) const {
    return ArtifactForm::load(headerArray(row), catalogue_, globals());
}

ArtifactForm FormFixture::load(std::int32_t row) const {
    Result<ArtifactForm> form = tryLoad(row);
    if (!form) {
        // GoogleTest reports an exception that leaves a test as that test's failure.
        throw std::runtime_error("cannot load row " + std::to_string(row) + ": " + form.error().message);
    }
    return std::move(*form);
}

Bytes renamedCopy(Bytes headerAndDefinition, const std::string& name, const std::string& tagId) {
    // Clears the whole field first, so that a shorter name leaves no tail of the old one: a
    // 5-letter name fills bytes 4-8, and 9-35 stay zero. The name must fit in 32 bytes and the
    // TagId in 4.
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
