#pragma once

#include "catalogue/Tags.h"
#include "install/Globals.h"

#include <QCoreApplication>
#include <QString>

namespace ae {

// What the list window says about the catalogue that it shows.
struct CatalogueStatus {
    Q_DECLARE_TR_FUNCTIONS(CatalogueStatus)

public:
    int artifacts = 0;
    QString problems; // the first problems, as the status bar ends with them; empty when there are none
    QString details;  // every problem, one a line; empty when there are none

    static CatalogueStatus of(const Tags& tags);

    // Which of the artifacts the list shows.
    enum class Shown {
        All,
        Filtered, // those whose name or TagId holds the filter's text
        Query,    // those that the filter's query selects
        // While the filter's query has an error, the rows of the last good filter stay: all of them, those
        // of a text, or those of a query.
        AllAfterError,
        FilteredAfterError,
        QueryAfterError,
    };
    // The artifact count as the status bar begins with it: "32 artifacts", "3 of 32 artifacts", "Query: 3 of
    // 32 artifacts", "Last good query: 3 of 32 artifacts"; `shown` is how many rows the list shows.
    QString countLine(Shown what, int shown) const;
    // One line for the status bar: the count and the first problems.
    QString summary(Shown what, int shown) const { return countLine(what, shown) + problems; }
};

// Whether the InstallRoot is an install: "tags" with an archive, or "local" with "artifacts".
bool holdsInstall(const Globals& globals);

// The InstallRoot as a clean absolute path, for the window title and messages.
QString installFolderText(const Globals& globals);

// What the empty list says, as rich text: that no install was found and how to open one, or that the
// install lists no artifacts.
QString emptyListText(const Globals& globals);

} // namespace ae
