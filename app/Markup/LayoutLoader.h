// SPDX-License-Identifier: MIT
#pragma once

#include "ui/Resources/ResourceDictionary.h"
#include "ui/Styles/Style.h"

#include <QObject>
#include <QString>

#include <memory>

class QQmlEngine;

namespace Corvanel::Weather::Markup {

// What a layout builds: a new object (a view, control or tile, or for a style file the
// control's template), or a resource document (a dictionary or a style list). The application
// object is a Ui::ResourceHost, the application's resource scope, with its dictionary in
// Resources and its style list in Styles, both still empty. Members are released in reverse
// order, so the engine that built the object outlives it.
struct LoadedLayout
{
    std::shared_ptr<QQmlEngine> Engine; // set when the loader made the engine itself
    std::unique_ptr<QObject> Object;
    std::shared_ptr<Ui::ResourceDictionary> Resources;
    std::shared_ptr<Ui::StyleSheet> Styles;

    bool IsEmpty() const { return !Object && !Resources && !Styles; }
};

// Builds any layout of the program from its address. Nothing in the program goes through it:
// each view builds its own layout and the application installs its resources directly.
// Every call builds anew; nothing is cached. A view is built without its view model (its
// `dataContext`, or `viewModel` for the root view and the status bar), which the caller sets
// afterwards; until then it shows no data. To be called on the UI thread.
class LayoutLoader
{
public:
    // The address is compared whole, ignoring letter case, with no trimming or decoding. An
    // address that is not a layout gives an empty result. QML is built in `engine`, or with none
    // in a new engine prepared for the program's QML, which the result keeps. Errors of a
    // builder reach the caller.
    static LoadedLayout TryLoad(QQmlEngine *engine, const QString &address);
    static LoadedLayout TryLoad(const QString &address) { return TryLoad(nullptr, address); }
};

} // namespace Corvanel::Weather::Markup
