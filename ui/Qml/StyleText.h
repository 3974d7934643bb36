// SPDX-License-Identifier: MIT
#pragma once

#include "ui/Resources/Thickness.h"

#include <QEasingCurve>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqml.h>

namespace Corvanel::Ui {

// How QML animates a property that a style's transition list names.
struct StyleTransition
{
    Q_GADGET
    QML_VALUE_TYPE(styleTransition)
    Q_PROPERTY(bool animated MEMBER Animated FINAL)
    Q_PROPERTY(int duration MEMBER Duration FINAL)
    Q_PROPERTY(int easing MEMBER Easing FINAL)

public:
    bool Animated = false;
    int Duration = 0; // milliseconds
    int Easing = QEasingCurve::Linear;
};

struct ThicknessForeign
{
    Q_GADGET
    QML_FOREIGN(Corvanel::Ui::Thickness)
    QML_VALUE_TYPE(thickness)
};

// The style values a primitive reads as text or as a loose value, parsed for its bindings:
//     scale: StyleText.scale(root.style.RenderTransform ?? "")
class StyleText : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit StyleText(QObject *parent = nullptr);

    // The factor of "scale(f)"; 1 for any other transform.
    Q_INVOKABLE qreal scale(const QString &renderTransform) const;
    // The transition of `property` in a transition list; not animated when it has none.
    Q_INVOKABLE Corvanel::Ui::StyleTransition transition(const QString &transitions, const QString &property) const;
    // A thickness as a style or a layout gives it: a number, or [l, t, r, b], [h, v] or [u].
    Q_INVOKABLE Corvanel::Ui::Thickness thickness(const QVariant &value) const;
};

} // namespace Corvanel::Ui
