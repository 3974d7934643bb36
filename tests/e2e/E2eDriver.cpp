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
#include <QDir>
#include <QFile>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace {

using namespace Corvanel::Weather;

// Long enough for a page to load and its 0.2 s transitions to end.
constexpr int SettleMs = 1500;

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
        _tabs->SetSelectedItem(items.At(_index));
        QTimer::singleShot(SettleMs, this, [this] { Capture(); });
    }

private:
    // Each step runs once the one before has settled; a step that finds nothing to act on ends
    // the run with an error.
    void AddLocation()
    {
        const auto &items = *_tabs->Tabs();
        int locations = -1;
        for (int i = 0; i < items.Count(); ++i) {
            if (items.At(i)->Text() == QStringLiteral("LOCATIONS"))
                locations = i;
        }
        auto *page = locations < 0 ? nullptr : qobject_cast<ViewModels::LocationsViewModel *>(items.At(locations)->Content().get());
        if (page == nullptr) {
            Finish(false);
            return;
        }
        _tabs->SetSelectedItem(items.At(locations));
        page->AddLocationCommand()->Execute();
        QTimer::singleShot(SettleMs, this, [this, page] {
            auto *modal = ModalOf(page);
            if (!Save(QStringLiteral("add-location")) || modal == nullptr) {
                Finish(false);
                return;
            }
            modal->SetQuery(QStringLiteral("Springfield"));
            modal->SearchCommand()->Execute();
            QTimer::singleShot(SettleMs, this, [this, page, modal] {
                if (modal->Results().Count() == 0) {
                    Finish(false);
                    return;
                }
                modal->SetSelectedLocation(modal->Results().At(0));
                QTimer::singleShot(SettleMs, this, [this, page] {
                    const auto &buttons = page->AddLocationDialog()->Buttons();
                    if (!Save(QStringLiteral("add-location-results")) || buttons.Count() < 2) {
                        Finish(false);
                        return;
                    }
                    buttons.At(1)->Command()->Execute();
                    QTimer::singleShot(SettleMs, this, [this] {
                        if (!Save(QStringLiteral("location-added"))) {
                            Finish(false);
                            return;
                        }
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
        QQuickItem *root = _window->contentItem();
        if (!Click(_window, FindVisible(FindVisible(root, QStringLiteral("location1")), QStringLiteral("removeButton")))) {
            Finish(false);
            return;
        }
        QTimer::singleShot(SettleMs, this, [this, root] {
            QQuickItem *dialog = FindVisible(root, QStringLiteral("modalDialog"));
            if (dialog == nullptr || !Save(QStringLiteral("remove-location"))
                || !Click(_window, FindVisible(dialog, QStringLiteral("button_Cancel")))) {
                Finish(false);
                return;
            }
            QTimer::singleShot(SettleMs, this, [this, root] {
                Done(FindVisible(root, QStringLiteral("modalDialog")) == nullptr && Save(QStringLiteral("location-kept")));
            });
        });
    }

    static ViewModels::AddLocationModalViewModel *ModalOf(ViewModels::LocationsViewModel *page)
    {
        const auto dialog = page->AddLocationDialog();
        return dialog ? qobject_cast<ViewModels::AddLocationModalViewModel *>(dialog->Content().get()) : nullptr;
    }

    void Done(bool saved)
    {
        if (!saved) {
            Finish(false);
            return;
        }
        {
            const QDir folder(_output);
            const QStringList window{
                QStringLiteral("frameless %1").arg(_window->flags().testFlag(Qt::FramelessWindowHint) ? 1 : 0),
                QStringLiteral("visibility %1").arg(static_cast<int>(_window->visibility())),
                QStringLiteral("size %1x%2").arg(_window->width()).arg(_window->height())};
            Finish(WriteText(folder.filePath(QStringLiteral("tabs.txt")), _visited)
                   && WriteText(folder.filePath(QStringLiteral("window.txt")), window));
        }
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

    void Capture()
    {
        const QString name = _tabs->Tabs()->At(_index)->Text().toLower();
        if (!Save(name)) {
            Finish(false);
            return;
        }
        ++_index;
        Next();
    }

    static void Finish(bool written)
    {
        if (!written)
            std::fprintf(stderr, "the end-to-end driver could not write its output\n");
        QCoreApplication::exit(written ? 0 : 3);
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
