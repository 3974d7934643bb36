// SPDX-License-Identifier: MIT
#include "TabSwitchProbe.h"

#include "app/Views/RendererChoice.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlIncubationController>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>
#include <vector>

namespace Corvanel::Weather::Bench {

namespace {

// Measures how fast a Qt Quick window answers clicks, by sending it mouse events and timing the
// frames that follow on the monotonic clock. FrameWatch turns the window's frame signals into
// figures, and both measurements use it in the same order: start, mark what is shown, wait until
// done, stop, print. TabSwitches runs that cycle over a list of tabs, one step at a time from
// timers, so the event loop keeps running between clicks. The bare window measurement does the
// same with one small scene and needs no tab view. Results go to stdout as "name value" lines,
// complaints to stderr.
long long MonotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

void Print(const QByteArray &name, long long value)
{
    std::printf("%s %lld\n", name.constData(), value);
    // Flushed per line because stdout is normally buffered in blocks when it feeds a pipe.
    std::fflush(stdout);
}

// sendEvent delivers synchronously, so the click handlers have run by the time this returns.
// beforeRelease runs between the two events, which lets the caller start its clock right before
// the release that completes the click.
void Click(QQuickWindow *window, QPointF point, const std::function<void()> &beforeRelease)
{
    const auto send = [&](QEvent::Type type, Qt::MouseButtons buttons) {
        QMouseEvent event(type, point, point, window->mapToGlobal(point), Qt::LeftButton, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &event);
    };
    send(QEvent::MouseButtonPress, Qt::LeftButton);
    beforeRelease();
    send(QEvent::MouseButtonRelease, Qt::NoButton);
}

// Depth first, the item itself before its children; the first match wins. A null root gives null,
// so a failed lookup can be passed on.
QQuickItem *FindItem(QQuickItem *item, const QString &name)
{
    if (item == nullptr || item->objectName() == name)
        return item;
    for (QQuickItem *child : item->childItems()) {
        if (QQuickItem *found = FindItem(child, name))
            return found;
    }
    return nullptr;
}

// Appends in tree order. The search stops at a tab, visible or not, so nothing nested inside one
// is collected. The item must not be null.
void FindTabs(QQuickItem *item, std::vector<QQuickItem *> &tabs)
{
    if (item->objectName().startsWith(QLatin1String("tab_"))) {
        if (item->isVisible())
            tabs.push_back(item);
        return;
    }
    for (QQuickItem *child : item->childItems())
        FindTabs(child, tabs);
}

// The frames after one click: which of them first shows the selection and the complete page.
// The marks are set on the UI thread; the scene graph reads them when it synchronises a frame
// (the UI thread waits meanwhile), and the frame counts once it is on screen.
class FrameWatch : public QObject
{
public:
    explicit FrameWatch(QQuickWindow *window) : QObject(window)
    {
        // Direct connections run the slots in the thread that emits the signal, at that moment.
        // Queued ones would run later on the UI thread, when the marks and the clock have moved
        // on.
        connect(window, &QQuickWindow::beforeSynchronizing, this, [this] { OnSync(); }, Qt::DirectConnection);
        connect(window, &QQuickWindow::frameSwapped, this, [this] { OnFrame(); }, Qt::DirectConnection);
    }

    void Start(long long clickedAt)
    {
        _clickedAt = clickedAt;
        _lastFrame = clickedAt;
        _longestGap = 0;
        _selection = _complete = -1;
        _selectionShown = _completeShown = false;
        _selectionSynced = _completeSynced = false;
        // Set last: a callback that sees it true also sees the fields reset above.
        _watching = true;
    }
    void SelectionShown() { _selectionShown = true; }
    void PageComplete() { _completeShown = true; }
    bool Done() const { return _selection >= 0 && _complete >= 0; }
    void Stop() { _watching = false; }

    long long Selection() const { return _selection; }
    long long Complete() const { return _complete; }
    long long LongestGap() const { return _longestGap; }

private:
    void OnSync()
    {
        if (!_watching)
            return;
        // Latched here and not at the swap: a mark set after this frame synchronised belongs to
        // the next frame, even if this one is not on screen yet.
        _selectionSynced = _selectionSynced || _selectionShown;
        _completeSynced = _completeSynced || _completeShown;
    }

    void OnFrame()
    {
        if (!_watching)
            return;
        const long long now = MonotonicNs();
        // The gap counts up to and including the frame that completes the page, since _complete is
        // set further down. The first gap runs from the click itself. Frames at 10, 90 and 100 ms,
        // the last one complete, give 80 ms.
        if (_complete < 0)
            _longestGap = std::max<long long>(_longestGap, now - _lastFrame);
        _lastFrame = now;
        // The check for a negative value keeps the first frame that qualifies; later frames leave
        // the figure alone.
        if (_selectionSynced && _selection < 0)
            _selection = now - _clickedAt;
        if (_completeSynced && _complete < 0)
            _complete = now - _clickedAt;
    }

    std::atomic<bool> _watching = false;
    std::atomic<bool> _selectionShown = false;
    std::atomic<bool> _completeShown = false;
    bool _selectionSynced = false;
    bool _completeSynced = false;
    std::atomic<long long> _clickedAt = 0;
    long long _lastFrame = 0;
    std::atomic<long long> _longestGap = 0;
    // Nanoseconds from the click; -1 until the frame has come, which is what Done() tests.
    std::atomic<long long> _selection = -1;
    std::atomic<long long> _complete = -1;
};

class TabSwitches : public QObject
{
public:
    TabSwitches(QQuickWindow *window, QQuickItem *host, std::vector<QQuickItem *> tabs, int rounds)
        : QObject(window), _window(window), _host(host), _tabs(std::move(tabs)), _rounds(rounds), _watch(new FrameWatch(window))
    {
        _poll.setInterval(1);
        connect(&_poll, &QTimer::timeout, this, [this] { Poll(); });
        QTimer::singleShot(0, this, [this] { Next(); });
    }

private:
    QObject *ContentOf(QQuickItem *tab) const
    {
        auto *model = tab->property("modelData").value<QObject *>();
        return model ? model->property("Content").value<QObject *>() : nullptr;
    }

    // The host may still hold the previous tab's view just after a click, so a visible view is not
    // enough: its dataContext must be the clicked tab's content.
    bool PageShown() const
    {
        auto *view = _host->property("item").value<QQuickItem *>();
        return view && view->isVisible() && view->property("dataContext").value<QObject *>() == _content;
    }

    void Next()
    {
        // Each step is one click: 4 tabs and 3 rounds end at step 12.
        if (_step == static_cast<int>(_tabs.size()) * _rounds) {
            QTimer::singleShot(200, [] { QCoreApplication::quit(); });
            return;
        }
        QQuickItem *tab = _tabs[_step % _tabs.size()];
        _content = ContentOf(tab);
        const QPointF centre = tab->mapToScene(QPointF(tab->width() / 2, tab->height() / 2));
        // The watch starts before the release, so its marks are reset before the click can change
        // the selection.
        Click(_window, centre, [this] { _watch->Start(MonotonicNs()); });
        // The release has been handled by now, so the next frame to synchronise carries the new
        // selection.
        _watch->SelectionShown();
        if (tab->property("selected").toBool() == false)
            std::fprintf(stderr, "the click did not select %s\n", qPrintable(tab->objectName()));
        // Ten seconds in nanoseconds, after which Poll() gives up with exit code 3.
        _limit = MonotonicNs() + 10'000'000'000LL;
        _poll.start();
        // Polled at once as well, so that a page swapped in during the click is marked before the
        // next frame synchronises.
        Poll();
    }

    void Poll()
    {
        if (PageShown())
            _watch->PageComplete();
        else
            _window->update();
        if (!_watch->Done()) {
            if (MonotonicNs() > _limit) {
                std::fprintf(stderr, "no complete page after a click on %s\n", qPrintable(_tabs[_step % _tabs.size()]->objectName()));
                QCoreApplication::exit(3);
                _poll.stop();
            }
            return;
        }
        _poll.stop();
        _watch->Stop();
        // The tab selected at the start (the last one clicked) was shown once already.
        const int count = static_cast<int>(_tabs.size());
        // Round 0 means a first showing. With 4 tabs, steps 0 to 2 give round 0, but step 3, the
        // tab selected at the start, gives 0 + 1 = 1, and step 7 gives 2.
        const int round = _step / count + (_step % count == count - 1 ? 1 : 0);
        // mid(4) drops "tab_": "tab_Wind" in round 0 becomes "tabs-Wind-0". The report splits
        // these names at hyphens, so a tab's own name must hold none.
        const QByteArray name = "tabs-" + _tabs[_step % count]->objectName().mid(4).toUtf8() + "-" + QByteArray::number(round);
        Print(name + "-selection-us", _watch->Selection() / 1000);
        Print(name + "-complete-us", _watch->Complete() / 1000);
        Print(name + "-gap-us", _watch->LongestGap() / 1000);
        ++_step;
        WhenIdle();
    }

    // Once nothing is made between frames any more (a strip's columns off screen) and the tab's
    // 0.2 s colour change is over.
    void WhenIdle()
    {
        const QQmlEngine *engine = qmlEngine(_host);
        const QQmlIncubationController *incubation = engine ? engine->incubationController() : nullptr;
        // Looks again every 20 ms while objects are incubating; without an engine or a controller
        // it goes straight to the fixed pause.
        if (incubation && incubation->incubatingObjectCount() > 0) {
            QTimer::singleShot(20, this, [this] { WhenIdle(); });
            return;
        }
        QTimer::singleShot(400, this, [this] { Next(); });
    }

    QQuickWindow *_window;
    QQuickItem *_host;
    std::vector<QQuickItem *> _tabs;
    int _rounds;
    FrameWatch *_watch;
    QTimer _poll;
    QObject *_content = nullptr;
    long long _limit = 0;
    int _step = 0;
};

} // namespace

void MeasureTabSwitches(QQuickWindow *window)
{
    // Gives the window two seconds to settle. With the window as context, the call is dropped if
    // the window goes first.
    QTimer::singleShot(2000, window, [window] {
        QQuickItem *strip = FindItem(window->contentItem(), QStringLiteral("tabStrip"));
        QQuickItem *host = FindItem(window->contentItem(), QStringLiteral("PART_SelectedContentHost"));
        std::vector<QQuickItem *> tabs;
        if (strip != nullptr)
            FindTabs(strip, tabs);
        // Two tabs at least, since a click on the only tab would switch nothing.
        if (host == nullptr || tabs.size() < 2) {
            std::fprintf(stderr, "no tab view with tabs\n");
            QCoreApplication::exit(3);
            return;
        }
        // Top to bottom, starting after the selected one, which comes last.
        std::sort(tabs.begin(), tabs.end(), [](QQuickItem *a, QQuickItem *b) { return a->y() < b->y(); });
        const auto selected = std::find_if(tabs.begin(), tabs.end(), [](QQuickItem *t) { return t->property("selected").toBool(); });
        // With A, B, C, D and B selected the order becomes C, D, A, B, so the first click goes to
        // a tab not yet selected.
        if (selected != tabs.end())
            std::rotate(tabs.begin(), selected + 1, tabs.end());
        for (std::size_t i = 0; i < tabs.size(); ++i)
            Print("tab-order-" + tabs[i]->objectName().mid(4).toUtf8(), static_cast<long long>(i));
        // An unset or non-numeric variable reads as 0 and falls back to 3 rounds.
        const int rounds = qEnvironmentVariableIntValue("TAVELO_PROBE_TAB_ROUNDS");
        // Owned by the window through its QObject parent.
        new TabSwitches(window, host, std::move(tabs), rounds > 0 ? rounds : 3);
    });
}

int MeasureBareWindowClicks(int argc, char **argv)
{
    QGuiApplication application(argc, argv);
    Views::ApplyRenderer(Views::ChooseRenderer(Views::RendererInputs::FromProcess()));
    QQmlEngine engine;
    QQuickWindow window;
    engine.setIncubationController(window.incubationController());
    window.resize(1280, 800);
    QQmlComponent component(&engine);
    component.setData(R"(
import QtQuick
Item {
    id: root
    property int selected: 0
    Grid {
        x: 80; y: 40; columns: 6; columnSpacing: 40; rowSpacing: 24
        Repeater {
            model: 48
            Text {
                required property int index
                text: "Text " + index
                font.pixelSize: 18
                color: index === root.selected ? "#ffffff" : "#8090a0"
            }
        }
    }
    MouseArea { anchors.fill: parent; onClicked: root.selected = (root.selected + 1) % 48 }
}
)",
                      QUrl(QStringLiteral("bare.qml")));
    auto *item = qobject_cast<QQuickItem *>(component.create());
    if (item == nullptr) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 3;
    }
    // Sets only the visual parent, not the owner, which is why the item is deleted by hand at the
    // end.
    item->setParentItem(window.contentItem());
    item->setSize(window.size());
    window.show();

    constexpr int Clicks = 20;
    auto *watch = new FrameWatch(&window);
    auto clicked = std::make_shared<int>(0);
    auto poll = std::make_shared<QTimer>();
    poll->setInterval(1);
    const auto next = [&window, watch, clicked, poll] {
        Click(&window, QPointF(640, 400), [watch] { watch->Start(MonotonicNs()); });
        // Nothing loads here, so both marks are set together and the same frame satisfies both
        // halves of Done().
        watch->SelectionShown();
        watch->PageComplete();
        poll->start();
    };
    QObject::connect(poll.get(), &QTimer::timeout, &window, [watch, clicked, poll, next] {
        if (!watch->Done())
            return;
        poll->stop();
        watch->Stop();
        Print("bare-click-" + QByteArray::number(*clicked) + "-us", watch->Selection() / 1000);
        // Counted after printing, so the names run from 0 to 19.
        if (++*clicked == Clicks) {
            QCoreApplication::quit();
            return;
        }
        QTimer::singleShot(100, next);
    });
    QTimer::singleShot(1500, &window, next);
    const int code = QCoreApplication::exec();
    // Deleted while the window and the engine, both locals here, still exist.
    delete item;
    return code;
}

} // namespace Corvanel::Weather::Bench
