// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QObject>

namespace Corvanel::Ui {

class ResourceHost;

// A solid colour brush. A shared brush follows one palette key: it keeps its identity and
// only its colour changes when the theme variant does.
class Brush : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QColor color READ color NOTIFY colorChanged FINAL)
    Q_PROPERTY(double opacity READ opacity CONSTANT FINAL)

public:
    explicit Brush(QColor color, QObject *parent = nullptr);

    // A brush whose colour is a dynamic reference to colorKey, resolved through host.
    static Brush *Following(ResourceHost &host, const QString &colorKey);

    QColor color() const { return m_color; }
    double opacity() const { return 1.0; }
    const QString &ColorKey() const { return m_colorKey; }
    void SetColor(QColor color);

signals:
    void colorChanged();

private:
    void Resolve(ResourceHost &host);

    QColor m_color;
    QString m_colorKey;
};

} // namespace Corvanel::Ui
