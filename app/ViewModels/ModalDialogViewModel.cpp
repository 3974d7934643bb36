// SPDX-License-Identifier: MIT
#include "app/ViewModels/ModalDialogViewModel.h"

#include <stdexcept>

namespace Corvanel::Weather::ViewModels {

// Lets callers on any thread drive the modal: showing and closing are packed as work for the
// dispatcher, and the returned task reports when that work has run or how it failed. The null test
// reads the member because the parameter has already been moved from.
ModalDialogViewModel::ModalDialogViewModel(std::shared_ptr<Extensions::MVVM::V2::IDispatcher> dispatcher)
    : _dispatcher(std::move(dispatcher))
    , _buttons(std::make_unique<ButtonCollection>())
{
    if (!_dispatcher)
        throw std::invalid_argument("Value cannot be null. (Parameter 'dispatcher')");
}

void ModalDialogViewModel::SetTitle(QString value)
{
    // Taken before the move below empties value.
    const bool hasTitle = !value.isNull();
    NotifyOfChange(TitleProperty, std::move(value), m_Title);
    SetHasTitle(hasTitle);
}

// The completion is copied into the posted closure and shares its state with the task returned
// here, so the closure can finish that task later. An exception from the work or from Post itself
// ends up in the task; the caller sees no throw.
Platform::Task<void> ModalDialogViewModel::PostToUi(std::function<void()> work)
{
    Platform::TaskCompletionSource<void> completion;
    try {
        _dispatcher->Post([completion, work = std::move(work)]() mutable {
            try {
                work();
                completion.SetResult();
            } catch (...) {
                completion.SetException(std::current_exception());
            }
        });
    } catch (...) {
        completion.SetException(std::current_exception());
    }
    return completion.GetTask();
}

Platform::Task<void> ModalDialogViewModel::ShowAsync(QString title, QString message,
                                                     std::vector<ButtonPointer> buttons)
{
    // The closure holds a plain this, so the view model has to outlive work that is still queued.
    return PostToUi([this, title = std::move(title), message = std::move(message),
                     buttons = std::move(buttons)] {
        SetTitle(title);
        SetMessage(message);
        // Buttons of an earlier message are dropped first; without this they would stand beside
        // the new ones.
        _buttons->Clear();
        for (const auto &button : buttons)
            _buttons->Add(button);
        // Opened last, so the view never shows the modal with the old message or half its buttons.
        SetIsOpen(true);
    });
}

Platform::Task<void> ModalDialogViewModel::CloseAsync()
{
    return PostToUi([this] {
        // Closed before the contents are emptied, so the open modal is not seen going blank.
        SetIsOpen(false);
        SetTitle(QString());
        SetHasTitle(false);
        SetMessage(QString());
        // Drops the collection's hold on the buttons, possibly including the one whose click asked
        // for this closing; that button keeps itself alive until its run ends.
        _buttons->Clear();
    });
}

void ModalDialogViewModel::Cancel()
{
    // Does nothing when already closed, and does not wait for the closing it starts.
    if (IsOpen())
        (void)CloseAsync();
}

} // namespace Corvanel::Weather::ViewModels
