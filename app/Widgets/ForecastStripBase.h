// SPDX-License-Identifier: MIT
#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace Corvanel::Weather::Widgets {

// What the hourly and the daily strip's items share: the scaling box around the row of columns
// (`viewbox`, whose desired width is the row's width as scaled), the scroll viewer around it
// (`viewport`), the scroll to the current column whenever the box changes size (after the
// change has reached the viewer, in the same turn of the event loop), and the column texts no
// converter writes.
class ForecastStripBase : public QQuickItem
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QQuickItem *viewbox READ viewbox WRITE setViewbox NOTIFY viewboxChanged)
    Q_PROPERTY(QQuickItem *viewport READ viewport WRITE setViewport NOTIFY viewportChanged)

public:
    QQuickItem *viewbox() const { return m_viewbox; }
    void setViewbox(QQuickItem *value);
    QQuickItem *viewport() const { return m_viewport; }
    void setViewport(QQuickItem *value);

    // The chance of precipitation of a column ("30%", "%" without a value).
    Q_INVOKABLE QString precipitationText(const QVariant &percent) const;

signals:
    void viewboxChanged();
    void viewportChanged();

protected:
    // requirePositiveWidth: scroll only once the box has a desired width above 0.
    ForecastStripBase(bool requirePositiveWidth, QQuickItem *parent);

    // The box's desired width; 0 before the first layout pass.
    double ViewboxWidth() const;
    // Scrolls the view model to the current column, unless the width rule forbids it.
    void ScrollToCurrent();
    virtual void ScrollViewModel(double totalWidth, double viewportWidth) = 0;

private:
    void ScheduleScroll();

    bool m_requirePositiveWidth;
    bool m_scrollScheduled = false;
    QPointer<QQuickItem> m_viewbox;
    QPointer<QQuickItem> m_viewport;
};

} // namespace Corvanel::Weather::Widgets
