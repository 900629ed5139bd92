// A loose artifact file's bytes into the record and the form's load, and back out through the save's
// assembly.
#include "FuzzWorkspace.h"
#include "artifact/ArtifactForm.h"
#include "artifact/DefinitionLayout.h"
#include "catalogue/Tags.h"
#include "demo/DemoInstall.h"
#include "install/Log.h"

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <memory>

namespace {

struct Install {
    ae::fuzz::FuzzWorkspace workspace;
    std::string root;
    std::shared_ptr<ae::Tags> catalogue;

    Install() : root(workspace.fresh().string()) {
        ae::demo::InstallModel model = ae::demo::demoModel();
        model.looseFiles.clear();
        (void)ae::demo::writeInstall(model, root);
        catalogue = std::make_shared<ae::Tags>(ae::Globals::fromInstallRoot(root));
        catalogue->ReadTagHeaders();
    }
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    ae::Log::setSink([](std::string_view) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Install install;
    const ae::ByteView input(data, size);

    // The record alone, from any number of bytes.
    ae::TagEntry entry;
    const std::size_t nameBytes = std::min<std::size_t>(size, 32);
    std::copy_n(data, nameBytes, entry.name.begin());
    (void)ae::Arti::initWithData(input, entry);

    // The form, from the bytes as a loose file.
    const std::string path = install.root + "/local/artifacts/fuzzed";
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    entry.lengthOrPath = path;
    entry.position = ae::TagEntry::kLocalPosition;
    if (size >= 44) {
        std::copy_n(data + 40, 4, entry.tagId.bytes.begin());
    }
    const ae::Globals globals = ae::Globals::fromInstallRoot(install.root);
    const ae::Result<ae::ArtifactForm> form = ae::ArtifactForm::load({entry, 0}, install.catalogue, globals);
    if (form.ok() != (size >= ae::kLooseArtifactFileSize)) {
        __builtin_trap(); // a load succeeds exactly when the file holds 232 bytes
    }
    if (!form) {
        return 0;
    }
    const ae::Result<ae::Bytes> saved = form->assembleFile();
    if (!saved || saved->size() != ae::kLooseArtifactFileSize) {
        __builtin_trap(); // an unchanged form always saves
    }
    for (std::size_t offset = 0; offset < ae::kLooseArtifactFileSize; ++offset) {
        const ae::LooseFileField field = *ae::looseFileFieldAt(offset);
        const bool carried =
            field.block == ae::FileBlock::TagHeader || field.row->kind == ae::FieldKind::Undecoded;
        if (carried && (*saved)[offset] != data[offset]) {
            __builtin_trap(); // every byte that no control shows is carried over
        }
    }
    return 0;
}
