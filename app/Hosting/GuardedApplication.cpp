// SPDX-License-Identifier: MIT
#include "app/Hosting/GuardedApplication.h"

namespace Corvanel::Weather::Hosting {

GuardedApplication::GuardedApplication(int &argc, char **argv)
    : QGuiApplication(argc, argv)
{
}

bool GuardedApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QGuiApplication::notify(receiver, event);
    } catch (...) {
        if (_handler) {
            try {
                _handler(std::current_exception());
            } catch (...) {
                // The handler's own failure stays here as well.
            }
        }
        return false;
    }
}

} // namespace Corvanel::Weather::Hosting
