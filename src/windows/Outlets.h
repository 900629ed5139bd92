#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <vector>

namespace ae {

// The outlets of a controller: pointers to objects of its nib, found by object name and class when the nib
// has been built. Declared once, at construction; connected once, after the nib is built.
class Outlets {
public:
    // Declares that `outlet` points at the nib's `Object` named `objectName`.
    template <class Object>
    void add(Object*& outlet, QString objectName) {
        bindings_.push_back({std::move(objectName), &Object::staticMetaObject, [&outlet](QObject* found) {
                                 outlet = static_cast<Object*>(found);
                             }});
    }

    // Points every outlet at its object in `root`, `root` itself included. When any is missing or of another
    // class, throws NibError naming `nibName` and every such outlet, and sets none.
    void connect(QObject& root, const QString& nibName) const;

private:
    struct Binding {
        QString objectName;
        const QMetaObject* type;
        std::function<void(QObject*)> assign;
    };

    std::vector<Binding> bindings_;
};

} // namespace ae
