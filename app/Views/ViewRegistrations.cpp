// SPDX-License-Identifier: MIT
#include "app/Views/ViewRegistrations.h"

#include "app/Controls/ViewTable.h"
#include "app/Markup/LayoutTable.h"

namespace Corvanel::Weather::Views {

const std::vector<ViewRegistration> &ViewRegistrations()
{
    // Read from the table of layouts, so that a view is entered in one place only.
    static const std::vector<ViewRegistration> list = [] {
        std::vector<ViewRegistration> views;
        for (const Markup::Layout &layout : Markup::Layouts()) {
            if (layout.ViewModelClass != nullptr && layout.Qml != nullptr)
                views.push_back({QString::fromLatin1(layout.ViewModelClass), QUrl(QString::fromLatin1(layout.Qml))});
        }
        return views;
    }();
    return list;
}

void RegisterViews()
{
    for (const ViewRegistration &entry : ViewRegistrations())
        Controls::ViewTable::Register(entry.ViewModelClass, entry.View);
}

} // namespace Corvanel::Weather::Views
