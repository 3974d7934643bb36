// SPDX-License-Identifier: MIT
#pragma once

#include "foundation/Models/ModelBase.h"
#include "foundation/Models/ObservableProperty.h"

#include <QString>

namespace Corvanel::Weather::Models::Implementation::Precipitation {

// One tile of the precipitation page; read-only from outside once constructed.
class PrecipitationTile : public Corvanel::Extensions::MVVM::V2::ModelBase
{
    Q_OBJECT
    TAVELO_READONLY_PROPERTY(QString, Header)
    TAVELO_READONLY_PROPERTY(QString, Value)
    TAVELO_READONLY_PROPERTY(QString, ImagePath)
    TAVELO_READONLY_PROPERTY(bool, IsVisible)

public:
    // Leaves the initial values below in place. The setters are private, so outside code can't
    // fill such a tile later; it needs the other constructor.
    PrecipitationTile() = default;
    // Sets the four properties in this order through the notifying setter.
    PrecipitationTile(const QString &header, const QString &value, const QString &imagePath,
                      bool isVisible);

    // The text getters return references into the tile, so a caller that may outlive it must take
    // a copy.
    const QString &Header() const { return _header; }
    const QString &Value() const { return _value; }
    const QString &ImagePath() const { return _imagePath; }
    bool IsVisible() const { return _isVisible; }

private:
    // Each setter pairs a property's selector with its own field; a mismatched pair would announce
    // one property while changing another.
    void SetHeader(const QString &value) { NotifyOfChange(HeaderProperty, value, _header); }
    void SetValue(const QString &value) { NotifyOfChange(ValueProperty, value, _value); }
    void SetImagePath(const QString &value) { NotifyOfChange(ImagePathProperty, value, _imagePath); }
    void SetIsVisible(bool value) { NotifyOfChange(IsVisibleProperty, value, _isVisible); }

    QString _header = QStringLiteral("");
    QString _value;
    QString _imagePath;
    // Hidden unless the constructor is told otherwise.
    bool _isVisible = false;
};

} // namespace Corvanel::Weather::Models::Implementation::Precipitation
