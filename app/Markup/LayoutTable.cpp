// SPDX-License-Identifier: MIT
#include "app/Markup/LayoutTable.h"

#include <QXmlStreamWriter>

namespace Corvanel::Weather::Markup {

namespace {

// Holds the list of the program's layouts and derives every other form of their names from it.
// Each row ties a relative path to a kind, an optional QML source and, for resources, the way to
// build it. Addresses, class names and the class-to-path index are computed from the path alone,
// so a path is written in one place. The index is then serialised as an XML document. The two
// short constants keep the table's rows compact.
constexpr LayoutKind C = LayoutKind::Class;
constexpr LayoutKind R = LayoutKind::Resource;

// The root ends in a slash and the table's paths begin without one, so AddressOf can simply join
// them.
const char AddressRoot[] = "avares://Corvanel.Weather/";
const char ContractNamespace[] = "http://schemas.datacontract.org/2004/07/Avalonia.Markup.Xaml.PortableXaml";
const char ArraysNamespace[] = "http://schemas.microsoft.com/2003/10/Serialization/Arrays";

} // namespace

std::span<const Layout> Layouts()
{
    // The values in a row are path, kind, QML source, view model class name and resource kind. A
    // null source means that C++ code builds the layout, and those rows name a resource kind for
    // it. Rows marked ControlTemplate have both a source and a resource kind. The fourth value is
    // null where no view model is named, as for RootView.
    static const Layout layouts[] = {
        {"App.axaml", C, nullptr, nullptr, ResourceLayout::Application},
        {"Controls/AqiPollutantIndicator.axaml", C, "qrc:/Tavelo/Controls/AqiPollutantIndicator.qml", nullptr},
        {"Controls/AqiProgressBar.axaml", C, "qrc:/Tavelo/Controls/AqiProgressBar.qml", nullptr},
        {"Controls/BasePanel.axaml", R, "qrc:/Tavelo/Controls/BasePanel.qml", nullptr, ResourceLayout::ControlTemplate},
        {"Controls/Modals/ModalContentDialog/ModalContentDialog.axaml", C, "qrc:/Tavelo/Controls/Modals/ModalContentDialog.qml",
         nullptr},
        {"Controls/Modals/ModalDialog/ModalDialog.axaml", C, "qrc:/Tavelo/Controls/Modals/ModalDialog.qml", nullptr},
        {"Controls/PollenGroupControl.axaml", C, "qrc:/Tavelo/Controls/PollenGroupControl.qml", nullptr},
        {"Controls/RangeIndicator.axaml", R, "qrc:/Tavelo/Controls/RangeIndicator.qml", nullptr,
         ResourceLayout::ControlTemplate},
        {"Controls/RouterPresenter.axaml", R, "qrc:/Tavelo/Controls/RouterPresenter.qml", nullptr,
         ResourceLayout::ControlTemplate},
        {"Controls/StatusIndicator.axaml", C, "qrc:/Tavelo/Controls/StatusIndicator.qml", nullptr},
        {"Fonts.axaml", R, nullptr, nullptr, ResourceLayout::Fonts},
        {"Resources.axaml", R, nullptr, nullptr, ResourceLayout::SharedResources},
        {"Styles.axaml", R, nullptr, nullptr, ResourceLayout::ApplicationStyles},
        {"Theme/Dark.axaml", R, nullptr, nullptr, ResourceLayout::DarkPalette},
        {"Theme/Light.axaml", R, nullptr, nullptr, ResourceLayout::LightPalette},
        {"Views/DashboardView.axaml", C, "qrc:/Tavelo/Views/DashboardView.qml", "DashboardViewModel"},
        {"Views/LocationsView.axaml", C, "qrc:/Tavelo/Views/LocationsView.qml", "LocationsViewModel"},
        {"Views/MainWindowView.axaml", C, "qrc:/Tavelo/Views/MainWindowView.qml", nullptr},
        {"Views/PollenView.axaml", C, "qrc:/Tavelo/Views/PollenView.qml", "PollenViewModel"},
        {"Views/PrecipitationView.axaml", C, "qrc:/Tavelo/Views/PrecipitationView.qml", "PrecipitationViewModel"},
        {"Views/PreferencesView.axaml", C, "qrc:/Tavelo/Views/PreferencesView.qml", "PreferencesViewModel"},
        {"Views/RootView.axaml", C, "qrc:/Tavelo/Views/RootView.qml", nullptr},
        {"Views/StatusBarView.axaml", C, "qrc:/Tavelo/Views/StatusBarView.qml", nullptr},
        {"Views/TabView.axaml", C, "qrc:/Tavelo/Views/TabView.qml", "TabViewModel"},
        {"Views/WhatsNewView.axaml", C, "qrc:/Tavelo/Views/WhatsNewView.qml", "WhatsNewViewModel"},
        {"Widgets/AddLocationModal/AddLocationModalView.axaml", C,
         "qrc:/Tavelo/Widgets/AddLocationModal/AddLocationModalView.qml", "AddLocationModalViewModel"},
        {"Widgets/Aqi/AqiWidget.axaml", C, "qrc:/Tavelo/Widgets/Aqi/AqiWidget.qml", nullptr},
        {"Widgets/DailyForecast/DailyForecastWidget.axaml", C,
         "qrc:/Tavelo/Widgets/DailyForecast/DailyForecastWidget.qml", nullptr},
        {"Widgets/HourlyForecast/HourlyForecastWidget.axaml", C,
         "qrc:/Tavelo/Widgets/HourlyForecast/HourlyForecastWidget.qml", nullptr},
        {"Widgets/Humidity/HumidityWidget.axaml", C, "qrc:/Tavelo/Widgets/Humidity/HumidityWidget.qml", nullptr},
        {"Widgets/Moon/MoonWidget.axaml", C, "qrc:/Tavelo/Widgets/Moon/MoonWidget.qml", nullptr},
        {"Widgets/Pressure/PressureWidget.axaml", C, "qrc:/Tavelo/Widgets/Pressure/PressureWidget.qml", nullptr},
        {"Widgets/SunMoon/SunMoonWidget.axaml", C, "qrc:/Tavelo/Widgets/SunMoon/SunMoonWidget.qml", nullptr},
        {"Widgets/Temperature/TemperatureWidget.axaml", C, "qrc:/Tavelo/Widgets/Temperature/TemperatureWidget.qml",
         nullptr},
        {"Widgets/UV/UvWidget.axaml", C, "qrc:/Tavelo/Widgets/UV/UvWidget.qml", nullptr},
        {"Widgets/Wind/WindWidget.axaml", C, "qrc:/Tavelo/Widgets/Wind/WindWidget.qml", nullptr},
    };
    return layouts;
}

QString AddressOf(const Layout &layout)
{
    return QLatin1String(AddressRoot) + QLatin1String(layout.Path);
}

QString ClassNameOf(const Layout &layout)
{
    QString path = QString::fromLatin1(layout.Path);
    // Cuts six characters without checking them, so each path has to end in ".axaml".
    // "Views/TabView.axaml" becomes "Views/TabView", and then "Views.TabView" behind the namespace
    // prefix. Folders count as namespaces, so ModalDialog, which lies in a folder of its own name,
    // ends in "ModalDialog.ModalDialog".
    path.chop(int(qstrlen(".axaml")));
    return QStringLiteral("Corvanel.Weather.") + path.replace(u'/', u'.');
}

std::vector<std::pair<QString, QString>> ClassToResourcePathIndex()
{
    std::vector<std::pair<QString, QString>> index;
    for (const Layout &layout : Layouts()) {
        // Resource rows are left out. The paths here gain a leading slash, unlike those in the
        // table: App.axaml is listed as "/App.axaml". The pairs keep the table's order.
        if (layout.Kind == LayoutKind::Class)
            index.emplace_back(ClassNameOf(layout), u'/' + QString::fromLatin1(layout.Path));
    }
    return index;
}

QByteArray ResourceXamlInfoDocument()
{
    QByteArray document;
    QXmlStreamWriter writer(&document);
    writer.writeStartDocument();
    // A namespace written before any start element is declared on the next one, so this default
    // and the "i" prefix land on the root element.
    writer.writeDefaultNamespace(QString::fromLatin1(ContractNamespace));
    writer.writeNamespace(QStringLiteral("http://www.w3.org/2001/XMLSchema-instance"), QStringLiteral("i"));
    writer.writeStartElement(QString::fromLatin1(ContractNamespace), QStringLiteral("AvaloniaResourceXamlInfo"));
    // Written after the root's start, this declaration still belongs to the root, so the "a"
    // prefix is declared once and serves all the entries below.
    writer.writeNamespace(QString::fromLatin1(ArraysNamespace), QStringLiteral("a"));
    writer.writeStartElement(QString::fromLatin1(ContractNamespace), QStringLiteral("ClassToResourcePathIndex"));
    for (const auto &[className, path] : ClassToResourcePathIndex()) {
        writer.writeStartElement(QString::fromLatin1(ArraysNamespace), QStringLiteral("KeyValueOfstringstring"));
        writer.writeTextElement(QString::fromLatin1(ArraysNamespace), QStringLiteral("Key"), className);
        writer.writeTextElement(QString::fromLatin1(ArraysNamespace), QStringLiteral("Value"), path);
        writer.writeEndElement();
    }
    // Closes the index element, and the next call closes the root; each entry has already closed
    // itself inside the loop.
    writer.writeEndElement();
    writer.writeEndElement();
    writer.writeEndDocument();
    return document;
}

} // namespace Corvanel::Weather::Markup
