// SPDX-License-Identifier: MIT
#pragma once

#include "weather/Models/Implementation/Pollen/PollenItem.h"

#include <QList>
#include <QObject>
#include <QString>

namespace Corvanel::Weather::ViewModels {

// One group of plants of the pollen page. Its values never change after construction; a new
// group replaces it on every applied update.
class PollenTypeGroupViewModel
{
    Q_GADGET
    Q_PROPERTY(QString Title READ Title CONSTANT FINAL)
    Q_PROPERTY(QList<Corvanel::Weather::Models::Implementation::Pollen::PollenItem> Plants READ Plants CONSTANT FINAL)
    Q_PROPERTY(bool IsVisible READ IsVisible CONSTANT FINAL)

public:
    using PollenItem = Models::Implementation::Pollen::PollenItem;

    // Plants by value, highest first and those without a value last; equal values by display
    // name (culture order, a missing name first); the order of the day's list otherwise.
    PollenTypeGroupViewModel(QString title, const QList<PollenItem> &items);

    const QString &Title() const { return _title; }
    const QList<PollenItem> &Plants() const { return _plants; }
    bool IsVisible() const { return !_plants.isEmpty(); }

private:
    QString _title;
    QList<PollenItem> _plants;
};

} // namespace Corvanel::Weather::ViewModels
