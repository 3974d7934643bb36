// SPDX-License-Identifier: MIT
#include "app/Controls/ViewTable.h"

#include <QQmlEngine>

namespace Corvanel::Weather::Controls {

// Maps view-model class names to view URLs in one function-local static, so the QML singleton and
// the static callers read the same entries. viewFor strips the namespace through ClassOf and looks
// up the bare name, so keys must be registered without a namespace.
ViewTable *ViewTable::create(QQmlEngine *, QJSEngine *)
{
    return new ViewTable; // the engine owns it
}

QHash<QString, QUrl> &ViewTable::Table()
{
    static QHash<QString, QUrl> table;
    return table;
}

void ViewTable::Register(const QString &viewModelClass, const QUrl &view)
{
    Table().insert(viewModelClass, view);
}

void ViewTable::Clear()
{
    Table().clear();
}

QUrl ViewTable::ViewFor(const QString &viewModelClass)
{
    return Table().value(viewModelClass);
}

QString ViewTable::ClassOf(const QObject *viewModel)
{
    if (viewModel == nullptr)
        return {};
    const QString name = QString::fromLatin1(viewModel->metaObject()->className());
    const qsizetype separator = name.lastIndexOf(u"::");
    // Only the part after the last "::" is kept: "A::B::TabViewModel" gives "TabViewModel".
    return separator < 0 ? name : name.mid(separator + 2);
}

QUrl ViewTable::viewFor(QObject *viewModel) const
{
    return viewModel ? ViewFor(ClassOf(viewModel)) : QUrl();
}

} // namespace Corvanel::Weather::Controls
