// SPDX-License-Identifier: MIT
#pragma once

#include "app/Widgets/ForecastStripColumns.h"

#include <QMetaObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace Corvanel::Weather::Widgets {

// What the hourly and the daily strip's items share: the scaling box around the row of columns
// (`viewbox`, whose desired width is the row's width as scaled), the scroll viewer around it
// (`viewport`), the scroll to the current column whenever the box changes size (after the
// change has reached the viewer, in the same turn of the event loop), the column texts no
// converter writes, and which columns have to exist: those on screen and beside it
// (`firstNeededColumn` to `lastNeededColumn`, exclusive) at once, the others
// (`offscreenColumnsDue`) only after the first frame drawn since the forecast last changed, so
// that the frame which shows new columns builds no more of them than it shows.
class ForecastStripBase : public QQuickItem
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QQuickItem *viewbox READ viewbox WRITE setViewbox NOTIFY viewboxChanged)
    Q_PROPERTY(QQuickItem *viewport READ viewport WRITE setViewport NOTIFY viewportChanged)
    // The row of columns inside the box, unscaled.
    Q_PROPERTY(QQuickItem *row READ row WRITE setRow NOTIFY rowChanged)
    Q_PROPERTY(int firstNeededColumn READ firstNeededColumn NOTIFY neededColumnsChanged)
    Q_PROPERTY(int lastNeededColumn READ lastNeededColumn NOTIFY neededColumnsChanged)
    Q_PROPERTY(bool offscreenColumnsDue READ offscreenColumnsDue NOTIFY offscreenColumnsDueChanged)

public:
    ~ForecastStripBase() override;

    QQuickItem *viewbox() const { return m_viewbox; }
    void setViewbox(QQuickItem *value);
    QQuickItem *viewport() const { return m_viewport; }
    void setViewport(QQuickItem *value);
    QQuickItem *row() const { return m_row; }
    void setRow(QQuickItem *value);
    int firstNeededColumn() const { return m_needed.First; }
    int lastNeededColumn() const { return m_needed.Last; }
    bool offscreenColumnsDue() const { return m_offscreenDue; }

    // The chance of precipitation of a column ("30%", "%" without a value).
    Q_INVOKABLE QString precipitationText(const QVariant &percent) const;

signals:
    void viewboxChanged();
    void viewportChanged();
    void rowChanged();
    void neededColumnsChanged();
    void offscreenColumnsDueChanged();

protected:
    // requirePositiveWidth: scroll only once the box has a desired width above 0.
    ForecastStripBase(bool requirePositiveWidth, QQuickItem *parent);

    // The box's desired width; 0 before the first layout pass.
    double ViewboxWidth() const;
    // Scrolls the view model to the current column, unless the width rule forbids it.
    void ScrollToCurrent();
    virtual void ScrollViewModel(double totalWidth, double viewportWidth) = 0;
    // Around handing a new forecast to the view model and scrolling to it. The new row's columns
    // wait for the position: only the first is made before it (the row's height, and so its scale,
    // needs one), and those off screen wait for the next frame.
    void BeginForecastChange();
    void EndForecastChange();

    void itemChange(ItemChange change, const ItemChangeData &value) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private slots:
    void UpdateNeededColumns();

private:
    void ScheduleScroll();
    void AwaitFrame(QQuickWindow *window);

    bool m_requirePositiveWidth;
    bool m_scrollScheduled = false;
    QPointer<QQuickItem> m_viewbox;
    QPointer<QQuickItem> m_viewport;
    QPointer<QQuickItem> m_row;
    ForecastStripColumns::Range m_needed = ForecastStripColumns::Needed(0, 0, 0, 0);
    bool m_offscreenDue = false;
    bool m_changingForecast = false;
    QMetaObject::Connection m_frameConnection;
};

} // namespace Corvanel::Weather::Widgets
