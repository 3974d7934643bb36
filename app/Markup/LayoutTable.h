// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QUrl>

#include <span>
#include <utility>
#include <vector>

namespace Corvanel::Weather::Markup {

enum class LayoutKind {
    Class,    // a view, control or tile: the loader makes a new instance
    Resource, // a palette, the fonts, the shared resources or a style file: built anew each time
};

// What builds a layout that is not made from a QML file of its own (a style file of a control is
// its control's template, ControlTemplate). Application: the application object, whose
// resources and style list are empty until the application initialises.
enum class ResourceLayout {
    None,
    LightPalette,
    DarkPalette,
    Fonts,
    SharedResources,
    ApplicationStyles,
    ControlTemplate,
    Application,
};

// One layout of the program, known by its path inside the packed resources.
struct Layout
{
    const char *Path;           // "Views/RootView.axaml"
    LayoutKind Kind;
    const char *Qml;            // the QML file that builds it; null when C++ builds it
    const char *ViewModelClass; // the view model a view is chosen for (without namespace); or null
    ResourceLayout Resource = ResourceLayout::None;
};

// The layouts in ordinal order of their paths: the loader's table, the source of the
// class-to-layout index and of the views chosen by view-model class.
std::span<const Layout> Layouts();

// "avares://Corvanel.Weather/" followed by the path.
QString AddressOf(const Layout &layout);

// The class a class layout belongs to, named after its path: "Corvanel.Weather.Views.RootView".
QString ClassNameOf(const Layout &layout);

// The class-to-layout index: each class layout's class and its path with a leading "/", in
// table order. The resource layouts are not in it.
std::vector<std::pair<QString, QString>> ClassToResourcePathIndex();

// The index as the packed resource "!AvaloniaResourceXamlInfo" carries it: a data-contract XML
// document with one ClassToResourcePathIndex of key and value pairs.
inline constexpr const char *ResourceXamlInfoName = "!AvaloniaResourceXamlInfo";
QByteArray ResourceXamlInfoDocument();

} // namespace Corvanel::Weather::Markup
