#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <vector>

namespace ae {

// The user information of a notification: text keys to values ("headerArray" -> HeaderArray, ...).
using UserInfo = QVariantMap;

// One posted notification, as its handlers see it.
class Notification {
public:
    Notification(QString name, QObject* object, UserInfo userInfo)
        : name_(std::move(name)), object_(object), userInfo_(std::move(userInfo)) {}

    const QString& name() const { return name_; }
    // The sender: the controller that posted.
    QObject* object() const { return object_; }
    const UserInfo& userInfo() const { return userInfo_; }

    // The value under `key`. Every poster supplies the keys of its notification, so a missing key or a value
    // of another type is a fault in the program: it throws std::logic_error naming the notification and key.
    template <class T>
    T objectForKey(const QString& key) const {
        const auto found = userInfo_.constFind(key);
        if (found == userInfo_.cend() || found->metaType() != QMetaType::fromType<T>()) {
            throwMissing(key, QMetaType::fromType<T>());
        }
        return found->value<T>();
    }

private:
    [[noreturn]] void throwMissing(const QString& key, QMetaType expected) const;

    QString name_;
    QObject* object_;
    UserInfo userInfo_;
};

// Delivers named notifications to the observers registered for the name, whoever posts them. Delivery is
// synchronous: a post returns when every handler has returned. Everything runs on the main thread.
class NotificationCenter {
public:
    using Handler = std::function<void(const Notification&)>;

    NotificationCenter() = default;
    NotificationCenter(const NotificationCenter&) = delete;
    NotificationCenter& operator=(const NotificationCenter&) = delete;

    // The application's centre. Tests make centres of their own instead.
    static NotificationCenter& defaultCenter();

    // Registers `handler` for every notification called `name`, from any sender. An observer has at most one
    // handler per name: registering again for the same name replaces the earlier handler, so no post can
    // reach an observer twice. `observer` only identifies the registration for removeObserver.
    void addObserver(const void* observer, Handler handler, const QString& name);

    template <class Observer>
    void addObserver(Observer* observer, void (Observer::*handler)(const Notification&),
                     const QString& name) {
        addObserver(
            static_cast<const void*>(observer),
            [observer, handler](const Notification& notification) { (observer->*handler)(notification); },
            name);
    }

    // Removes every registration of `observer`. A handler may call this during a post: an observer removed
    // then is not called by that post any more.
    void removeObserver(const void* observer);

    // Calls, in order of registration, the handler of every observer registered for `name` when the post
    // begins. A post for which nobody is registered does nothing.
    void postNotificationName(const QString& name, QObject* object, UserInfo userInfo = {});

    // How many observers `name` has now.
    int observerCount(const QString& name) const;

private:
    struct Registration {
        const void* observer;
        QString name;
        Handler handler;
        bool active = true; // false once removed, for posts that already hold it
    };

    void removeRegistrations(const std::function<bool(const Registration&)>& matches);

    std::vector<std::shared_ptr<Registration>> registrations_;
};

} // namespace ae
