// SPDX-License-Identifier: MIT
#pragma once

#include "ui/Resources/ResourceDictionary.h"
#include "ui/Styles/Style.h"

#include <QObject>
#include <QString>

#include <memory>
#include <stdexcept>

class QQmlEngine;

namespace Corvanel::Weather::Markup {

// A layout that the table knows but that this build cannot make yet.
class LayoutUnavailableError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// What a layout builds: a new object (a view, control or tile, or for a style file the
// control's template), or a resource document (a dictionary or a style list). Members are
// released in reverse order, so the engine that built the object outlives it.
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
// Every call builds anew; nothing is cached. To be called on the UI thread.
class LayoutLoader
{
public:
    // The address is compared whole, ignoring letter case, with no trimming or decoding. An
    // address that is not a layout gives an empty result. QML is built in `engine`, or with none
    // in a new engine prepared for the program's QML, which the result keeps. Errors of a
    // builder reach the caller; a known layout that this build cannot make throws
    // LayoutUnavailableError.
    static LoadedLayout TryLoad(QQmlEngine *engine, const QString &address);
    static LoadedLayout TryLoad(const QString &address) { return TryLoad(nullptr, address); }
};

} // namespace Corvanel::Weather::Markup
