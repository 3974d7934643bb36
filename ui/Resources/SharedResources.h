// SPDX-License-Identifier: MIT
#pragma once

#include "ui/Resources/ResourceDictionary.h"

namespace Corvanel::Ui {

class ResourceHost;

// Fills the shared dictionary (72 entries in order): brushes following palette colours
// through host, converters, sizes, control themes and templates.
void FillSharedResources(ResourceDictionary &shared, ResourceHost &host);

} // namespace Corvanel::Ui
