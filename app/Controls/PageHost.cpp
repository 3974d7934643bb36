// SPDX-License-Identifier: MIT
#include "app/Controls/PageHost.h"

#include "app/Controls/ViewTable.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlIncubationController>
#include <QQmlIncubator>
#include <QQmlInfo>
#include <QQmlProperty>
#include <QQuickWindow>

#include <utility>

namespace Corvanel::Weather::Controls {

namespace {

// A new view is made in slices of the window's incubation controller, one after another with the
// window's events and frames between them, so an animation misses at most one frame at 60 Hz.
// (The controller's own pace for a window drawn on this thread leaves the processor idle a third
// of the time.)
constexpr int SliceMs = 12;
// A window that is not shown draws no frame to wait for.
constexpr int FrameFallbackMs = 100;

// Before the view's bindings run. (QQmlComponent::setInitialProperties crashes on an object an
// incubator makes in Qt 6.4.)
void SetDataContext(QObject *view, QObject *content)
{
    QQmlProperty::write(view, QStringLiteral("dataContext"), QVariant::fromValue(content));
}

} // namespace

class PageHost::Incubator : public QQmlIncubator
{
public:
    Incubator(PageHost &host, QObject *content) : QQmlIncubator(Asynchronous), _host(host), _content(content) {}

protected:
    void setInitialState(QObject *object) override
    {
        SetDataContext(object, _content);
        // Sized before its bindings run, so nothing is laid out twice.
        if (auto *item = qobject_cast<QQuickItem *>(object))
            item->setSize(_host.size());
    }

    void statusChanged(Status status) override
    {
        if (status != Ready && status != Error)
            return;
        // Not inside the incubator's own call: the host ends the incubator.
        QMetaObject::invokeMethod(
            &_host,
            [host = &_host, self = this] {
                if (host->m_incubator.get() == self)
                    host->Incubated(self->object());
            },
            Qt::QueuedConnection);
    }

private:
    PageHost &_host;
    QPointer<QObject> _content;
};

PageHost::PageHost(QQuickItem *parent) : QQuickItem(parent)
{
    m_frameFallback.setSingleShot(true);
    m_frameFallback.setInterval(FrameFallbackMs);
    connect(&m_frameFallback, &QTimer::timeout, this, &PageHost::NextFrame);
}

PageHost::~PageHost()
{
    QObject::disconnect(m_firstFrame);
    QObject::disconnect(m_nextFrame);
    QObject::disconnect(m_retireFrame);
    // A view half made goes with its incubation. The views are this item's children: its base
    // takes them out of the window (deactivating their view models) before they are deleted.
    m_incubator.reset();
    if (m_entering)
        m_entering->setParentItem(this);
    m_aside.reset();
    qDeleteAll(m_components);
}

void PageHost::setContent(QObject *content)
{
    if (content == m_content)
        return;
    m_content = content;
    emit contentChanged();
    Present();
}

void PageHost::componentComplete()
{
    QQuickItem::componentComplete();
    Present();
}

void PageHost::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemSceneChange)
        WatchFirstFrame(value.window);
}

void PageHost::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    for (QQuickItem *view : {m_item.data(), m_entering.data(), m_aside.get()})
        if (view)
            view->setSize(newGeometry.size());
}

void PageHost::WatchFirstFrame(QQuickWindow *window)
{
    QObject::disconnect(m_firstFrame);
    if (window == nullptr || m_windowDrawn)
        return;
    // The render thread may emit it; the flag changes on this one.
    m_firstFrame = connect(
        window, &QQuickWindow::frameSwapped, this,
        [this] {
            QObject::disconnect(m_firstFrame);
            m_windowDrawn = true;
        },
        Qt::QueuedConnection);
}

QQmlComponent *PageHost::ComponentFor(const QUrl &source)
{
    if (QQmlComponent *known = m_components.value(source))
        return known;
    QQmlEngine *engine = qmlEngine(this);
    if (engine == nullptr)
        return nullptr;
    auto component = std::make_unique<QQmlComponent>(engine, source, QQmlComponent::PreferSynchronous);
    if (!component->isReady()) {
        qmlWarning(this, component->errors());
        return nullptr;
    }
    return *m_components.insert(source, component.release());
}

void PageHost::Present()
{
    if (!isComponentComplete())
        return;
    const QUrl source = m_content ? ViewTable::ViewFor(ViewTable::ClassOf(m_content)) : QUrl();
    if (building()) {
        if (m_pendingContent == m_content && m_pendingSource == source)
            return;
        CancelBuilding();
    }
    if (m_item && m_shownContent == m_content && m_shownSource == source)
        return;
    QQmlComponent *component = source.isEmpty() ? nullptr : ComponentFor(source);
    if (component == nullptr) {
        Retire(std::exchange(m_item, nullptr));
        m_shownContent = nullptr;
        m_shownSource.clear();
        emit itemChanged();
        return;
    }
    if (!m_windowDrawn || window() == nullptr || qmlEngine(this)->incubationController() == nullptr) {
        BuildNow(*component, source);
        return;
    }
    m_pendingContent = m_content;
    m_pendingSource = source;
    // The frame that shows the change comes first.
    AfterNextFrame(Stage::AwaitingFrame);
}

void PageHost::BuildNow(QQmlComponent &component, const QUrl &source)
{
    QQmlContext *context = qmlContext(this);
    QObject *object = component.beginCreate(context ? context : qmlEngine(this)->rootContext());
    auto *view = qobject_cast<QQuickItem *>(object);
    if (view == nullptr) {
        if (object != nullptr)
            component.completeCreate();
        delete object;
        qmlWarning(this, component.errors());
        return;
    }
    SetDataContext(view, m_content);
    // The old view leaves first; the new one is in the window while its bindings run, as a
    // loader's view is.
    Retire(std::exchange(m_item, nullptr));
    view->setSize(size());
    view->setParent(this);
    view->setParentItem(this);
    component.completeCreate();
    m_item = view;
    m_shownContent = m_content;
    m_shownSource = source;
    emit itemChanged();
}

void PageHost::AfterNextFrame(Stage stage)
{
    QObject::disconnect(m_nextFrame);
    // The render thread may emit it.
    m_nextFrame = connect(window(), &QQuickWindow::frameSwapped, this, &PageHost::NextFrame, Qt::QueuedConnection);
    m_frameFallback.start();
    SetStage(stage);
    window()->update();
}

void PageHost::NextFrame()
{
    QObject::disconnect(m_nextFrame);
    m_frameFallback.stop();
    if (m_stage == Stage::AwaitingFrame)
        StartIncubation();
    else if (m_stage == Stage::Entering)
        Reveal();
}

void PageHost::StartIncubation()
{
    QQmlComponent *component = ComponentFor(m_pendingSource);
    QQmlEngine *engine = qmlEngine(this);
    if (component == nullptr || engine == nullptr) {
        CancelBuilding();
        return;
    }
    m_incubator = std::make_unique<Incubator>(*this, m_pendingContent);
    SetStage(Stage::Incubating);
    QQmlContext *context = qmlContext(this);
    component->create(*m_incubator, context ? context : engine->rootContext());
    Pump();
}

void PageHost::Pump()
{
    QQmlEngine *engine = qmlEngine(this);
    QQmlIncubationController *controller = engine ? engine->incubationController() : nullptr;
    const auto incubating = [this] { return m_stage == Stage::Incubating && m_incubator && m_incubator->isLoading(); };
    if (!incubating() || controller == nullptr)
        return;
    controller->incubateFor(SliceMs);
    if (incubating())
        QTimer::singleShot(0, this, &PageHost::Pump);
}

void PageHost::Incubated(QObject *object)
{
    const std::unique_ptr<Incubator> done = std::move(m_incubator);
    auto *view = qobject_cast<QQuickItem *>(object);
    if (view == nullptr) {
        if (!done->errors().isEmpty())
            qmlWarning(this, done->errors());
        delete object;
        CancelBuilding();
        return;
    }
    // Into the window beside the part it shows, in a place of the host's size (a view anchored to
    // its parent stays there too): the next frame lays the view out and makes its nodes while the
    // old view still shows. The host asks for that frame before the view does, so its reveal goes
    // before what the view starts after the frame. Out of a window it takes its place at once.
    m_entering = view;
    view->setSize(size());
    view->setParent(this);
    if (window() == nullptr) {
        Reveal();
        return;
    }
    AfterNextFrame(Stage::Entering);
    m_aside = std::make_unique<QQuickItem>();
    m_aside->setSize(size());
    m_aside->setParentItem(this);
    m_aside->setX(window()->width() - mapToScene(QPointF(0, 0)).x() + 1);
    view->setParentItem(m_aside.get());
}

void PageHost::Reveal()
{
    QQuickItem *view = std::exchange(m_entering, nullptr);
    if (view == nullptr) {
        CancelBuilding();
        return;
    }
    Retire(std::exchange(m_item, nullptr));
    // Within the window, so it neither leaves nor enters it again.
    view->setParentItem(this);
    m_aside.reset();
    m_item = view;
    m_shownContent = std::exchange(m_pendingContent, nullptr);
    m_shownSource = std::exchange(m_pendingSource, {});
    SetStage(Stage::None);
    emit itemChanged();
}

void PageHost::Retire(QQuickItem *view)
{
    if (view == nullptr)
        return;
    // Out of the window at once (its view model deactivated), destroyed once the frame without
    // it is drawn, so that frame does not wait for the destruction.
    view->setParentItem(nullptr);
    if (window() == nullptr) {
        view->deleteLater();
        return;
    }
    m_retired.emplace_back(view);
    if (m_retireFrame)
        return;
    m_retireFrame = connect(
        window(), &QQuickWindow::frameSwapped, this,
        [this] {
            QObject::disconnect(m_retireFrame);
            for (const auto &retired : std::exchange(m_retired, {}))
                if (retired)
                    retired->deleteLater();
        },
        Qt::QueuedConnection);
    window()->update();
}

void PageHost::CancelBuilding()
{
    QObject::disconnect(m_nextFrame);
    m_frameFallback.stop();
    m_pendingContent = nullptr;
    m_pendingSource.clear();
    // A view half made is deleted with its incubation; one already in the window leaves it.
    m_incubator.reset();
    Retire(std::exchange(m_entering, nullptr));
    m_aside.reset();
    SetStage(Stage::None);
}

void PageHost::SetStage(Stage stage)
{
    const bool was = building();
    m_stage = stage;
    if (building() != was)
        emit buildingChanged();
}

} // namespace Corvanel::Weather::Controls
