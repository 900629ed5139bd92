// bare_window [--list]: the least a Qt program does to show a main window, the baseline of the editor's
// start. It shows an empty QMainWindow and quits at the window's first paint, as artifact-editor
// --quit-when-shown does. With --list the window holds what the artifact list window holds, made with Qt
// alone: a menu bar, a filter field, a table of 32 names in bold and a status bar, which tells Qt's own cost
// of those widgets and their text from the editor's.

#include "windows/common/QuitWhenPainted.h"

#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QTableView>
#include <QVBoxLayout>

#include <cstring>

namespace {

void fillLikeTheList(QMainWindow& window, QStandardItemModel& model) {
    window.menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("&Open Install Folder..."));
    window.menuBar()->addMenu(QStringLiteral("&Edit"))->addAction(QStringLiteral("&Filter Artifacts"));
    auto* central = new QWidget(&window);
    auto* layout = new QVBoxLayout(central);
    auto* filter = new QLineEdit(central);
    filter->setPlaceholderText(QStringLiteral("Filter by name or TagId (Ctrl+F)"));
    filter->setClearButtonEnabled(true);
    layout->addWidget(filter);
    QFont bold = QApplication::font();
    bold.setPointSizeF(11.0);
    bold.setBold(true);
    model.setHorizontalHeaderLabels({QStringLiteral("Artifact")});
    for (int row = 0; row < 32; ++row) {
        auto* item = new QStandardItem(QStringLiteral("Artifact number %1").arg(row));
        item->setFont(bold);
        model.appendRow(item);
    }
    auto* table = new QTableView(central);
    table->setModel(&model);
    table->verticalHeader()->setVisible(false);
    table->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(table);
    window.setCentralWidget(central);
    window.statusBar()->addWidget(new QLabel(QStringLiteral("32 artifacts"), &window), 1);
    window.resize(420, 560);
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QMainWindow window;
    QStandardItemModel model;
    if (argc > 1 && std::strcmp(argv[1], "--list") == 0) {
        fillLikeTheList(window, model);
    }
    ae::QuitWhenPainted quit;
    window.installEventFilter(&quit);
    window.show();
    return QApplication::exec();
}
