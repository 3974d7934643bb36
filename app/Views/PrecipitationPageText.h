// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

// Backs a QML singleton whose getters are exposed as CONSTANT properties. A binding reads such a
// value without waiting for a change signal, so each getter must give the same result for the life
// of the object. The hourly and daily getters form pairs, one for each chart, while the stroke,
// padding and axis minimum have one value. Only tileText takes input, which is why it is invokable
// and not a property.
class QJSEngine;
class QQmlEngine;

namespace Corvanel::Weather::Views {

// The precipitation page's texts, chart looks and tile order for its layout.
class PrecipitationPageText : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString hourlyTitle READ hourlyTitle CONSTANT)
    Q_PROPERTY(QString dailyTitle READ dailyTitle CONSTANT)
    Q_PROPERTY(QString rightNowTitle READ rightNowTitle CONSTANT)
    Q_PROPERTY(QString cardIcon READ cardIcon CONSTANT)
    Q_PROPERTY(QString noHourlyRain READ noHourlyRain CONSTANT)
    Q_PROPERTY(QString noDailyRain READ noDailyRain CONSTANT)
    Q_PROPERTY(QString noData READ noData CONSTANT)
    Q_PROPERTY(QStringList tileOrder READ tileOrder CONSTANT)
    Q_PROPERTY(double valueAxisMinimum READ valueAxisMinimum CONSTANT)
    Q_PROPERTY(QColor hourlyFill READ hourlyFill CONSTANT)
    Q_PROPERTY(QColor dailyFill READ dailyFill CONSTANT)
    Q_PROPERTY(QColor columnStroke READ columnStroke CONSTANT)
    Q_PROPERTY(double hourlyMaxBarWidth READ hourlyMaxBarWidth CONSTANT)
    Q_PROPERTY(double dailyMaxBarWidth READ dailyMaxBarWidth CONSTANT)
    Q_PROPERTY(double columnPadding READ columnPadding CONSTANT)
    Q_PROPERTY(double hourlyInterval READ hourlyInterval CONSTANT)
    Q_PROPERTY(double dailyInterval READ dailyInterval CONSTANT)

public:
    // Static, with these two parameter types, is the form Qt QML recognises as a singleton's
    // factory.
    static PrecipitationPageText *create(QQmlEngine *, QJSEngine *);

    QString title() const;
    QString hourlyTitle() const;
    QString dailyTitle() const;
    QString rightNowTitle() const;
    QString cardIcon() const;
    QString noHourlyRain() const;
    QString noDailyRain() const;
    QString noData() const;
    // The list goes to QML as a copy, so changing it there does not alter what the next read
    // returns.
    QStringList tileOrder() const;
    double valueAxisMinimum() const;
    QColor hourlyFill() const;
    QColor dailyFill() const;
    QColor columnStroke() const;
    double hourlyMaxBarWidth() const;
    double dailyMaxBarWidth() const;
    double columnPadding() const;
    double hourlyInterval() const;
    double dailyInterval() const;

    // A tile's header or value as shown ("-" for none).
    Q_INVOKABLE QString tileText(const QVariant &text) const;
};

} // namespace Corvanel::Weather::Views
