#include "windows/list/ListFilterField.h"

#include "session/InstallSession.h"
#include "windows/common/EditorSettings.h"
#include "windows/list/ArtifactFilter.h"
#include "windows/list/ListPlace.h"
#include "windows/list/ListQuery.h"

#include <QAccessible>
#include <QCompleter>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QVBoxLayout>

#include <utility>
#include <variant>

namespace ae {

ListFilterField::ListFilterField(QLineEdit& field, QVBoxLayout& layout, QTableView& table,
                                 ArtifactFilter& filter, ListPlace& place, const InstallSession& session,
                                 QObject* parent)
    : QObject(parent), field_(field), table_(table), filter_(filter), place_(place), session_(session) {
    field_.installEventFilter(this); // Escape clears, Down goes to the list, Enter opens
    connect(&field_, &QLineEdit::textChanged, this, &ListFilterField::textChanged);
    auto* completer = new QCompleter(&recentQueries_, &field_);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    field_.setCompleter(completer);
    recentQueries_.setStringList(EditorSettings::recentQueries());
    // A query that was asked and left (Enter, or the focus elsewhere) is one of the last queries.
    connect(&field_, &QLineEdit::editingFinished, this, [this] {
        const QString text = field_.text().trimmed();
        if (filter_.showsQuery() && note_->text().isEmpty() && ListQuery::isQuery(text)) {
            EditorSettings::rememberQuery(text);
            recentQueries_.setStringList(EditorSettings::recentQueries());
        }
    });
    note_ = new QLabel(field_.window());
    note_->setObjectName(QStringLiteral("queryNote"));
    note_->setAccessibleName(tr("Filter note"));
    note_->setWordWrap(true);
    note_->setTextFormat(Qt::PlainText);
    note_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    note_->setVisible(false);
    layout.insertWidget(1, note_);
    // Short enough to show whole in the narrowest list window; the tooltip says the rest.
    field_.setPlaceholderText(tr("A name, a TagId or a query such as initialCharges>3"));
    field_.setToolTip(
        tr("Filter by name or TagId, or a query such as initialCharges>3 (Ctrl+F; Escape clears it)"));
}

void ListFilterField::tablesChanged() {
    if (ListQuery::isQuery(field_.text())) {
        runQuery();
    }
}

bool ListFilterField::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &field_ || event->type() != QEvent::KeyPress) {
        return QObject::eventFilter(watched, event);
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
                       (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (key->key() == Qt::Key_Escape && !field_.text().isEmpty()) {
        field_.clear();
        return true;
    }
    if (key->key() == Qt::Key_Down && filter_.rowCount() > 0) {
        // Into the list, at its first row unless one is selected already.
        if (!table_.selectionModel()->hasSelection()) {
            table_.selectRow(0);
        }
        table_.setFocus(Qt::TabFocusReason);
        return true;
    }
    if (enter && (filter_.rowCount() == 1 || table_.selectionModel()->hasSelection())) {
        if (!table_.selectionModel()->hasSelection()) {
            table_.selectRow(0);
        }
        emit openRequested();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void ListFilterField::textChanged(const QString& text) {
    fieldHint_ = ListQuery::fieldHint(text);
    if (!ListQuery::isQuery(text)) {
        queryNoteText_.clear();
        queryFailed_ = false;
        changeFilter([&] { filter_.setFilterText(text); });
        showNote();
        emit shownRowsChanged(); // the count alone changes
        return;
    }
    runQuery();
}

void ListFilterField::runQuery() {
    const QString text = field_.text().trimmed();
    if (session_.tables().tables() == nullptr) {
        queryNoteText_ = tr("The artifacts' definitions are still being read; the query runs once they are.");
        showNote();
        return;
    }
    std::variant<QueryRows, QString> result =
        ListQuery::run(text, session_.tags(), *session_.tables().tables());
    if (const auto* error = std::get_if<QString>(&result)) {
        queryNoteText_ = *error; // the rows of the last good filter stay
        queryFailed_ = true;
        showNote();
        emit shownRowsChanged();
        return;
    }
    queryNoteText_.clear();
    queryFailed_ = false;
    showNote();
    changeFilter([&] { filter_.setQueryRows(std::move(std::get<QueryRows>(result).rows)); });
    emit shownRowsChanged();
}

void ListFilterField::changeFilter(const std::function<void()>& change) {
    place_.note();
    if (QAccessible::isActive()) {
        // A screen reader's bridge keeps an interface for every cell that it was asked for, each holding a
        // persistent index that the filter would carry through its change of layout; told first that the
        // table's rows are all new, the bridge lets them go at once.
        QAccessibleTableModelChangeEvent rowsAnew(&table_, QAccessibleTableModelChangeEvent::ModelReset);
        QAccessible::updateAccessibility(&rowsAnew);
    }
    change();
    place_.restore();
}

void ListFilterField::showNote() {
    QStringList lines;
    const QLineEdit& field = field_;
    // The field takes no more: a paste past its length was cut there, which the user is to know.
    if (field.text().size() >= field.maxLength()) {
        lines << tr("The filter holds at most %L1 characters: a paste past that is cut.")
                     .arg(field.maxLength());
    }
    lines << (queryNoteText_.isEmpty() ? fieldHint_ : queryNoteText_);
    lines.removeAll(QString());
    const QString note = lines.join(QLatin1Char('\n'));
    note_->setText(note);
    note_->setVisible(!note.isEmpty());
    // A screen reader reads it with the field.
    field_.setAccessibleDescription(note);
}

} // namespace ae
