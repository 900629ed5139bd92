// The main of the benchmark programs that time the windows with the accessibility bridge on, as a screen
// reader runs it: a display of their own (Xvfb), a session bus and the AT-SPI bus launcher, started here
// and ended with the program, and Qt's bridge to that bus forced on (QT_LINUX_ACCESSIBILITY_ALWAYS_ON).
// A connection of the program's own asks the AT-SPI registry for every object, window and focus event, as a
// screen reader does, so that the bridge sends them. The log is silenced and the settings a fresh folder's,
// as in QtBenchMain.cpp.

#include "PrivateSettings.h"
#include "install/Log.h"

#include <QAccessible>
#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

// The processes started for the bridge, in one process group of their own, ended together.
class Helpers {
public:
    ~Helpers() {
        if (group_ > 0) {
            kill(-group_, SIGTERM);
            for (pid_t child : children_) {
                waitpid(child, nullptr, 0);
            }
        }
    }

    // Starts `argv` in the helpers' group and returns the first line that it writes on its standard output
    // (empty when it wrote none), or only starts it when `firstLine` is false.
    std::string start(const std::vector<std::string>& argv, bool firstLine) {
        std::vector<char*> args;
        for (const std::string& arg : argv) {
            args.push_back(const_cast<char*>(arg.c_str()));
        }
        args.push_back(nullptr);
        int output[2];
        if (pipe(output) != 0) {
            return {};
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, output[1], 1);
        posix_spawn_file_actions_addclose(&actions, output[0]);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
        posix_spawnattr_setpgroup(&attributes, group_);
        pid_t child = 0;
        const int spawned = posix_spawn(&child, args[0], &actions, &attributes, args.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attributes);
        close(output[1]);
        std::string line;
        if (spawned == 0) {
            children_.push_back(child);
            if (group_ == 0) {
                group_ = child;
            }
            char c = 0;
            while (firstLine && read(output[0], &c, 1) == 1 && c != '\n') {
                line += c;
            }
        }
        close(output[0]);
        return line;
    }

private:
    pid_t group_ = 0;
    std::vector<pid_t> children_;
};

// Without the display, the buses or the bridge, the program runs no benchmark and says why; the table of
// ratios then shows its rows as not run.
bool fail(const char* what) {
    std::fprintf(stderr, "No benchmark with the accessibility bridge: %s.\n", what);
    return false;
}

bool startBridge(Helpers& helpers) {
    const std::string display = helpers.start(
        {"/usr/bin/Xvfb", "-displayfd", "1", "-screen", "0", "1600x1200x24", "-nolisten", "tcp"}, true);
    if (display.empty()) {
        return fail("Xvfb did not start");
    }
    setenv("DISPLAY", (":" + display).c_str(), 1);
    const std::string bus =
        helpers.start({"/usr/bin/dbus-daemon", "--session", "--nofork", "--print-address=1"}, true);
    if (bus.empty()) {
        return fail("no session bus");
    }
    setenv("DBUS_SESSION_BUS_ADDRESS", bus.c_str(), 1);
    helpers.start({"/usr/libexec/at-spi-bus-launcher", "--launch-immediately"}, false);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    setenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1", 1);
    return true;
}

void runEventsFor(int milliseconds) {
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < milliseconds) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    }
}

// Registers for the events that a screen reader listens to, on a connection to the AT-SPI bus that stays open
// for as long as the program runs (the registry forgets a listener whose connection closes).
bool listenAsAScreenReader() {
    const QDBusReply<QString> address = QDBusConnection::sessionBus().call(
        QDBusMessage::createMethodCall(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                                       QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress")));
    if (!address.isValid()) {
        return fail("no address of the AT-SPI bus");
    }
    const QDBusConnection listener = QDBusConnection::connectToBus(address.value(), QStringLiteral("reader"));
    for (const char* event : {"object:", "window:", "focus:"}) {
        QDBusMessage registration = QDBusMessage::createMethodCall(
            QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("/org/a11y/atspi/registry"),
            QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("RegisterEvent"));
        registration << QString::fromLatin1(event);
        if (listener.call(registration).type() == QDBusMessage::ErrorMessage) {
            return fail("the AT-SPI registry refused a listener");
        }
    }
    runEventsFor(500); // the bridge hears of the listeners
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    Helpers helpers;
    if (!startBridge(helpers)) {
        return 0;
    }
    ae::Log::setSink([](std::string_view) {});
    const ae::bench::PrivateSettings settings;
    QApplication application(argc, argv);
    // The bridge comes on once it has found the AT-SPI bus.
    QElapsedTimer waited;
    waited.start();
    while (!QAccessible::isActive() && waited.elapsed() < 20'000) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    if (!QAccessible::isActive()) {
        fail("Qt found no AT-SPI bus");
        return 0;
    }
    if (!listenAsAScreenReader()) {
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
