/*
 * Registers handlers with a NotificationCenter, posts to them and compares what they recorded with
 * the expected list. A registration joins an observer's address, a handler and one name; a post
 * runs the handlers under its name before it returns. Values travel as QVariants under text keys,
 * and a handler reads them back by key and type. The handlers hold the test's locals by reference,
 * so they may run only while those locals live.
 */
#include "session/NotificationCenter.h"

#include "codec/Bytes.h"
#include "session/WindowNotifications.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace ae {
namespace {

// Observers are told apart by address only.
struct Observer {};

TEST(NotificationCenterTest, DeliversInsideThePostWithTheSenderAndTheUserInformation) {
    NotificationCenter center;
    QObject sender;
    QWidget window;
    Observer editor, list;
    TagEntry entry;
    entry.tagId = TagId::fromText("anew");
    entry.position = TagEntry::kLocalPosition;
    entry.lengthOrPath = std::string("/games/x/local/artifacts/Lantern");
    const Bytes modifiers(18, 0x42);

    std::vector<std::string> calls;
    center.addObserver(
        &editor,
        [&](const Notification& notification) {
            calls.push_back("editor");
            EXPECT_EQ(notification.name(), "KAVWindowOpened");
            EXPECT_EQ(notification.object(), &sender);
            const auto headerArray = notification.objectForKey<HeaderArray>("headerArray");
            EXPECT_EQ(headerArray.row, 31);
            EXPECT_EQ(headerArray.entry.tagId, entry.tagId);
            EXPECT_EQ(headerArray.entry.path(), entry.path());
            EXPECT_EQ(notification.objectForKey<Bytes>("modifierData"), modifiers);
            EXPECT_EQ(notification.objectForKey<QWidget*>("artiWindow"), &window);
        },
        "KAVWindowOpened");
    center.addObserver(
        &list, [&](const Notification&) { calls.push_back("list"); }, "KAVWindowClosed");

    // fromValue wraps types that QVariant has no constructor for. &window goes in as a QWidget*,
    // the very type that the handler asks for.
    center.postNotificationName("KAVWindowOpened", &sender,
                                {{"headerArray", QVariant::fromValue(HeaderArray{entry, 31})},
                                 {"modifierData", QVariant::fromValue(modifiers)},
                                 {"artiWindow", QVariant::fromValue(&window)}});
    EXPECT_EQ(calls, std::vector<std::string>{"editor"}); // delivered before the post returned
}

TEST(NotificationCenterTest, AMissingOrMistypedValueIsAClearError) {
    NotificationCenter center;
    Observer editor;
    std::vector<std::string> errors;
    center.addObserver(
        &editor,
        [&](const Notification& notification) {
            // The error is caught inside the handler, so the test does not depend on what a post
            // does with an exception that leaves a handler.
            try {
                notification.objectForKey<HeaderArray>("headerArray");
            } catch (const std::logic_error& error) {
                errors.emplace_back(error.what());
            }
        },
        "KAVWindowOpened");
    center.postNotificationName("KAVWindowOpened", nullptr);
    center.postNotificationName("KAVWindowOpened", nullptr, {{"headerArray", 31}});
    // ASSERT, since the lines below index errors and would read past its end if a post had
    // recorded nothing.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], "The notification \"KAVWindowOpened\" carries no \"headerArray\"");
    EXPECT_EQ(errors[1], "The notification \"KAVWindowOpened\" carries \"headerArray\" as a int, not as a "
                         "ae::HeaderArray");
}

TEST(NotificationCenterTest, AnObserverHasOneHandlerPerNameAndRemovalTakesAllItsRegistrations) {
    NotificationCenter center;
    Observer editor, panel;
    std::vector<std::string> calls;
    center.addObserver(
        &editor, [&](const Notification&) { calls.push_back("editor, first"); }, "KAVWindowOpened");
    // The same address and the same name as above: this handler takes the place of the first, so
    // the count is 1 and the post records "editor" alone.
    center.addObserver(
        &editor, [&](const Notification&) { calls.push_back("editor"); }, "KAVWindowOpened");
    center.addObserver(
        &editor, [&](const Notification&) { calls.push_back("editor, modifiers"); },
        "KAVCloseEffectModifiers");
    center.addObserver(
        &panel, [&](const Notification&) { calls.push_back("panel"); }, "KAVOpenEffectModifiers");
    EXPECT_EQ(center.observerCount("KAVWindowOpened"), 1);

    center.postNotificationName("KAVWindowOpened", nullptr);
    EXPECT_EQ(calls, std::vector<std::string>{"editor"});

    // No name is given, so the editor goes from both names it was registered under; of the three
    // posts below only the panel's finds a handler.
    center.removeObserver(&editor);
    calls.clear();
    for (const char* name : {"KAVWindowOpened", "KAVCloseEffectModifiers", "KAVOpenEffectModifiers"}) {
        center.postNotificationName(name, nullptr);
    }
    EXPECT_EQ(calls, std::vector<std::string>{"panel"});
    EXPECT_EQ(center.observerCount("KAVWindowOpened"), 0);
}

TEST(NotificationCenterTest, AHandlerMayRemoveObserversDuringThePost) {
    NotificationCenter center;
    Observer first, second, third;
    std::vector<std::string> calls;
    center.addObserver(
        &first,
        [&](const Notification&) {
            calls.push_back("first");
            // second is registered but has not had its turn in this post; once removed it is
            // skipped at once, not just from the next post on.
            center.removeObserver(&second);
            center.removeObserver(&first); // its own registration, while its handler runs
        },
        "KAVWindowClosed");
    center.addObserver(
        &second, [&](const Notification&) { calls.push_back("second"); }, "KAVWindowClosed");
    center.addObserver(
        &third, [&](const Notification&) { calls.push_back("third"); }, "KAVWindowClosed");

    // The first post records "first" and "third"; the second post finds third alone.
    center.postNotificationName("KAVWindowClosed", nullptr);
    center.postNotificationName("KAVWindowClosed", nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "third", "third"}));
}

} // namespace
} // namespace ae
