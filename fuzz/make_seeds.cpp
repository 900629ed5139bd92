// Writes the seed corpus of the fuzz targets from the demo install: make-fuzz-seeds fuzz/corpus
#include "FuzzWorkspace.h"
#include "InstallRecords.h"
#include "cli/ExchangeCommands.h"
#include "demo/DemoInstall.h"
#include "install/Globals.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using ae::Bytes;
using ae::TagKind;
using ae::fuzz::appendRecord;
using ae::fuzz::RecordType;

namespace {

// Creates the folder with its missing parents and replaces a seed of the same name, so a second
// run overwrites its own seeds. Seeds whose names are no longer written here stay in the corpus.
void writeSeed(const fs::path& folder, const std::string& name, const Bytes& bytes) {
    fs::create_directories(folder);
    std::ofstream out(folder / name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The first `blocks` header blocks of every table of the demo, as table records.
Bytes demoTables(const ae::demo::InstallModel& model, std::size_t blocks) {
    Bytes input;
    for (TagKind kind : ae::kAllTagKinds) {
        // A table record's payload starts with the kind's index, and the header blocks follow it
        // without a gap.
        Bytes payload{static_cast<std::uint8_t>(ae::kindIndex(kind))};
        // A kind with fewer tags than `blocks` gives all it has. With none, the record is still
        // appended and holds the kind byte alone.
        for (std::size_t i = 0; i < blocks && i < model.tags(kind).size(); ++i) {
            const Bytes block = ae::demo::archiveHeaderBlock(model, kind, i);
            payload.insert(payload.end(), block.begin(), block.end());
        }
        appendRecord(input, RecordType::Table, payload);
    }
    return input;
}

// Turns each loose file of the model into one record. The kind comes from the file's last folder
// and the name from its last component: local/artifacts/x gives the folder "artifacts" and the
// name "x". A folder that matches no kind leaves the kind at 0.
Bytes looseRecords(const ae::demo::InstallModel& model) {
    Bytes input;
    for (const ae::demo::LooseFile& file : model.looseFiles) {
        const fs::path path(file.relativePath);
        const std::string folder = path.parent_path().filename().string();
        const std::string name = path.filename().string();
        std::uint8_t kind = 0;
        for (TagKind candidate : ae::kAllTagKinds) {
            if (folder == ae::kindFolderName(candidate)) {
                kind = static_cast<std::uint8_t>(ae::kindIndex(candidate));
            }
        }
        // Sized once for the kind byte, the length byte, the name and the contents: a 5-byte name
        // with 100 bytes of contents makes 107, and the contents start at offset 7.
        Bytes payload(2 + name.size() + file.contents.size());
        payload[0] = kind;
        // The length has a single byte, so a name must stay within 255 bytes for the contents to
        // be found after it.
        payload[1] = static_cast<std::uint8_t>(name.size());
        std::copy(name.begin(), name.end(), payload.begin() + 2);
        std::copy(file.contents.begin(), file.contents.end(),
                  payload.begin() + 2 + static_cast<std::ptrdiff_t>(name.size()));
        appendRecord(input, RecordType::Loose, payload);
    }
    return input;
}

// dump() without an indent gives the compact text, and ordered_json keeps the keys in the order in
// which they were added.
void writeJsonSeed(const fs::path& folder, const std::string& name, const nlohmann::ordered_json& json) {
    const std::string text = json.dump();
    writeSeed(folder, name, Bytes(text.begin(), text.end()));
}

// The demo's export, as artifact-tool export writes it.
nlohmann::ordered_json demoExport() {
    ae::fuzz::FuzzWorkspace workspace;
    const std::string root = workspace.fresh().string();
    (void)ae::demo::writeInstall(ae::demo::demoModel(), root);
    // Messages get a stream of their own, so that they cannot mix with the JSON parsed below.
    std::ostringstream out;
    std::ostringstream err;
    (void)ae::runExport(ae::Globals::fromInstallRoot(root), ae::ExportOptions{}, {out, err});
    // parse throws on text that is not JSON and nothing here catches it, so a failed export ends
    // the program before any import seed is written.
    return nlohmann::ordered_json::parse(out.str());
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-fuzz-seeds CORPUS_FOLDER\n");
        return 2;
    }
    const fs::path corpus = argv[1];
    const ae::demo::InstallModel model = ae::demo::demoModel();

    const fs::path catalogue = corpus / "fuzz_catalogue";
    const Bytes tables = demoTables(model, 3);
    const Bytes loose = looseRecords(model);
    writeSeed(catalogue, "demo-tables", tables);
    // An input is a plain run of records, so two inputs joined end to end are again a valid input.
    Bytes both = tables;
    both.insert(both.end(), loose.begin(), loose.end());
    writeSeed(catalogue, "demo-tables-and-loose-files", both);
    Bytes cut = both;
    // The first byte names archive 0; the other four, high byte first, are the size 0x30F0, or
    // 12528 bytes.
    appendRecord(cut, RecordType::ArchiveSize, Bytes{0, 0, 0, 0x30, 0xF0}); // inside the artifact table
    writeSeed(catalogue, "small-install-cut-short", cut);
    Bytes nested = both;
    // The first byte is 0 and asks for no change to "tags", "local" or "artifacts"; the one bit
    // set in the second leaves out a kind folder.
    appendRecord(nested, RecordType::Layout, Bytes{0, 0x02}); // no "collections"
    writeSeed(catalogue, "no-collections-folder", nested);
    // Built from the loose records alone, so no record names an archive and none is written. The
    // bits 2 and 16 make both "tags" and "artifacts" files.
    Bytes odd = loose;
    appendRecord(odd, RecordType::Layout, Bytes{2 | 16, 0});
    writeSeed(catalogue, "folders-that-are-files", odd);

    const fs::path definitions = corpus / "fuzz_definition";
    // Counts only the files that match, so the seed names run on without gaps whatever else the
    // model holds.
    std::size_t looseIndex = 0;
    for (const ae::demo::LooseFile& file : model.looseFiles) {
        if (file.relativePath.starts_with("local/artifacts/")) {
            writeSeed(definitions, "loose-artifact-" + std::to_string(looseIndex++), file.contents);
        }
    }
    // The target loads its input as a loose file, so each archive artifact is put into that form
    // first, from its header block and its data. The model must hold at least four artifacts, as
    // the index is not checked.
    for (std::size_t i = 0; i < 4; ++i) {
        writeSeed(definitions, "archive-artifact-" + std::to_string(i),
                  ae::demo::looseTagFile(ae::demo::archiveHeaderBlock(model, TagKind::Arti, i),
                                         model.tags(TagKind::Arti)[i].data));
    }

    const fs::path modifiers = corpus / "fuzz_modifier_text";
    // The target also takes the first two bytes of each text as a raw pair: "1.5" gives 0x31 and
    // 0x2E, while "0" has one byte and skips that check.
    const char* texts[] = {"0",    "0.003921569", "1.541177", "255.9961", "256", "1.5", ".5",
                           "-1.5", "300.25",      "abc.def",  " 12 ",     "5.",  ".5e1"};
    for (std::size_t i = 0; i < std::size(texts); ++i) {
        const std::string text = texts[i];
        writeSeed(modifiers, "text-" + std::to_string(i), Bytes(text.begin(), text.end()));
    }

    // Import files: the demo's export, and objects of it with changes that a dry run would make or refuse.
    const fs::path imports = corpus / "fuzz_import";
    // The objects below are picked by position, so the export must be an array of at least 32
    // artifacts. nlohmann does not check the index on a const array, and a change in the demo's
    // order changes what these seeds hold.
    const nlohmann::ordered_json all = demoExport();
    writeJsonSeed(imports, "demo-export", all);
    writeJsonSeed(imports, "one-archive-artifact", all[1]);
    nlohmann::ordered_json changed = all[3];
    // Flipping the value makes this a change whichever way the demo sets the flag. get<bool>()
    // throws if the flag is not a boolean.
    changed["flags"]["cannotBeHolstered"] = !changed["flags"]["cannotBeHolstered"].get<bool>();
    changed["references"]["collection"] = "No Tag";
    changed["initialCharges"] = 3;
    changed["initialCharges_To"] = 8;
    changed["effectModifiers"]["stone"] = "1.5";
    // Written as a bare object, while the seeds below wrap theirs in an array, so the corpus holds
    // both shapes.
    writeJsonSeed(imports, "one-loose-artifact-changed", changed);
    // Holds only the id and the two fields to change. Indexing the missing "references" creates it
    // as an object.
    nlohmann::ordered_json byName = nlohmann::ordered_json::object();
    byName["tagId"] = all[31]["tagId"];
    byName["references"]["monsterOverrideTag"] = "Lamplit Moth";
    byName["vanishesAfterTimePeriod_Seconds"] = 65535;
    writeJsonSeed(imports, "a-reference-by-name", nlohmann::ordered_json::array({byName}));
    nlohmann::ordered_json refused = all[2];
    refused["name"] = "Renamed";
    refused["flags"]["canFly"] = true;
    refused["initialCharges"] = -1;
    // An unchanged object comes first, so the import has a good entry ahead of the one with the
    // changes.
    writeJsonSeed(imports, "refused-changes", nlohmann::ordered_json::array({all[0], refused}));
    writeJsonSeed(imports, "not-objects",
                  nlohmann::ordered_json::parse(R"([1, "aaaa", null, [], {"tagId": 7}])"));

    // JSON texts for the input that import files are parsed over: the first byte picks the size of the blocks
    // they come in. Beside texts of every kind, whitespace where it parts two tokens and where it does not,
    // and exponents that the input cuts short.
    const fs::path json = corpus / "fuzz_bounded_json_input";
    // The target takes the first byte modulo 17 as the block size: 3 gives blocks of three bytes,
    // and 0 gives the whole text in one block. That zero byte is built with std::string(1, ...)
    // because a literal starting with NUL would convert to an empty string. A hex escape also
    // takes in any hex digits after it, so the character after the size byte must not be one.
    const std::string jsonTexts[] = {
        std::string(1, '\x03') + all[3].dump(2),
        std::string(1, '\x00') + all.dump(),
        "\x01[\"\\u00e9\\uD83D\\uDE00\\n\\\"\", \"caf\xC3\xA9\", \"\\u0000\", \"\\/\"]",
        "\x02{\"a\": [-0, 1.5e-3, 12E+2, 18446744073709551616, -9223372036854775809, 1e400]}",
        "\x05[[[[[[[[{\"k\": {}}]]]]]]]]  \n\t ",
        "\x01\xEF\xBB\xBF [true, false, null]",
        "\x04[\"\\uDE00\", \"\xED\xA0\x80\", 01, 1., .5, tru]",
        "\x03[1e55, -1E+0400, 0.5e-0012, 18446744073709551616e1, 0e0]",
        "\x02 \n[1 \t2]",
        "\x01[tr ue]",
        "\x07 \xEF\xBB\xBF[1]",
        "\x05[1e5-3]",
    };
    for (std::size_t i = 0; i < std::size(jsonTexts); ++i) {
        writeSeed(json, "text-" + std::to_string(i), Bytes(jsonTexts[i].begin(), jsonTexts[i].end()));
    }

    // Queries: the first byte picks the artifacts (an even byte) or the tags of a kind (an odd one).
    const fs::path queries = corpus / "fuzz_query";
    // The last text misspells a column and breaks off after "row<" with its parenthesis open.
    const char* artifactQueries[] = {
        "cannotBeHolstered and initialCharges>3",
        "(row<3 or row>29) and not source=added",
        "collection=\"cedar keep\" or uses=monster:\"Tusked Crawler\"",
        "projectile~bolt stone>=1.5 initialCharges_To!=4",
        "name~\"lantern\" path~hours problem=off",
        "colection=caac and (row<",
    };
    for (std::size_t i = 0; i < std::size(artifactQueries); ++i) {
        const std::string text = std::string(1, '\0') + artifactQueries[i];
        writeSeed(queries, "artifacts-" + std::to_string(i), Bytes(text.begin(), text.end()));
    }
    // Twice the index plus one is always odd, and the target halves it again: index 2 gives 5, and
    // 5 / 2 is 2. The target uses that as a position in kAllTagKinds, so kindIndex must follow the
    // same order.
    const std::string monsters = std::string(1, static_cast<char>(2 * ae::kindIndex(TagKind::Mons) + 1)) +
                                 "name~crawler and usedBy>0 or tagId=maap";
    writeSeed(queries, "monsters", Bytes(monsters.begin(), monsters.end()));
    return 0;
}
