// SPDX-License-Identifier: MIT
#pragma once

#include "ui/Qml/BoxShadowPlacement.h"
#include "ui/Resources/Brush.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

namespace Corvanel::Ui {

// Resource lookups for QML, one typed function per kind of resource. Static lookups read once;
// a dynamic use passes `revision`, which changes with the theme variant, so its binding
// re-evaluates:
//     color: Theme.color("ThemeForegroundColor", Theme.revision)
// A key that finds nothing, or a resource of another kind, gives the neutral value
// (transparent, null, "") and is reported once as a warning.
class Theme : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int revision READ revision NOTIFY revisionChanged FINAL)
    Q_PROPERTY(QString variant READ variant WRITE setVariant NOTIFY revisionChanged FINAL)

public:
    static Theme *create(QQmlEngine *qmlEngine, QJSEngine *jsEngine);

    int revision() const { return m_revision; }
    QString variant() const;
    // "Light" or "Dark"; the product never switches, tests do.
    void setVariant(const QString &variant);

    // The colour of a colour or brush entry.
    Q_INVOKABLE QColor color(const QString &key, int revision = 0) const;
    // The shared brush object of a key (its colour follows the variant by itself).
    Q_INVOKABLE Corvanel::Ui::Brush *brush(const QString &key) const;
    // The family name of a font entry.
    Q_INVOKABLE QString fontFamily(const QString &key) const;
    // The address of a bitmap entry in the actual variant, for an Image's source.
    Q_INVOKABLE QUrl image(const QString &key, int revision = 0) const;
    // How the Border component draws a box shadow text ("0 2 16 0 #26000000") around a box
    // of that corner radius.
    Q_INVOKABLE Corvanel::Ui::BoxShadowPlacement boxShadow(const QString &text, qreal cornerRadius) const;
    // The height of a line of that font (ascent plus descent), as FontMetrics gives it.
    Q_INVOKABLE qreal fontHeight(const QFont &font) const;

signals:
    void revisionChanged();

private:
    explicit Theme(QObject *parent = nullptr);
    int m_revision = 0;
};

} // namespace Corvanel::Ui
