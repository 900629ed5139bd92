#pragma once

#include "catalogue/TagId.h"
#include "install/Globals.h"

#include <cstddef>
#include <string>

namespace ae::bench {

// The demo install plus a number of extra loose artifact files, written into a fresh temporary folder and
// removed with it. Each extra file is a whole 232-byte loose artifact named "Loose 000000", "Loose 000001",
// ... (file name and name field alike) with a TagId that neither the demo nor another extra file has.
class BenchInstall {
public:
    explicit BenchInstall(std::size_t extraArtifacts);
    ~BenchInstall();
    BenchInstall(const BenchInstall&) = delete;
    BenchInstall& operator=(const BenchInstall&) = delete;

    // The install with `extraArtifacts` extra files, written on first use and kept until the program exits,
    // so that every benchmark of the program, and every iteration, reads the same files: writing 100,000
    // files takes far longer than reading them.
    static const BenchInstall& shared(std::size_t extraArtifacts);

    const std::string& root() const { return root_; }
    Globals globals() const { return Globals::fromInstallRoot(root_); }
    std::size_t extraArtifacts() const { return extraArtifacts_; }
    // Every loose file of the install, the demo's own included.
    std::size_t looseFiles() const { return looseFiles_; }
    // The artifact entries that a catalogue of the install holds.
    std::size_t artifactEntries() const { return artifactEntries_; }

private:
    std::string root_;
    std::size_t extraArtifacts_ = 0;
    std::size_t looseFiles_ = 0;
    std::size_t artifactEntries_ = 0;
};

// The demo install with a catalogue `factor` times as large in every kind: for each kind, (factor - 1) times
// as many entries as the demo's header table holds are added as loose files ("Extra Coll 000123", ...), with
// TagIds that no demo entry has. Written into a fresh temporary folder and removed with it.
class ScaledInstall {
public:
    explicit ScaledInstall(std::size_t factor);
    ~ScaledInstall();
    ScaledInstall(const ScaledInstall&) = delete;
    ScaledInstall& operator=(const ScaledInstall&) = delete;

    // Written on first use and kept until the program exits.
    static const ScaledInstall& shared(std::size_t factor);

    const std::string& root() const { return root_; }
    Globals globals() const { return Globals::fromInstallRoot(root_); }

private:
    std::string root_;
};

// The TagId of extra artifact `index`: four characters of 0-9 and A-Z, unique up to 36^4 files. The demo's
// TagIds are all lower case, so none of these replaces a demo entry.
TagId extraArtifactTagId(std::size_t index);

// "Loose 000123" for index 123.
std::string extraArtifactName(std::size_t index);

} // namespace ae::bench
