// SPDX-License-Identifier: MIT
#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

namespace Corvanel::Weather::Controls {

// The one table that chooses a view for a view model by the view model's class (its class name
// without namespace, "TabViewModel"): the router presenter, the tab page host and the layout
// loader all read it. The program fills it at start-up, before the first view is shown.
class ViewTable : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static ViewTable *create(QQmlEngine *, QJSEngine *);

    static void Register(const QString &viewModelClass, const QUrl &view);
    static void Clear();
    // The view of a class; empty when the table has none.
    static QUrl ViewFor(const QString &viewModelClass);
    // The class name of an object without its namespace.
    static QString ClassOf(const QObject *viewModel);

    // The view for a view model object; empty for null or an unknown class.
    Q_INVOKABLE QUrl viewFor(QObject *viewModel) const;

private:
    static QHash<QString, QUrl> &Table();
};

} // namespace Corvanel::Weather::Controls
