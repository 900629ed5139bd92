// bare_window [--list]: the least a Qt program does to show a main window, the baseline of the editor's
// start. It shows an empty QMainWindow and quits at the window's first paint, saying "shown" then, as
// artifact-editor --quit-when-shown does. With --list the window holds what the artifact list window holds,
// made with Qt alone: a menu bar with the list's three menus and their actions, a filter field, a table of
// 32 rows in the list's four columns (name in bold, TagId, source and row) and a status bar, which tells Qt's
// own cost of those widgets and their text from the editor's.

#include "windows/common/QuitWhenPainted.h"

#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QTableView>
#include <QVBoxLayout>

#include <cstring>

namespace {

void fillLikeTheList(QMainWindow& window, QStandardItemModel& model) {
    QMenu* file = window.menuBar()->addMenu(QStringLiteral("&File"));
    for (const char* action : {"&Open Artifact", "&Duplicate as New Artifact...", "Open &Install Folder...",
                               "&Refresh", "&Quit"}) {
        file->addAction(QString::fromLatin1(action));
    }
    file->addMenu(QStringLiteral("Open &Recent"));
    window.menuBar()->addMenu(QStringLiteral("&Edit"))->addAction(QStringLiteral("&Filter Artifacts"));
    window.menuBar()->addMenu(QStringLiteral("&View"))->addAction(QStringLiteral("Install &Problems"));
    auto* central = new QWidget(&window);
    auto* layout = new QVBoxLayout(central);
    auto* filter = new QLineEdit(central);
    filter->setPlaceholderText(QStringLiteral("Filter by name or TagId (Ctrl+F)"));
    filter->setClearButtonEnabled(true);
    layout->addWidget(filter);
    QFont bold = QApplication::font();
    bold.setPointSizeF(11.0);
    bold.setBold(true);
    model.setHorizontalHeaderLabels(
        {QStringLiteral("Name"), QStringLiteral("TagId"), QStringLiteral("Source"), QStringLiteral("Row")});
    for (int row = 0; row < 32; ++row) {
        QList<QStandardItem*> cells = {
            new QStandardItem(QStringLiteral("Artifact number %1").arg(row)),
            new QStandardItem(QStringLiteral("a%1").arg(row, 3, 10, QLatin1Char('0'))),
            new QStandardItem(QStringLiteral("archive")), new QStandardItem(QStringLiteral("#%1").arg(row))};
        for (QStandardItem* cell : cells) {
            cell->setFont(bold);
        }
        model.appendRow(cells);
    }
    auto* table = new QTableView(central);
    table->setModel(&model);
    table->verticalHeader()->setVisible(false);
    table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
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
