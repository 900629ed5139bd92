#pragma once

#include "catalogue/Tags.h"
#include "install/Globals.h"

#include <QCoreApplication>
#include <QString>

#include <optional>

namespace ae {

// What the list window says about the catalogue that it shows.
struct CatalogueStatus {
    Q_DECLARE_TR_FUNCTIONS(CatalogueStatus)

public:
    int artifacts = 0;
    QString problems; // the first problems, as the status bar ends with them; empty when there are none
    QString details;  // every problem, one a line; empty when there are none

    static CatalogueStatus of(const Tags& tags);

    // One line for the status bar: the artifact count and the first problems. `shown`: how many artifacts
    // the list shows while a filter narrows it.
    QString summary(std::optional<int> shown = std::nullopt) const;
    // The same while a query narrows the list: "Query: 3 of 32 artifacts".
    QString querySummary(int shown) const;
};

// Whether the InstallRoot is an install: "tags" with an archive, or "local" with "artifacts".
bool holdsInstall(const Globals& globals);

// The InstallRoot as a clean absolute path, for the window title and messages.
QString installFolderText(const Globals& globals);

// What the empty list says, as rich text: that no install was found and how to open one, or that the
// install lists no artifacts.
QString emptyListText(const Globals& globals);

} // namespace ae
