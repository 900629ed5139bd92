#pragma once

#include "catalogue/TagId.h"
#include "install/TagKind.h"

#include <QObject>

#include <cstddef>

class QWidget;

namespace ae {

class InstallProblemsDialog;
class InstallSession;
class ListProblems;
class TagsWindow;

// The windows that the list window opens beside itself, each made when first shown and kept: View > Install
// Problems, with every problem of the catalogue, and View > Tags, with the tags of each kind and the
// artifacts that use them. Both follow the session's catalogue and tables.
class ListSideWindows : public QObject {
    Q_OBJECT

public:
    ListSideWindows(QWidget& listWindow, InstallSession& session, ListProblems& problems);

    void showProblems();
    void showTags();
    // The catalogue's problems changed: a problem list that is shown follows.
    void catalogueChanged();
    // The tables were read or followed a change: the windows that are shown follow.
    void tablesChanged();

    InstallProblemsDialog* problemsWindow() const { return problemsWindow_; }
    TagsWindow* tagsWindow() const { return tagsWindow_; }

signals:
    // A row of either window asks for its artifact in the editor, by its catalogue row.
    void openArtifact(std::size_t row);
    // "Show Artifacts Using This" in the tags window.
    void showArtifactsUsing(ae::TagKind kind, const ae::TagId& tagId);

private:
    QWidget& listWindow_;
    InstallSession& session_;
    ListProblems& problems_;
    InstallProblemsDialog* problemsWindow_ = nullptr; // a child of the list window, made when first shown
    TagsWindow* tagsWindow_ = nullptr;                // a child of the list window, made when first shown
};

} // namespace ae
