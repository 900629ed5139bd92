#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <optional>
#include <vector>

class QAction;
class QLineEdit;
class QPalette;
class QWidget;

namespace ae {

// A mark on a field whose text a save refuses, or keeps otherwise than it reads: an icon at the field's end
// (a disc with "!" for a refusal, with "i" for a note), drawn in a colour of the palette checked for
// contrast, so that its shape says what its colour does. The reason is the icon's tooltip, and the tooltip
// and the accessible description of the field's controls; what they said before comes back when the mark
// goes.
class FieldMark : public QObject {
    Q_OBJECT

public:
    enum class Kind { Refused, Note };

    // The icon goes into `field`, which owns the mark; the reason onto `controls` (the field itself, and the
    // combo box that holds it, say).
    FieldMark(QLineEdit& field, QList<QWidget*> controls);
    ~FieldMark() override;

    // Shows the mark, or changes what it says.
    void show(Kind kind, const QString& reason);
    void clear();

    bool isShown() const { return kind_.has_value(); }
    std::optional<Kind> kind() const { return kind_; }
    // What the mark says; empty while it is not shown.
    const QString& reason() const { return reason_; }

    // The colour of a mark's disc in a palette: readable on the field's Base, as the glyph in Base is on it.
    static QColor colour(Kind kind, const QPalette& palette);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void drawIcon();

    // What a control said before the mark spoke on it.
    struct Said {
        QPointer<QWidget> control;
        QString toolTip;
        QString description;
    };

    QPointer<QLineEdit> field_;
    QPointer<QAction> icon_;
    std::vector<Said> said_;
    std::optional<Kind> kind_;
    QString reason_;
};

} // namespace ae
