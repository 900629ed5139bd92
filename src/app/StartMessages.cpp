#include "app/StartMessages.h"

#include <QByteArray>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace ae {

namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

QtMessageHandler passedOn = nullptr;
bool holding = false;
std::vector<HeldMessage> held;

// Why no window can be shown, in one line: the display that the environment names, and what Qt said of it.
std::string noDisplayLine() {
    const QByteArray x11 = qgetenv("DISPLAY");
    const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    std::string line = "artifact-editor: no display to show the windows on";
    if (x11.isEmpty() && wayland.isEmpty() && platform.isEmpty()) {
        line += " (neither DISPLAY nor WAYLAND_DISPLAY is set)";
    } else {
        // What Qt said first: which display it could not reach.
        const QString said = held.empty() ? QString() : held.front().text;
        line += " (" + (said.isEmpty() ? std::string("Qt could not start on it") : said.toStdString()) + ")";
    }
    return line + "; run it on a desktop, or under a virtual display with xvfb-run";
}

void hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        // Qt would abort after this: the start ends here, with the reason in one line.
        std::fprintf(stderr, "%s\n", noDisplayLine().c_str());
        std::fflush(stderr);
        std::_Exit(EXIT_FAILURE);
    }
    held.push_back({type, QByteArray(context.category != nullptr ? context.category : ""), text});
}

} // namespace

StartMessages::StartMessages() {
    holding = true;
    passedOn = qInstallMessageHandler(hold);
}

StartMessages::~StartMessages() {
    release();
}

void StartMessages::release() {
    if (!holding) {
        return;
    }
    holding = false;
    qInstallMessageHandler(passedOn);
    for (const HeldMessage& message : std::exchange(held, {})) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
}

} // namespace ae
