// SPDX-License-Identifier: MIT
#pragma once

#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace Corvanel::Weather::Controls {

// The badge's text rule: the text is kept upper-cased in the current culture. StatusIndicator.qml
// draws it.
class StatusIndicatorBase : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)

public:
    explicit StatusIndicatorBase(QQuickItem *parent = nullptr) : QQuickItem(parent) {}

    QString text() const { return m_text; }
    void setText(const QString &text);

signals:
    void textChanged();

private:
    QString m_text;
};

} // namespace Corvanel::Weather::Controls
