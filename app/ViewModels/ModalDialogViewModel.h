// SPDX-License-Identifier: MIT
#pragma once

#include "app/ViewModels/ModalDialogButton.h"
#include "foundation/Interfaces/IDispatcher.h"
#include "foundation/Models/ModelBase.h"
#include "foundation/Models/ObservableCollection.h"
#include "platform/Threading/Task.h"

#include <QString>

#include <memory>
#include <vector>

namespace Corvanel::Weather::ViewModels {

// The message modal: an optional title, a message and a row of buttons. One instance for the
// run; showing replaces what it shows, there is no queue.
class ModalDialogViewModel : public Corvanel::Extensions::MVVM::V2::ModelBase
{
    Q_OBJECT
    TAVELO_PROPERTY(bool, IsOpen, false)
    TAVELO_PROPERTY_CUSTOM(QString, Title)
    TAVELO_PROPERTY(bool, HasTitle, false)
    TAVELO_PROPERTY(QString, Message)
    Q_PROPERTY(Corvanel::Extensions::MVVM::V2::ObservableCollectionBase* Buttons READ qmlButtons CONSTANT FINAL)

public:
    using ButtonPointer = std::shared_ptr<ModalDialogButton>;
    using ButtonCollection = Extensions::MVVM::V2::ObservableCollection<ButtonPointer>;

    explicit ModalDialogViewModel(std::shared_ptr<Extensions::MVVM::V2::IDispatcher> dispatcher);

    const QString &Title() const { return m_Title; }
    // A null title hides the title line; an empty one still counts as a title.
    void SetTitle(QString value);

    ButtonCollection &Buttons() const { return *_buttons; }

    // From any thread: fills and opens the modal on the UI thread; the task completes once it
    // is shown, not when a button is pressed.
    Platform::Task<void> ShowAsync(QString title, QString message, std::vector<ButtonPointer> buttons);
    // From any thread: closes and empties the modal on the UI thread.
    Platform::Task<void> CloseAsync();
    // What Escape does: closes the modal without running any button's action.
    Q_INVOKABLE void Cancel();

    const std::shared_ptr<Extensions::MVVM::V2::IDispatcher> &Dispatcher() const { return _dispatcher; }

private:
    Platform::Task<void> PostToUi(std::function<void()> work);
    Extensions::MVVM::V2::ObservableCollectionBase *qmlButtons() const { return _buttons.get(); }

    std::shared_ptr<Extensions::MVVM::V2::IDispatcher> _dispatcher;
    std::unique_ptr<ButtonCollection> _buttons;
};

} // namespace Corvanel::Weather::ViewModels
