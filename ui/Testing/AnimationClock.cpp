// SPDX-License-Identifier: MIT
#include "ui/Testing/AnimationClock.h"

#include <QCoreApplication>

#include <algorithm>

namespace Corvanel::Ui::Testing {

AnimationClock::AnimationClock()
{
    install();
}

AnimationClock::~AnimationClock()
{
    uninstall();
}

void AnimationClock::start()
{
    // Qt's animation timer adds this clock to the time at which it started the driver, and
    // starts it afresh whenever animations begin after a pause: count from zero again.
    m_elapsed = 0;
    QAnimationDriver::start();
}

void AnimationClock::Advance(std::chrono::milliseconds duration)
{
    // An animation registers from a posted event, which posts the driver's start in turn: both
    // happen before the first frame, so that no frame passes without the animation.
    QCoreApplication::processEvents();
    for (int round = 0; round < 2 && !isRunning(); ++round)
        QCoreApplication::processEvents();
    for (qint64 left = duration.count(); left > 0;) {
        const qint64 step = std::min<qint64>(left, Frame.count());
        left -= step;
        if (isRunning()) {
            m_elapsed += step;
            advance();
        }
        QCoreApplication::processEvents();
    }
}

} // namespace Corvanel::Ui::Testing
