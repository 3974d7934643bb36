// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QUrl>

#include <vector>

namespace Corvanel::Weather::Views {

struct ViewRegistration
{
    QString ViewModelClass; // without namespace, as the view table keys it
    QUrl View;
};

// The views of the program by view-model class: the router presenter and the tab page host
// show a view model through this list. A page whose class is missing shows an empty page.
const std::vector<ViewRegistration> &ViewRegistrations();

// Enters the list into the view table.
void RegisterViews();

} // namespace Corvanel::Weather::Views
