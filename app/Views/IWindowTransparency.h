// SPDX-License-Identifier: MIT
#pragma once

#include "app/Views/WindowStyle.h"

#include <memory>

class QWindow;

namespace Corvanel::Weather::Views {

// The platform's side of a window style: it applies what it can of a hint to a window and says
// which level it granted.
class IWindowTransparency
{
public:
    virtual ~IWindowTransparency() = default;
    virtual TransparencyLevel Apply(QWindow *window, const QList<TransparencyLevel> &hint) = 0;
};

// The implementation of the platform the program was built for.
std::unique_ptr<IWindowTransparency> CreateWindowTransparency();

} // namespace Corvanel::Weather::Views
