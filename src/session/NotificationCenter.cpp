/*
 * Keeps a list of registrations and hands each posted notification to the handlers registered
 * under its name, one after another before the post returns. A post works from a copy of the
 * matching registrations, while a removal clears a flag in the shared registration and takes it
 * off the list. That flag is how a post under way learns of the removal.
 */
#include "session/NotificationCenter.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

namespace ae {

void Notification::throwMissing(const QString& key, QMetaType expected) const {
    const auto found = userInfo_.constFind(key);
    // The key may be absent or hold another type; the found iterator is dereferenced in the second
    // case alone.
    const QString what = found == userInfo_.cend()
                             ? QStringLiteral("carries no \"%1\"").arg(key)
                             : QStringLiteral("carries \"%1\" as a %2, not as a %3")
                                   .arg(key, QString::fromLatin1(found->metaType().name()),
                                        QString::fromLatin1(expected.name()));
    throw std::logic_error(QStringLiteral("The notification \"%1\" %2").arg(name_, what).toStdString());
}

NotificationCenter& NotificationCenter::defaultCenter() {
    static NotificationCenter center;
    return center;
}

// The earlier registration goes before the new one is appended, so registering again moves an
// observer to the back: with A then B registered, A again gives B, A.
void NotificationCenter::addObserver(const void* observer, Handler handler, const QString& name) {
    removeRegistrations([&](const Registration& registration) {
        return registration.observer == observer && registration.name == name;
    });
    registrations_.push_back(
        std::make_shared<Registration>(Registration{observer, name, std::move(handler)}));
}

void NotificationCenter::removeObserver(const void* observer) {
    removeRegistrations([&](const Registration& registration) { return registration.observer == observer; });
}

void NotificationCenter::removeRegistrations(const std::function<bool(const Registration&)>& matches) {
    // Partitioning, unlike remove_if, leaves the removed registrations intact for marking.
    const auto removed = std::stable_partition(
        registrations_.begin(), registrations_.end(),
        [&](const std::shared_ptr<Registration>& registration) { return !matches(*registration); });
    // Posts under way share these objects and look at the flag, not at the list.
    for (auto it = removed; it != registrations_.end(); ++it) {
        (*it)->active = false;
    }
    registrations_.erase(removed, registrations_.end());
}

void NotificationCenter::postNotificationName(const QString& name, QObject* object, UserInfo userInfo) {
    // The post works on its own list of the registrations, each kept alive by it: handlers may register
    // and remove observers, and even remove the observer whose handler is running.
    std::vector<std::shared_ptr<Registration>> receivers;
    std::copy_if(
        registrations_.begin(), registrations_.end(), std::back_inserter(receivers),
        [&](const std::shared_ptr<Registration>& registration) { return registration->name == name; });
    if (receivers.empty()) {
        return;
    }
    const Notification notification(name, object, std::move(userInfo));
    for (const std::shared_ptr<Registration>& registration : receivers) {
        // Checked right before each call, since an earlier handler may have removed this one. An
        // exception from a handler ends the post, and the receivers after it are not called.
        if (registration->active) {
            registration->handler(notification);
        }
    }
}

int NotificationCenter::observerCount(const QString& name) const {
    return static_cast<int>(std::count_if(
        registrations_.begin(), registrations_.end(),
        [&](const std::shared_ptr<Registration>& registration) { return registration->name == name; }));
}

} // namespace ae
