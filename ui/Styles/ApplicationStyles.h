// SPDX-License-Identifier: MIT
#pragma once

#include "ui/Styles/Style.h"

namespace Corvanel::Ui {

class ResourceHost;

// The application style sheet: 48 styles in order. The font families are static
// references, resolved here once; a missing one throws ResourceError
// ("Static resource 'Inria' not found.").
StyleSheet BuildApplicationStyles(ResourceHost &resources);

} // namespace Corvanel::Ui
