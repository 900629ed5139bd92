#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>

namespace ae {

// A window that cannot be built from its nib: the nib is unknown, or it lacks an outlet of its controller.
// Either is a fault of the program, met at the window's first showing.
class NibError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Makes a new top-level widget with the widgets of one Designer file set up inside it.
using NibBuilder = std::function<std::unique_ptr<QWidget>()>;

// The nibs of the program by name: "ArtifactList" (the main window), "Artifacts" (the editor window) and
// "EffectModifiers" (the panel). uic compiles each Designer file at build time; the registry maps the nib's
// name to the generated setupUi of that file.
class NibRegistry {
public:
    static NibRegistry& shared();

    // Adds a nib, or replaces the nib of that name.
    void add(const QString& nibName, NibBuilder builder);

    // A new window built from the nib; throws NibError when no nib has that name.
    std::unique_ptr<QWidget> build(const QString& nibName) const;

    // The builder of a uic form class whose top-level widget is a `TopLevel`.
    template <class Form, class TopLevel>
    static NibBuilder fromForm() {
        return [] {
            auto window = std::make_unique<TopLevel>();
            Form form; // holds only pointers to the widgets, which the window owns
            form.setupUi(window.get());
            return std::unique_ptr<QWidget>(std::move(window));
        };
    }

private:
    NibRegistry();

    std::map<QString, NibBuilder> builders_;
};

} // namespace ae
