// SPDX-License-Identifier: MIT
#pragma once

#include "app/ViewModels/ModalContentDialogButton.h"
#include "foundation/Models/ModelBase.h"
#include "foundation/Models/ObservableCollection.h"

#include <QObject>
#include <QString>

#include <memory>

namespace Corvanel::Weather::ViewModels {

// The content modal: an optional title, a content object and a row of buttons. Its user sets
// the properties directly, on the UI thread. The content is the dialog's view model; the view
// shown for it is chosen by its type.
class ModalContentDialogViewModel : public Corvanel::Extensions::MVVM::V2::ModelBase
{
    Q_OBJECT
    TAVELO_PROPERTY(bool, IsOpen, false)
    TAVELO_PROPERTY_CUSTOM(QString, Title)
    TAVELO_PROPERTY(bool, HasTitle, false)
    TAVELO_PROPERTY_AS(std::shared_ptr<QObject>, QObject*, Content)
    Q_PROPERTY(Corvanel::Extensions::MVVM::V2::ObservableCollectionBase* Buttons READ qmlButtons CONSTANT FINAL)

public:
    using ButtonPointer = std::shared_ptr<ModalContentDialogButton>;
    using ButtonCollection = Extensions::MVVM::V2::ObservableCollection<ButtonPointer>;

    ModalContentDialogViewModel();

    const QString &Title() const { return m_Title; }
    void SetTitle(QString value);

    ButtonCollection &Buttons() const { return *_buttons; }

    // What Escape does: presses the cancelling button, as a click would (its command with the
    // button as parameter), when there is one and it is enabled; otherwise nothing.
    Q_INVOKABLE void Cancel();

private:
    Extensions::MVVM::V2::ObservableCollectionBase *qmlButtons() const { return _buttons.get(); }

    std::unique_ptr<ButtonCollection> _buttons;
};

} // namespace Corvanel::Weather::ViewModels
