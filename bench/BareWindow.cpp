// bare_window [--list]: the least a Qt program does to show a main window, the baseline of the editor's
// start. It shows an empty QMainWindow and quits at the window's first paint, saying "shown" then, as
// artifact-editor --quit-when-shown does. With --list the window holds what the artifact list window holds on
// the demo install, made with Qt alone: a menu bar with the list's three menus and their actions, a filter
// field, a table of the demo's 32 artifact names in the list's five columns (name in bold, TagId, source, row
// and an empty column of problem marks), as wide as the longest name needs, and a status bar; which tells
// Qt's own cost of those widgets and their text from the editor's.

#include "demo/DemoNames.h"
#include "windows/common/QuitWhenPainted.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <cstring>

namespace {

constexpr int kDemoArtifacts = 32;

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
    filter->setPlaceholderText(QStringLiteral("A name, a TagId or a query such as initialCharges>3"));
    filter->setClearButtonEnabled(true);
    layout->addWidget(filter);
    QFont bold = QApplication::font();
    bold.setPointSizeF(11.0);
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    int nameWidth = 0;
    model.setHorizontalHeaderLabels({QStringLiteral("Name"),
                                     QStringLiteral("TagId"),
                                     QStringLiteral("Source"),
                                     QStringLiteral("Row"),
                                     {}});
    for (int row = 0; row < kDemoArtifacts; ++row) {
        const auto index = static_cast<std::size_t>(row);
        const QString name = QString::fromStdString(ae::demo::demoTagName(ae::TagKind::Arti, index));
        nameWidth = std::max(nameWidth, metrics.horizontalAdvance(name));
        QList<QStandardItem*> cells = {
            new QStandardItem(name),
            new QStandardItem(QString::fromStdString(ae::demo::demoTagId(ae::TagKind::Arti, index).chars())),
            new QStandardItem(QStringLiteral("archive")), new QStandardItem(QStringLiteral("#%1").arg(row)),
            new QStandardItem()};
        for (QStandardItem* cell : cells) {
            cell->setFont(bold);
        }
        model.appendRow(cells);
    }
    auto* table = new QTableView(central);
    table->setModel(&model);
    table->verticalHeader()->setVisible(false);
    QHeaderView* columns = table->horizontalHeader();
    columns->setSectionResizeMode(0, QHeaderView::Stretch);
    columns->setStretchLastSection(false);
    int others = 0;
    for (int column = 1; column < model.columnCount(); ++column) {
        const QString widest = column == 1   ? QStringLiteral("WWWW")
                               : column == 2 ? QStringLiteral("override")
                               : column == 3 ? QStringLiteral("#00")
                                             : QString();
        columns->resizeSection(column, std::max(metrics.horizontalAdvance(widest), 16) + 24);
        others += columns->sectionSize(column);
    }
    layout->addWidget(table);
    window.setCentralWidget(central);
    window.statusBar()->addWidget(new QLabel(QStringLiteral("32 artifacts"), &window), 1);
    const int chrome = 2 * table->frameWidth() + table->style()->pixelMetric(QStyle::PM_ScrollBarExtent) +
                       layout->contentsMargins().left() + layout->contentsMargins().right();
    window.resize(std::max(420, nameWidth + 16 + others + chrome), 560);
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
