#include "platform/desktop/SystemDialog.h"

#include "platform/PerRun.h"

#include <deque>

namespace plumette::SystemDialogs {
namespace {

struct Entry {
    int id;
    SystemDialog dialog;
};

struct Queue {
    std::deque<Entry> entries;
    int lastId = 0;
};

} // namespace

int Show(SystemDialog dialog) {
    Queue& queue = PerRun<Queue>();
    queue.entries.push_back({++queue.lastId, std::move(dialog)});
    return queue.lastId;
}

void Withdraw(int id) {
    std::erase_if(PerRun<Queue>().entries, [id](const Entry& entry) { return entry.id == id; });
}

const SystemDialog* Current() {
    const Queue& queue = PerRun<Queue>();
    return queue.entries.empty() ? nullptr : &queue.entries.front().dialog;
}

void Press(int button) {
    if (!Current() || button < 0 || button >= std::ssize(Current()->buttons))
        throw std::out_of_range("No system dialog with such a button is showing");
    const Entry answered = PerRun<Queue>().entries.front();
    Withdraw(answered.id);
    if (answered.dialog.onAnswer)
        answered.dialog.onAnswer(button);
}

void Cancel() {
    if (Current() && Current()->cancellable)
        Press(0);
}

} // namespace plumette::SystemDialogs
