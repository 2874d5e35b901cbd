/*
 * Keeps a queue of dialogs whose front entry is the one showing. Show appends and Withdraw
 * removes, and either calls ShowFirst when the front changes, which replaces the view. An answer
 * comes through Press, which takes the entry out by Withdraw before it runs the handler.
 */
#include "platform/desktop/SystemDialog.h"

#include "engine/render/Graphics.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "platform/PerRun.h"
#include "platform/desktop/SystemDialogView.h"

#include <deque>

namespace plumette::SystemDialogs {
namespace {

struct Entry {
    int id;
    SystemDialog dialog;
};

struct Queue {
    std::deque<Entry> entries;
    // Incremented before use, so the first id is 1.
    int lastId = 0;
    Ref<SceneObject> view;
};

struct Words {
    TextSource source;
};

/// Without a window there is nothing to draw on, and dialogs are answered through Press alone.
void ShowFirst(Queue& queue) {
    DestroyNow(queue.view);
    if (queue.entries.empty() || !Graphics::IsAvailable() || World::IsShuttingDown())
        return;
    queue.view = Templates::Instantiate("Platform/SystemDialog");
    queue.view->KeepAcrossLoads();
    queue.view->GetComponent<SystemDialogView>()->Present(queue.entries.front().dialog);
}

} // namespace

int Show(SystemDialog dialog) {
    Queue& queue = PerRun<Queue>();
    queue.entries.push_back({++queue.lastId, std::move(dialog)});
    if (queue.entries.size() == 1)
        ShowFirst(queue);
    return queue.lastId;
}

void Withdraw(int id) {
    Queue& queue = PerRun<Queue>();
    // Read before the erase, after which the front is already the next dialog. An id that is no
    // longer queued changes nothing.
    const bool isShowing = !queue.entries.empty() && queue.entries.front().id == id;
    std::erase_if(queue.entries, [id](const Entry& entry) { return entry.id == id; });
    if (isShowing)
        ShowFirst(queue);
}

// The pointer leads into the queue and dangles once its entry is removed; later calls of Show
// leave it valid.
const SystemDialog* Current() {
    const Queue& queue = PerRun<Queue>();
    return queue.entries.empty() ? nullptr : &queue.entries.front().dialog;
}

void Press(int button) {
    if (!Current() || button < 0 || button >= std::ssize(Current()->buttons))
        throw std::out_of_range("No system dialog with such a button is showing");
    // A copy, because Withdraw erases the entry. The handler runs last, when the next dialog is
    // already at the front, so it may itself call Show.
    const Entry answered = PerRun<Queue>().entries.front();
    Withdraw(answered.id);
    if (answered.dialog.onAnswer)
        answered.dialog.onAnswer(button);
}

void Cancel() {
    if (Current() && Current()->cancellable)
        Press(0);
}

void SetTextSource(TextSource source) {
    PerRun<Words>().source = std::move(source);
}

std::string Text(std::string_view key, std::string_view english) {
    const TextSource& source = PerRun<Words>().source;
    std::optional<std::string> text = source ? source(key) : std::nullopt;
    // An empty text counts as missing.
    return text && !text->empty() ? std::move(*text) : std::string(english);
}

} // namespace plumette::SystemDialogs
