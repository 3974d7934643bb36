// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace Corvanel::Weather::Stores {
class PreferencesStore;
}

namespace Corvanel::Weather::Views {

// The preferences page's texts and rules for its layout: the labels, the key box's placeholder
// and indicator, whether the window-style row is shown, the refresh combo's position, and
// the key box's write-back.
class PreferencesPage : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString refreshLabel READ refreshLabel CONSTANT)
    Q_PROPERTY(QString windowStyleLabel READ windowStyleLabel CONSTANT)
    Q_PROPERTY(QString temperatureLabel READ temperatureLabel CONSTANT)
    Q_PROPERTY(QString soilMoistureLabel READ soilMoistureLabel CONSTANT)
    Q_PROPERTY(QString timeFormatLabel READ timeFormatLabel CONSTANT)
    Q_PROPERTY(QString distanceLabel READ distanceLabel CONSTANT)
    Q_PROPERTY(QString barometerLabel READ barometerLabel CONSTANT)
    Q_PROPERTY(QString windSpeedLabel READ windSpeedLabel CONSTANT)
    Q_PROPERTY(QString keyLabel READ keyLabel CONSTANT)
    Q_PROPERTY(QString keyPlaceholder READ keyPlaceholder CONSTANT)
    Q_PROPERTY(QString validKeyText READ validKeyText CONSTANT)
    Q_PROPERTY(QString invalidKeyText READ invalidKeyText CONSTANT)
    Q_PROPERTY(QString validKeyIcon READ validKeyIcon CONSTANT)
    Q_PROPERTY(QString invalidKeyIcon READ invalidKeyIcon CONSTANT)
    Q_PROPERTY(QColor validKeyColor READ validKeyColor CONSTANT)
    Q_PROPERTY(QColor invalidKeyColor READ invalidKeyColor CONSTANT)
    Q_PROPERTY(bool showsWindowStyle READ showsWindowStyle CONSTANT)

public:
    using QObject::QObject;

    static QString title() { return QStringLiteral("Preferences"); }
    static QString refreshLabel() { return QStringLiteral("Refresh (in min)"); }
    static QString windowStyleLabel() { return QStringLiteral("Window Style"); }
    static QString temperatureLabel() { return QStringLiteral("Temperature"); }
    static QString soilMoistureLabel() { return QStringLiteral("Soil moisture"); }
    static QString timeFormatLabel() { return QStringLiteral("Time Format"); }
    static QString distanceLabel() { return QStringLiteral("Distance"); }
    static QString barometerLabel() { return QStringLiteral("Barometer"); }
    static QString windSpeedLabel() { return QStringLiteral("Wind Speed"); }
    static QString keyLabel() { return QStringLiteral("Atmospore Key"); }
    static QString keyPlaceholder() { return QStringLiteral("Click \"Edit\" to add a valid key"); }
    static QString validKeyText() { return QStringLiteral("This key is valid."); }
    static QString invalidKeyText() { return QStringLiteral("This is not a valid key!"); }
    static QString validKeyIcon() { return QStringLiteral("/Resources/Buttons/good_indicator.svg"); }
    static QString invalidKeyIcon() { return QStringLiteral("/Resources/Buttons/bad_indicator.svg"); }
    static QColor validKeyColor() { return QColor::fromRgba(0xFF008000); }
    static QColor invalidKeyColor() { return QColor::fromRgba(0xFFFF0000); }

    // The window styles exist only on Windows; elsewhere the row stays empty.
    static bool showsWindowStyle();

    // The combo's row of `selected` (minutes, null while unset) in `intervals`; -1 for none.
    Q_INVOKABLE static int refreshIndex(const QVariant &intervals, const QVariant &selected);

    // What the user typed into the key box. Only an edit made while editing reaches the store:
    // the box shows the masked key while viewing, and writing that back would replace the key.
    // Returns whether the text was written.
    Q_INVOKABLE static bool writeTypedKey(Corvanel::Weather::Stores::PreferencesStore *store, const QString &text);
};

} // namespace Corvanel::Weather::Views
