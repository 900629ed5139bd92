// bare_window: the least a Qt program does to show a main window, the baseline of the editor's start. It
// shows an empty QMainWindow and quits at the window's first paint, as artifact-editor --quit-when-shown
// does.

#include <QApplication>
#include <QEvent>
#include <QMainWindow>

namespace {

class QuitWhenPainted : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QMainWindow window;
    QuitWhenPainted quit;
    window.installEventFilter(&quit);
    window.show();
    return QApplication::exec();
}
