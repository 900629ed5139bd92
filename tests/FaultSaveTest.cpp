// Saving under odd names, saves that fail, and saves killed halfway.
#include "FaultHelpers.h"
#include "artifact/ArtifactForm.h"
#include "artifact/ArtifactSave.h"
#include "artifact/DefinitionLayout.h"
#include "artifact/InstallLock.h"
#include "cli/ToolCommands.h"
#include "install/Log.h"
#include "platform/ReadOnlyFile.h"
#include "support/DemoRows.h"
#include "support/FormFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <random>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace fs = std::filesystem;

namespace ae {
namespace {

using test::contains;
using test::FormFixture;

// Names whose bytes a file name cannot hold as they are: every single byte, slashes and dots, names that
// Windows reserves, the longest names, and one that looks like a temporary file of a save.
std::vector<std::string> oddNames() {
    std::vector<std::string> names;
    for (int byte = 1; byte < 256; ++byte) {
        names.emplace_back(1, static_cast<char>(byte));
    }
    for (const char* name :
         {"", " ", ". ", "/", "a/b", "/absolute", ".", "..", "./", "../..", "../../outside"}) {
        names.emplace_back(name); // "" is a name field of 32 NULs
    }
    for (const char* name :
         {".hidden", ".artifact-save-abcdefgh", "CON", "nul", "Aux.txt", "COM1", "lpt9", "NUL.", "con "}) {
        names.emplace_back(name);
    }
    for (char fill : {'x', '/', '.', ' ', '\xE9', '\xFF'}) {
        names.emplace_back(32, fill);
    }
    return names;
}

TEST(ArtifactNames, EachSavesAsOneVisibleFileInsideTheArtifactsFolderThatTheCatalogueLists) {
    const std::vector<std::string> names = oddNames();
    constexpr std::size_t kRows = 31; // the archive artifacts of one install
    for (std::size_t first = 0; first < names.size(); first += kRows) {
        demo::InstallModel model = test::archivesOnlyModel();
        model.folders.push_back("local/artifacts");
        const std::size_t count = std::min(kRows, names.size() - first);
        for (std::size_t row = 0; row < count; ++row) {
            model.tags(TagKind::Arti)[row].name = names[first + row];
        }
        const test::InstallFixture install(model);
        const fs::path folder = fs::canonical(install / "local/artifacts");
        const test::TreeSnapshot archives = test::snapshotTree(install / "tags");

        test::LogCapture log;
        std::vector<std::string> written;
        for (std::size_t row = 0; row < count; ++row) {
            const test::ToolResult set =
                test::runToolHere({"--root", install.root(), "set", "#" + std::to_string(row),
                                   "vanishesAfterTimePeriod_Seconds=7"});
            ASSERT_EQ(set.exitCode, 0) << set.lastErrorLine;
            written.push_back(set.out.substr(0, set.out.size() - 1));
        }
        const Tags tags = install.readCatalogue();
        for (std::size_t row = 0; row < count; ++row) {
            const std::string& name = names[first + row];
            SCOPED_TRACE("row " + std::to_string(row) + ", name of " + std::to_string(name.size()) +
                         " bytes from " +
                         std::to_string(static_cast<unsigned char>(name.empty() ? 0 : name[0])));
            const TagEntry& entry = tags.entry(TagKind::Arti, row);
            ASSERT_TRUE(entry.isLocal());
            EXPECT_EQ(entry.path(), written[row]);
            const fs::path file(entry.path());
            const std::string component = file.filename().string();
            EXPECT_EQ(file.parent_path().string() + "/", install.globals().kindFolderPath(TagKind::Arti));
            EXPECT_FALSE(component.empty());
            EXPECT_FALSE(component.starts_with('.')) << component;
            EXPECT_EQ(component.find('/'), std::string::npos);
            EXPECT_EQ(fs::canonical(file).parent_path(), folder);
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
            EXPECT_EQ(fs::file_size(file), kLooseArtifactFileSize);
        }
        EXPECT_EQ(std::distance(fs::directory_iterator(install / ""), fs::directory_iterator()), 2)
            << "only tags and local";
        EXPECT_EQ(std::distance(fs::directory_iterator(install / "local"), fs::directory_iterator()), 2)
            << "only artifacts and the lock file";
        EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()),
                  static_cast<std::ptrdiff_t>(count));
        EXPECT_EQ(test::snapshotTree(install / "tags"), archives);
    }
}

// Saves that fail: a folder is not one, a limit stops the write, a path cannot be made. Each save runs in a
// child, so that the limits it sets stay there.
using Install = test::InstallFixture;
constexpr const char* kLoose = test::kLanternFile;
constexpr const char* kLockFile = "local/.artifact-editor.lock";

void replaceWithFile(const fs::path& path) {
    fs::remove_all(path);
    test::writeFile(path, Bytes{1, 2, 3});
}

void replaceWithLink(const fs::path& path, const std::string& target) {
    fs::remove_all(path);
    fs::create_symlink(target, path);
}

void localIsAFile(const Install& install) {
    replaceWithFile(install / "local");
}
void artifactsIsAFile(const Install& install) {
    replaceWithFile(install / "local/artifacts");
}
void artifactsIsALinkLoop(const Install& install) {
    replaceWithLink(install / "local/artifacts", "artifacts");
}
void artifactsLinksToNothing(const Install& install) {
    replaceWithLink(install / "local/artifacts", "nowhere");
}
void looseFileIsAFolder(const Install& install) {
    fs::remove(install / kLoose);
    fs::create_directory(install / kLoose);
}
void looseFileIsALinkLoop(const Install& install) {
    replaceWithLink(install / kLoose, fs::path(kLoose).filename());
}
void artifactsIsReadOnly(const Install& install) {
    fs::permissions(install / "local/artifacts", fs::perms::owner_read | fs::perms::owner_exec);
}
void localIsReadOnlyWithoutArtifacts(const Install& install) {
    fs::remove_all(install / "local/artifacts");
    fs::permissions(install / "local", fs::perms::owner_read | fs::perms::owner_exec);
}

void limitFileSize() {
    std::signal(SIGXFSZ, SIG_IGN); // the write then fails with EFBIG instead of ending the process
    const rlimit limit{100, 100};  // less than the 232 bytes of the file
    setrlimit(RLIMIT_FSIZE, &limit);
}

void limitDescriptors() {
    const rlimit none{0, 0};
    setrlimit(RLIMIT_NOFILE, &none);
}

// The longest paths the system takes are 4095 bytes. The deep install's root is 4060 bytes long, so that its
// archives ("tags/international small install") can still be read, "local/artifacts/x" is 4078 bytes, but a
// temporary file beside it (".artifact-save-" and 8 letters) is not possible, nor a file name of 30 bytes.
constexpr std::size_t kDeepRootLength = 4060;
const std::string kLongName(30, 'L');

std::string deepBelow() {
    const std::size_t base = (fs::temp_directory_path() / "ae-test-XXXXXX").string().size();
    const std::size_t length = kDeepRootLength - base - 1;
    std::string below;
    while (below.size() < length) {
        if (!below.empty()) {
            below += '/';
        }
        std::size_t part = std::min<std::size_t>(200, length - below.size());
        if (length - below.size() - part == 1) {
            --part; // so that the last part is not a lone "/"
        }
        below += std::string(part, 'd');
    }
    return below;
}

demo::InstallModel deepModel() {
    demo::InstallModel model = test::archivesOnlyModel();
    model.folders.push_back("local/artifacts");
    model.tags(TagKind::Arti)[0].name = kLongName;
    model.looseFiles.push_back(
        {"local/artifacts/x", test::looseFile(TagKind::Arti, "x", TagId::fromText("anew"))});
    return model;
}

// The install a save is tried on: the demo, the demo only when not run as root (whom permissions do not
// stop), or an install whose root lies deep.
enum class Setting { Demo, DeepRoot, DemoNotAsRoot };

struct SaveFault {
    const char* what;
    std::int32_t row;      // 0: an archive artifact, saved as a new file; 31: a loose file saved over
    const char* namedPath; // the path the error names, from the InstallRoot ("" for the long name)
    const char* reason;    // what the error says right after the path and ": "
    void (*damage)(const Install&) = nullptr; // after the form is loaded
    void (*limit)() = nullptr;                // in the child, just before the save
    Setting setting = Setting::Demo;
};

TEST(FailingSaves, SayWhereAndWhyAndLeaveEveryFileAsItWas) {
    const SaveFault faults[] = {
        {"local is a file", 0, "local", "it is a file, not a folder", localIsAFile},
        {"local/artifacts is a file", 0, "local/artifacts", "it is a file, not a folder", artifactsIsAFile},
        {"local/artifacts is a link loop", 0, "local/artifacts", "Too many levels of symbolic links",
         artifactsIsALinkLoop},
        {"local/artifacts links to nothing", 0, "local/artifacts",
         "it is a link to something that does not exist", artifactsLinksToNothing},
        {"a folder where the loose file was", 31, kLoose,
         "is gone since the artifact was loaded: a folder, not a file, stands there now", looseFileIsAFolder},
        {"a link loop where the loose file was", 31, kLoose,
         "is gone since the artifact was loaded: a link that leads nowhere stands there now",
         looseFileIsALinkLoop},
        {"a file-size limit stops the write halfway", 31, kLoose,
         "cannot write the new contents: File too large", nullptr, limitFileSize},
        {"no descriptor is left to lock the install", 31, kLockFile, "Too many open files", nullptr,
         limitDescriptors},
        {"the temporary file's path would be too long", 31, "local/artifacts", "File name too long", nullptr,
         nullptr, Setting::DeepRoot},
        {"the file's path would be too long", 0, "", "File name too long", nullptr, nullptr,
         Setting::DeepRoot},
        {"local/artifacts cannot be written", 31, "local/artifacts", "Permission denied", artifactsIsReadOnly,
         nullptr, Setting::DemoNotAsRoot},
        {"local cannot be written and has no artifacts folder", 0, kLockFile, "Permission denied",
         localIsReadOnlyWithoutArtifacts, nullptr, Setting::DemoNotAsRoot},
    };
    for (const SaveFault& fault : faults) {
        SCOPED_TRACE(fault.what);
        if (fault.setting == Setting::DemoNotAsRoot && test::runningAsRoot()) {
            continue; // root writes whatever the permissions; the limits above fail the same steps for root
        }
        const bool deep = fault.setting == Setting::DeepRoot;
        const FormFixture fixture(deep ? deepModel() : demo::demoModel(), deep ? deepBelow() : std::string());
        if (deep) {
            ASSERT_EQ(fixture.globals().ROOT().size(), kDeepRootLength);
        }
        ArtifactForm form = fixture.load(fault.row);
        form.setText(FieldId::vanishesAfterTimePeriod_Seconds, "4321");
        if (fault.damage) {
            fault.damage(fixture.install());
        }
        const test::TreeSnapshot before = test::snapshotTree(fixture.install() / "", true);

        const test::ChildRun save = test::runInChild(
            [&] {
                if (fault.limit) {
                    fault.limit();
                }
                test::LogCapture log;
                const Result<std::string> saved = test::saveAsLoaded(form, fixture.globals());
                std::string report = saved ? "saved " + *saved : saved.error().message;
                for (const std::string& message : log.messages()) {
                    report += '\0' + message;
                }
                return report;
            },
            test::kToolTimeLimit);
        ASSERT_TRUE(save.finished);
        const std::string message = save.result.substr(0, save.result.find('\0'));
        const std::string logged = save.result.substr(std::min(save.result.size(), message.size() + 1));
        const std::string namedPath = fault.namedPath[0] != '\0'
                                          ? (fixture.install() / fault.namedPath).string()
                                          : fixture.globals().kindFolderPath(TagKind::Arti) + kLongName;
        // A file that is gone is named from the InstallRoot, as the question about it names it.
        EXPECT_TRUE(contains(message, namedPath + ": " + fault.reason) ||
                    contains(message, std::string(fault.namedPath) + " " + fault.reason))
            << message;
        EXPECT_EQ(logged, "Could not Write to file");
        EXPECT_EQ(test::snapshotTree(fixture.install() / "", true), before)
            << "a file changed or was left behind";
    }
}

// A loose file whose tail past the saved bytes is 8 GiB that are nearly all holes, with a few runs of data:
// saved in a child whose address space is limited to far less than the tail, the save must keep the tail
// without ever holding it in memory, and keep it sparse.
// A loose file that the user may not read may hold the artifact that a set names: the set must neither write
// a second file for it nor say that nothing needs to change.
TEST(UnreadableLooseFile, StopsASetOfTheArtifactItMayHoldAndIsNamed) {
    const FormFixture fixture;
    const fs::path unreadable = fixture.install() / "local/artifacts/Mossbound Tome (revised)"; // over row 3
    fs::permissions(fixture.install().root(), fs::perms::others_read | fs::perms::others_exec,
                    fs::perm_options::add);
    // 77 changes the archive copy; 90 is its value already, which is no reason to say that nothing changes.
    for (const std::string& seconds : {std::string("77"), std::string("90")}) {
        SCOPED_TRACE("vanishesAfterTimePeriod_Seconds=" + seconds);
        fs::permissions(unreadable, fs::perms::none);
        const test::TreeSnapshot before = test::snapshotTree(fixture.install() / "local", true);
        const test::ChildRun set = test::runInChild(
            [&] {
                if (!test::stopBeingRoot()) {
                    return std::string("cannot stop being root");
                }
                const test::ProgramRun run = test::toolOn(
                    fixture.install(), {"set", "#3", "vanishesAfterTimePeriod_Seconds=" + seconds});
                return std::to_string(run.exitCode) + " " + run.lastErrorLine();
            },
            test::kToolTimeLimit);
        fs::permissions(unreadable, fs::perms::owner_read | fs::perms::owner_write);
        ASSERT_TRUE(set.finished);
        EXPECT_TRUE(set.result.starts_with("1 ")) << set.result;
        EXPECT_TRUE(contains(set.result, unreadable.string() + " cannot be opened: Permission denied"))
            << set.result;
        EXPECT_EQ(test::snapshotTree(fixture.install() / "local", true), before);
    }
}

// A set whose artifact's loose file goes between the tool's read of the install and its read of the file,
// as when another program's revert removes it, sets the artifact as the install lists it then.
TEST(ARevertMeanwhile, DoesNotFailASet) {
    FormFixture fixture;
    const fs::path override = fixture.install() / "local/artifacts/Mossbound Tome (revised)"; // over row 3
    bool reverted = false;
    setCatalogueReadHookForTests([&](const Tags&) {
        if (!std::exchange(reverted, true)) {
            fs::remove(override);
        }
    });
    const test::ToolResult set = test::runToolHere(
        {"--root", fixture.install().root(), "set", "#3", "vanishesAfterTimePeriod_Seconds=77"});
    setCatalogueReadHookForTests({});
    EXPECT_EQ(set.exitCode, 0) << set.lastErrorLine;
    fixture.rereadCatalogue();
    EXPECT_EQ(fixture.load(3).text(FieldId::vanishesAfterTimePeriod_Seconds), "77");
}

// Where the install's lock file stands, a set takes the lock before it reads the install and reads it only
// then: a change that another program saved before it is in that read, and no second listing follows. A set
// that is refused leaves every file as it was, the lock file among them.
TEST(ASetWithTheLockFileThere, ReadsTheInstallOnceUnderTheLock) {
    FormFixture fixture;
    ASSERT_TRUE(InstallLock::acquire(fixture.globals(), std::chrono::milliseconds(0))); // makes the file
    int reads = 0;
    bool lockedWhileRead = true;
    setCatalogueReadHookForTests([&](const Tags&) {
        ++reads;
        const Result<InstallLock> other =
            InstallLock::acquire(fixture.globals(), std::chrono::milliseconds(0));
        lockedWhileRead = lockedWhileRead && !other && InstallLock::isBusy(other.error());
    });
    const test::TreeSnapshot before = test::snapshotTree(fixture.install() / "local");
    const test::ToolResult refused =
        test::runToolHere({"--root", fixture.install().root(), "set", "#3", "initialCharges=-1"});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(test::snapshotTree(fixture.install() / "local"), before);
    const test::ToolResult set = test::runToolHere(
        {"--root", fixture.install().root(), "set", "#3", "vanishesAfterTimePeriod_Seconds=77"});
    setCatalogueReadHookForTests({});
    EXPECT_EQ(set.exitCode, 0) << set.lastErrorLine;
    EXPECT_EQ(reads, 2) << "one read each";
    EXPECT_TRUE(lockedWhileRead);
    fixture.rereadCatalogue();
    EXPECT_EQ(fixture.load(3).text(FieldId::vanishesAfterTimePeriod_Seconds), "77");
}

TEST(HugeSparseTail, IsKeptWholeAndSparseByASaveUnderAnAddressSpaceLimit) {
    if (test::kUnderAddressSanitizer) {
        GTEST_SKIP() << "AddressSanitizer cannot start under an address-space limit";
    }
    constexpr std::uint64_t kMiB = 1 << 20;
    constexpr std::uint64_t kSize = 8192 * kMiB;
    constexpr rlim_t kAddressSpace = 384 * kMiB;
    struct Piece {
        std::uint64_t offset;
        std::string bytes;
    };
    const Piece pieces[] = {
        {kLooseArtifactFileSize, "right after the saved bytes"},
        {kMiB + 5, "a megabyte in"},
        {kSize / 2 + 3, "halfway"},
        {kSize - 4, "end!"},
    };
    const FormFixture fixture;
    const fs::path file = fixture.install() / kLoose;
    const int old = ::open(file.c_str(), O_WRONLY);
    ASSERT_GE(old, 0);
    ASSERT_EQ(::ftruncate(old, static_cast<off_t>(kSize)), 0);
    for (const Piece& piece : pieces) {
        ASSERT_EQ(::pwrite(old, piece.bytes.data(), piece.bytes.size(), static_cast<off_t>(piece.offset)),
                  static_cast<ssize_t>(piece.bytes.size()));
    }
    ASSERT_EQ(::close(old), 0);
    ArtifactForm form = fixture.load(31);
    form.setText(FieldId::vanishesAfterTimePeriod_Seconds, "4321");

    const test::ChildRun save = test::runInChild(
        [&]() -> std::string {
            const rlimit limit{kAddressSpace, kAddressSpace};
            if (::setrlimit(RLIMIT_AS, &limit) != 0) {
                return "cannot limit the address space";
            }
            test::LogCapture quiet;
            const Result<std::string> saved = test::saveAsLoaded(form, fixture.globals());
            return saved ? "saved" : saved.error().message;
        },
        test::kToolTimeLimit);
    ASSERT_TRUE(save.finished) << "the save ran out of memory or time";
    ASSERT_EQ(save.result, "saved");

    struct stat status {};
    ASSERT_EQ(::stat(file.c_str(), &status), 0);
    EXPECT_EQ(static_cast<std::uint64_t>(status.st_size), kSize);
    EXPECT_LT(static_cast<std::uint64_t>(status.st_blocks) * 512, kMiB) << "the holes were filled";
    const Result<ReadOnlyFile> saved = ReadOnlyFile::open(file.string());
    ASSERT_TRUE(saved);
    EXPECT_EQ(*saved->readAt(0, kLooseArtifactFileSize), *form.assembleFile());
    for (const Piece& piece : pieces) {
        EXPECT_EQ(*saved->readAt(piece.offset, piece.bytes.size()),
                  Bytes(piece.bytes.begin(), piece.bytes.end()))
            << "at " << piece.offset;
    }
}

// Every loose file that the catalogue read, whether an entry shows it or a later one replaced it.
std::vector<std::string> looseFilesListed(const Tags& tags) {
    std::vector<std::string> paths;
    for (TagKind kind : kAllTagKinds) {
        for (const TagEntry& entry : tags.entries(kind)) {
            if (entry.isLocal()) {
                paths.push_back(entry.path());
            }
        }
    }
    for (const ShadowedLooseFile& shadowed : tags.shadowedLooseFiles()) {
        paths.push_back(shadowed.path);
    }
    return paths;
}

// A child saves the same artifact over and over, with two values in turn, until it is killed; after every
// kill the file holds one of the two whole, and the catalogue lists no temporary file left behind.
TEST(KillDuringSave, TheFileIsAlwaysOneWholeSaveAndNoLeftoverIsListed) {
    FormFixture fixture;
    constexpr std::int32_t kRow = test::kLanternOfHours;
    ArtifactForm first = fixture.load(kRow);
    first.setText(FieldId::vanishesAfterTimePeriod_Seconds, "1111");
    ArtifactForm second = first;
    second.setText(FieldId::vanishesAfterTimePeriod_Seconds, "2222");
    const Bytes firstBytes = *first.assembleFile();
    const Bytes secondBytes = *second.assembleFile();
    {
        test::LogCapture quiet;
        ASSERT_TRUE(test::saveAsLoaded(first, fixture.globals()));
    }
    const fs::path file = fixture.catalogue()->entry(TagKind::Arti, kRow).path();
    const fs::path folder = file.parent_path();
    const std::vector<std::string> looseFiles = looseFilesListed(*fixture.catalogue());

    const std::uint32_t seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayMicroseconds(0, 4000);
    constexpr int kKills = 300;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    int kills = 0;
    std::size_t firstSeen = 0;
    for (; kills < kKills && std::chrono::steady_clock::now() < deadline; ++kills) {
        int started[2];
        ASSERT_EQ(pipe(started), 0);
        std::fflush(nullptr);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Log::setSink([](std::string_view) {});
            (void)!write(started[1], "s", 1);
            // Each save expects the file that the one before it wrote, as the editor expects the file it
            // loaded.
            for (;;) {
                for (const ArtifactForm* form : {&second, &first}) {
                    const SaveExpectation onDisk{readLooseFileNow(file.string())->file, false};
                    if (const Result<InstallLock> lock =
                            InstallLock::acquire(fixture.globals(), InstallLock::kToolPatience)) {
                        (void)saveChecked(*form, onDisk, fixture.globals(), *lock);
                    }
                }
            }
        }
        // The delay counts from the first save on, however long the child took to start.
        close(started[1]);
        char byte = 0;
        (void)!read(started[0], &byte, 1);
        close(started[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child ended by itself";

        const Bytes now = test::readFile(file);
        ASSERT_TRUE(now == firstBytes || now == secondBytes)
            << "after kill " << kills << " the file holds " << now.size() << " bytes of neither save";
        firstSeen += now == firstBytes ? 1u : 0u;
        fixture.rereadCatalogue();
        ASSERT_EQ(looseFilesListed(*fixture.catalogue()), looseFiles) << "after kill " << kills;
    }
    EXPECT_GE(kills, 50) << "too few kills within the time";
    EXPECT_GT(firstSeen, 0u);
    EXPECT_LT(firstSeen, static_cast<std::size_t>(kills)) << "no kill came after a save of the second value";
    RecordProperty("kills", kills);
    RecordProperty("leftovers", static_cast<int>(test::hiddenFiles(folder).size()));
}

} // namespace
} // namespace ae
