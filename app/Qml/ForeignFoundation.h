// SPDX-License-Identifier: MIT
#pragma once

#include "foundation/Commands/CommandBase.h"
#include "foundation/Models/ModelBase.h"
#include "foundation/Models/ObjectListModel.h"
#include "foundation/Models/ObservableCollectionBase.h"

#include <QObject>
#include <QtQml/qqml.h>

// The foundation's bases. An ObservableCollection and an ObjectListModel (what a list property of
// records is) are list models with the role "modelData".
namespace Corvanel::Weather::Qml {

struct ForeignModelBase
{
    Q_GADGET
    QML_FOREIGN(Corvanel::Extensions::MVVM::V2::ModelBase)
    QML_NAMED_ELEMENT(ModelBase)
    QML_UNCREATABLE("Made in C++.")
};

struct ForeignCommandBase
{
    Q_GADGET
    QML_FOREIGN(Corvanel::Extensions::MVVM::V2::CommandBase)
    QML_NAMED_ELEMENT(CommandBase)
    QML_UNCREATABLE("Made in C++.")
};

struct ForeignObservableCollection
{
    Q_GADGET
    QML_FOREIGN(Corvanel::Extensions::MVVM::V2::ObservableCollectionBase)
    QML_NAMED_ELEMENT(ObservableCollection)
    QML_UNCREATABLE("Made in C++.")
};

struct ForeignObjectListModel
{
    Q_GADGET
    QML_FOREIGN(Corvanel::Extensions::MVVM::V2::ObjectListModel)
    QML_NAMED_ELEMENT(ObjectListModel)
    QML_UNCREATABLE("Made in C++.")
};

} // namespace Corvanel::Weather::Qml
