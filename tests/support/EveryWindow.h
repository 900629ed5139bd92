#pragma once

#include "support/EditorSession.h"
#include "support/TestSupport.h"
#include "windows/dialogs/GoToFieldDialog.h"
#include "windows/dialogs/NewArtifactDialog.h"
#include "windows/recovery/UnsavedEditsRecovery.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ae::test {

// Every window and dialog of the editor, each shown as a user opens it, on the demo install of a session:
// for the tests that go over all of them. Opening them saves an edit of Ember Lantern (so that it has an
// archive copy to differ from) and leaves the editor on it.
class EveryWindow {
public:
    struct Shown {
        std::string name;
        QWidget* window;
    };

    explicit EveryWindow(EditorSession& session);

    // The list, the tags window, the editor, its effect modifiers panel, Differences from Archive, Install
    // Problems, the new artifact's dialog, Go to Field and Restore Unsaved Edits (offering a copy that an
    // earlier run kept), all shown.
    const std::vector<Shown>& windows() const { return windows_; }

    // The prompts, which wait modally for their answer: a question, a notice and the name of a saved query,
    // each shown in turn over `parent` and handed to `visit` while it waits, then closed unanswered.
    static void eachPrompt(QWidget& parent, const std::function<void(const Shown&)>& visit);

private:
    std::unique_ptr<NewArtifactDialog> newArtifact_;
    std::unique_ptr<GoToFieldDialog> goToField_;
    TempDir recoveryFolder_;
    std::unique_ptr<UnsavedEditsRecovery> recovery_;
    std::vector<Shown> windows_;
};

} // namespace ae::test
