// SPDX-License-Identifier: MIT
#include "app/Hosting/QtDispatcher.h"

#include <QMetaObject>
#include <QObject>

#include <mutex>

namespace Corvanel::Weather::Hosting {

// Posted work is wrapped in a catch-all guard and queued on a context object, so it runs later
// from the event loop of the thread that built the dispatcher. The mutex covers the context
// pointer and the handler, which posting threads, failing work and the destructor share. A null
// context marks the dispatcher as gone.
struct QtDispatcher::State {
    std::mutex Mutex;
    QObject *Context = nullptr;
    ExceptionHandler Handler;
};

QtDispatcher::QtDispatcher()
    : _state(std::make_shared<State>())
{
    _state->Context = new QObject();
}

QtDispatcher::~QtDispatcher()
{
    QObject *context = nullptr;
    {
        // Cleared under the lock but deleted outside it: destroying queued work may run
        // destructors that call Post, which takes the same mutex.
        std::lock_guard lock(_state->Mutex);
        context = _state->Context;
        _state->Context = nullptr;
    }
    // Deleting the context drops the calls still queued for it.
    delete context;
}

void QtDispatcher::Post(std::function<void()> work)
{
    std::weak_ptr<State> weakState = _state;
    auto guarded = [work = std::move(work), weakState]() {
        try {
            work();
        } catch (...) {
            const auto exception = std::current_exception();
            ExceptionHandler handler;
            if (auto state = weakState.lock()) {
                // Copied so that the handler runs unlocked and may itself call Post or
                // SetExceptionHandler.
                std::lock_guard lock(state->Mutex);
                handler = state->Handler;
            }
            if (handler) {
                try {
                    handler(exception);
                } catch (...) {
                    // The handler's own failure must not cross the loop either.
                }
            }
        }
    };
    std::lock_guard lock(_state->Mutex);
    if (_state->Context == nullptr)
        return;
    QMetaObject::invokeMethod(_state->Context, std::move(guarded), Qt::QueuedConnection);
}

void QtDispatcher::SetExceptionHandler(ExceptionHandler handler)
{
    std::lock_guard lock(_state->Mutex);
    _state->Handler = std::move(handler);
}

} // namespace Corvanel::Weather::Hosting
