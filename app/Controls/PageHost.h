// SPDX-License-Identifier: MIT
#pragma once

#include <QHash>
#include <QPointer>
#include <QQuickItem>
#include <QTimer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <vector>

class QQmlComponent;

namespace Corvanel::Weather::Controls {

// Shows the view the view table names for its content's class, made anew for every content,
// with the content as the view's `dataContext`; the view fills the host. Until the window has
// drawn its first frame a view is made at once, so that frame is complete. After that a new view
// is incubated, from the frame after the change on (the frame that shows what changed with the
// content, a tab's selection), while the view shown stays: the window never waits for a page.
// Once complete it takes the old view's place in one turn (the old one leaves the window first,
// so its view model is deactivated before the new one is activated), and the old one is
// destroyed after the frame that shows the new one. A content that changes again meanwhile
// drops the view being made; asking again for the content shown keeps its view. No content, or
// a class without a view, empties the host at once.
class PageHost : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject *content READ content WRITE setContent NOTIFY contentChanged)
    // The view shown; null while none is.
    Q_PROPERTY(QQuickItem *item READ item NOTIFY itemChanged)
    // A view is being made to replace the one shown.
    Q_PROPERTY(bool building READ building NOTIFY buildingChanged)

public:
    explicit PageHost(QQuickItem *parent = nullptr);
    ~PageHost() override;

    QObject *content() const { return m_content; }
    void setContent(QObject *content);
    QQuickItem *item() const { return m_item; }
    bool building() const { return m_stage != Stage::None; }

signals:
    void contentChanged();
    void itemChanged();
    void buildingChanged();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    class Incubator;
    // The way of a new view once the window has drawn: the frame that shows the change, the
    // incubation, then a frame with the complete view in the window beside the visible part (its
    // layout, activation and scene-graph nodes made while the old view still shows), then it
    // takes the old view's place.
    enum class Stage { None, AwaitingFrame, Incubating, Entering };

    void Present();
    QQmlComponent *ComponentFor(const QUrl &source);
    void BuildNow(QQmlComponent &component, const QUrl &source);
    void AfterNextFrame(Stage stage);
    void NextFrame();
    void StartIncubation();
    void Pump();
    void Incubated(QObject *object);
    void Reveal();
    void Retire(QQuickItem *view);
    void CancelBuilding();
    void SetStage(Stage stage);
    void WatchFirstFrame(QQuickWindow *window);

    QPointer<QObject> m_content;
    QPointer<QQuickItem> m_item;
    QPointer<QObject> m_shownContent;
    QUrl m_shownSource;
    Stage m_stage = Stage::None;
    // The view being made: for `m_pendingContent`, from `m_pendingSource`.
    QPointer<QObject> m_pendingContent;
    QUrl m_pendingSource;
    std::unique_ptr<Incubator> m_incubator;
    QPointer<QQuickItem> m_entering;
    // Where the entering view spends its frame: beside the window's visible part.
    std::unique_ptr<QQuickItem> m_aside;
    // Views that left the window, destroyed after the next frame.
    std::vector<QPointer<QQuickItem>> m_retired;
    QHash<QUrl, QQmlComponent *> m_components;
    bool m_windowDrawn = false;
    QMetaObject::Connection m_firstFrame;
    QMetaObject::Connection m_nextFrame;
    QMetaObject::Connection m_retireFrame;
    // Goes on should no frame come (a window that is not shown draws none).
    QTimer m_frameFallback;
};

} // namespace Corvanel::Weather::Controls
