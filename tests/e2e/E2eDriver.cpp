// SPDX-License-Identifier: MIT
// The program itself with a driver for the end-to-end test: once the first refresh has been
// applied it selects every visible tab in turn, and for each writes the window's picture
// (<tab>.png) and the texts of its visible items (<tab>.txt, one a line) into the folder
// TAVELO_E2E_OUTPUT names; tabs.txt lists the pictures it took, window.txt how the window was
// shown. Then it adds a place through the locations page's dialog: add-location.png and .txt
// with the dialog open, add-location-results.* with the first hit for "Springfield" chosen,
// location-added.* once the dialog's "Okay" has been pressed. Then it clicks the added place's
// "Remove", as a user would: remove-location.* with the message dialog open, location-kept.*
// once its "Cancel" has been clicked. Every picture has a <name>.charts.txt beside it, a line
// "<objectName> <columns>" for each column chart shown. Then it ends through the program's
// normal exit path. Without TAVELO_E2E_OUTPUT it is the program unchanged.
#include "app/Composition/InputMethodChoice.h"
#include "app/Composition/ServiceExtensions.h"
#include "app/Hosting/Program.h"
#include "app/Hosting/ServiceProvider.h"
#include "app/Stores/StatusStore.h"
#include "app/Stores/WeatherDataStore.h"
#include "app/ViewModels/AddLocationModalViewModel.h"
#include "app/ViewModels/LocationsViewModel.h"
#include "app/ViewModels/ModalContentDialogViewModel.h"
#include "app/ViewModels/TabViewModel.h"
#include "app/Views/ShellViews.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <memory>

namespace {

using namespace Corvanel::Weather;

// What a step waits for comes within StepLimitMs even on a busy machine; after it the window
// has SettleMs for the page's 0.2 s transitions and the framebuffer keyboard's layout to settle
// (after a second its keys may still be sliding into place).
constexpr int StepLimitMs = 60000;
constexpr int SettleMs = 1500;
constexpr int PollMs = 50;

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

// The first visible item of that name under `item`.
QQuickItem *FindVisible(QQuickItem *item, const QString &name)
{
    if (item == nullptr || !item->isVisible())
        return nullptr;
    if (item->objectName() == name)
        return item;
    for (QQuickItem *child : item->childItems()) {
        if (QQuickItem *found = FindVisible(child, name))
            return found;
    }
    return nullptr;
}

// A left click in the middle of the item, through the window as the mouse would give it.
bool Click(QQuickWindow *window, QQuickItem *item)
{
    if (item == nullptr || item->width() <= 0 || item->height() <= 0)
        return false;
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    return true;
}

// The column charts shown: their names and how many columns each draws.
void CollectCharts(QQuickItem *item, QStringList &charts)
{
    if (item == nullptr || !item->isVisible())
        return;
    const QVariant count = item->property("pointCount");
    if (count.isValid())
        charts.append(QStringLiteral("%1 %2").arg(item->objectName()).arg(count.toInt()));
    for (QQuickItem *child : item->childItems())
        CollectCharts(child, charts);
}

void CollectTexts(QQuickItem *item, QStringList &texts)
{
    if (item == nullptr || !item->isVisible() || item->opacity() <= 0)
        return;
    const QVariant text = item->property("text");
    if (text.typeId() == QMetaType::QString && !text.toString().isEmpty())
        texts.append(text.toString());
    for (QQuickItem *child : item->childItems())
        CollectTexts(child, texts);
}

bool WriteText(const QString &path, const QStringList &lines)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write((lines.join('\n') + '\n').toUtf8()) >= 0;
}

class Driver : public QObject
{
public:
    Driver(QQuickWindow *window, ViewModels::TabViewModel *tabs, QString output)
        : QObject(window), _window(window), _tabs(tabs), _output(std::move(output))
    {
    }

    void Next()
    {
        const auto &items = *_tabs->Tabs();
        while (_index < items.Count() && !items.At(_index)->IsVisible())
            ++_index;
        if (_index >= items.Count()) {
            AddLocation();
            return;
        }
        const auto tab = items.At(_index);
        _tabs->SetSelectedItem(tab);
        const QString name = tab->Text().toLower();
        WhenReady(name, [this, tab] { return PageShown(tab->Content().get()); }, [this, name] {
            if (!Save(name))
                return Fail(name);
            ++_index;
            Next();
        });
    }

private:
    // Each step waits until what it acts on is there (a busy machine may take its time), then a
    // while longer for the page's transitions; a step that finds nothing to act on ends the run
    // with an error.
    void AddLocation()
    {
        const auto &items = *_tabs->Tabs();
        ViewModels::TabItemPointer tab;
        for (int i = 0; i < items.Count(); ++i) {
            if (items.At(i)->Text() == QStringLiteral("LOCATIONS"))
                tab = items.At(i);
        }
        auto *page = tab ? qobject_cast<ViewModels::LocationsViewModel *>(tab->Content().get()) : nullptr;
        if (page == nullptr)
            return Fail(QStringLiteral("the locations page"));
        _tabs->SetSelectedItem(tab);
        page->AddLocationCommand()->Execute();
        const auto modal = [page] { return ModalOf(page); };
        WhenReady(QStringLiteral("add-location"), [page, modal] { return page->AddLocationDialog()->IsOpen() && modal(); },
                  [this, page, modal] {
            if (!Save(QStringLiteral("add-location")))
                return Fail(QStringLiteral("add-location"));
            modal()->SetQuery(QStringLiteral("Springfield"));
            modal()->SearchCommand()->Execute();
            WhenReady(QStringLiteral("the search's hits"), [modal] { return modal() && modal()->Results().Count() > 0; },
                      [this, page, modal] {
                modal()->SetSelectedLocation(modal()->Results().At(0));
                WhenReady(QStringLiteral("add-location-results"),
                          [page, modal] { return modal()->SelectedLocation() && page->AddLocationDialog()->Buttons().Count() >= 2; },
                          [this, page] {
                    if (!Save(QStringLiteral("add-location-results")))
                        return Fail(QStringLiteral("add-location-results"));
                    page->AddLocationDialog()->Buttons().At(1)->Command()->Execute();
                    WhenReady(QStringLiteral("location-added"),
                              [this, page] { return !page->AddLocationDialog()->IsOpen() && RemoveButton() != nullptr; },
                              [this] {
                        if (!Save(QStringLiteral("location-added")))
                            return Fail(QStringLiteral("location-added"));
                        RemoveLocation();
                    });
                });
            });
        });
    }

    // The place added second is not the selected one, so it can be removed; the message dialog
    // asks first, and "Cancel" keeps it.
    void RemoveLocation()
    {
        if (!Click(_window, RemoveButton()))
            return Fail(QStringLiteral("the added place's Remove"));
        WhenReady(QStringLiteral("remove-location"), [this] { return MessageDialog() != nullptr; }, [this] {
            if (!Save(QStringLiteral("remove-location")) || !Click(_window, FindVisible(MessageDialog(), QStringLiteral("button_Cancel"))))
                return Fail(QStringLiteral("remove-location"));
            WhenReady(QStringLiteral("location-kept"), [this] { return MessageDialog() == nullptr && RemoveButton() != nullptr; },
                      [this] {
                if (!Save(QStringLiteral("location-kept")))
                    return Fail(QStringLiteral("location-kept"));
                Done();
            });
        });
    }

    QQuickItem *RemoveButton() const
    {
        return FindVisible(FindVisible(_window->contentItem(), QStringLiteral("location1")), QStringLiteral("removeButton"));
    }
    QQuickItem *MessageDialog() const { return FindVisible(_window->contentItem(), QStringLiteral("modalDialog")); }

    static ViewModels::AddLocationModalViewModel *ModalOf(ViewModels::LocationsViewModel *page)
    {
        const auto dialog = page->AddLocationDialog();
        return dialog ? qobject_cast<ViewModels::AddLocationModalViewModel *>(dialog->Content().get()) : nullptr;
    }

    // The tab's page is the one shown and, where it says so, has its data and is not loading.
    bool PageShown(const QObject *content) const
    {
        QQuickItem *host = FindItem(_window->contentItem(), QStringLiteral("PART_SelectedContentHost"));
        const auto *view = host ? host->property("item").value<QQuickItem *>() : nullptr;
        if (content == nullptr || view == nullptr || !view->isVisible()
            || view->property("dataContext").value<QObject *>() != content)
            return false;
        const QVariant available = content->property("IsDataAvailable");
        const QVariant loading = content->property("IsLoading");
        return (!available.isValid() || available.toBool()) && (!loading.isValid() || !loading.toBool());
    }

    // Runs `then` once `ready` holds and the window has had a while to settle after it; without
    // it by the deadline the run ends as failed.
    void WhenReady(const QString &step, std::function<bool()> ready, std::function<void()> then)
    {
        auto *poll = new QTimer(this);
        const QDeadlineTimer limit(StepLimitMs);
        connect(poll, &QTimer::timeout, this, [this, poll, limit, step, ready = std::move(ready), then = std::move(then)] {
            if (ready()) {
                poll->stop();
                poll->deleteLater();
                QTimer::singleShot(SettleMs, this, then);
            } else if (limit.hasExpired()) {
                poll->stop();
                poll->deleteLater();
                Fail(QStringLiteral("waited in vain for ") + step);
            }
        });
        poll->start(PollMs);
    }

    void Done()
    {
        const QDir folder(_output);
        const QStringList window{
            QStringLiteral("frameless %1").arg(_window->flags().testFlag(Qt::FramelessWindowHint) ? 1 : 0),
            QStringLiteral("visibility %1").arg(static_cast<int>(_window->visibility())),
            QStringLiteral("size %1x%2").arg(_window->width()).arg(_window->height())};
        if (!WriteText(folder.filePath(QStringLiteral("tabs.txt")), _visited)
            || !WriteText(folder.filePath(QStringLiteral("window.txt")), window))
            return Fail(QStringLiteral("tabs.txt"));
        QCoreApplication::exit(0);
    }

    // The window's picture, its visible texts and its charts' columns, as <name>.png, <name>.txt
    // and <name>.charts.txt.
    bool Save(const QString &name)
    {
        _visited.append(name);
        QStringList texts;
        CollectTexts(_window->contentItem(), texts);
        QStringList charts;
        CollectCharts(_window->contentItem(), charts);
        const QDir folder(_output);
        return _window->grabWindow().save(folder.filePath(name + QStringLiteral(".png")))
               && WriteText(folder.filePath(name + QStringLiteral(".txt")), texts)
               && WriteText(folder.filePath(name + QStringLiteral(".charts.txt")), charts);
    }

    static void Fail(const QString &step)
    {
        std::fprintf(stderr, "the end-to-end driver failed at %s\n", qPrintable(step));
        QCoreApplication::exit(3);
    }

    QQuickWindow *_window;
    ViewModels::TabViewModel *_tabs;
    QString _output;
    QStringList _visited;
    int _index = 0;
};

std::shared_ptr<void> ShowAndDrive(App::Lifetime lifetime, Hosting::ServiceProvider &services)
{
    auto views = Views::ShellViews::Show(lifetime, services);
    const QString output = qEnvironmentVariable("TAVELO_E2E_OUTPUT");
    if (output.isEmpty())
        return views;
    QQuickWindow *window = static_cast<Views::ShellViews *>(views.get())->Window();
    auto status = services.GetRequiredService<Stores::StatusStore>();
    auto weather = services.GetRequiredService<Stores::WeatherDataStore>();
    auto *poll = new QTimer(window);
    QObject::connect(poll, &QTimer::timeout, window, [window, status, weather, poll, output] {
        if (status->IsLoading() || !weather->CurrentForecast())
            return;
        poll->stop();
        QQuickItem *host = FindItem(window->contentItem(), QStringLiteral("PART_SelectedContentHost"));
        auto *tabs = host && host->parentItem()
                         ? qobject_cast<ViewModels::TabViewModel *>(host->parentItem()->property("dataContext").value<QObject *>())
                         : nullptr;
        if (tabs == nullptr) {
            std::fprintf(stderr, "the end-to-end driver found no tab view\n");
            QCoreApplication::exit(3);
            return;
        }
        // Tabs that follow a start-up check (the pollen key's test) have settled by then.
        QTimer::singleShot(SettleMs, window, [window, tabs, output] { (new Driver(window, tabs, output))->Next(); });
    });
    poll->start(20);
    return views;
}

} // namespace

int main(int argc, char **argv)
{
    using Services::ServiceExtensions;
    // The input method as the program chooses it.
    Services::InputMethodChoice::Select(argc, argv);
    return Program::Main(
        argc, argv,
        [](Hosting::ServiceCollection &services) {
            ServiceExtensions::RegisterViewModels(ServiceExtensions::RegisterCoreServices(services));
        },
        &ShowAndDrive);
}
