// SPDX-License-Identifier: MIT
#pragma once

#include "ui/Resources/Brush.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

namespace Corvanel::Ui {

// Resource lookups for QML. Static lookups read once; a dynamic use passes `revision`, which
// changes with the theme variant, so its binding re-evaluates:
//     color: Theme.color("ThemeForegroundColor", Theme.revision)
class Theme : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int revision READ revision NOTIFY revisionChanged)
    Q_PROPERTY(QString variant READ variant WRITE setVariant NOTIFY revisionChanged)

public:
    static Theme *create(QQmlEngine *qmlEngine, QJSEngine *jsEngine);

    int revision() const { return m_revision; }
    QString variant() const;
    // "Light" or "Dark"; the product never switches, tests do.
    void setVariant(const QString &variant);

    Q_INVOKABLE QVariant resource(const QString &key) const;
    Q_INVOKABLE QVariant dynamicResource(const QString &key, int revision) const;
    // The colour of a colour or brush entry; transparent when there is none.
    Q_INVOKABLE QColor color(const QString &key, int revision = 0) const;
    // The shared brush object of a key (its colour follows the variant by itself).
    Q_INVOKABLE Corvanel::Ui::Brush *brush(const QString &key) const;
    Q_INVOKABLE QString fontFamily(const QString &key) const;
    // How the Border component draws a box shadow text ("0 2 16 0 #26000000") around a box
    // of that corner radius: {valid, source, x, y, grow, slice}, where the nine-slice image
    // `source` covers the box moved by (x, y) and grown by `grow` on every side.
    Q_INVOKABLE QVariantMap boxShadow(const QString &text, qreal cornerRadius) const;
    // The height of a line of that font (ascent plus descent), as FontMetrics gives it.
    Q_INVOKABLE qreal fontHeight(const QFont &font) const;

signals:
    void revisionChanged();

private:
    explicit Theme(QObject *parent = nullptr);
    int m_revision = 0;
};

} // namespace Corvanel::Ui
