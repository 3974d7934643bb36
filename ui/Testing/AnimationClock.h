// SPDX-License-Identifier: MIT
#pragma once

#include <QAnimationDriver>

#include <chrono>

namespace Corvanel::Ui::Testing {

// Drives every animation of the thread (QML animations and QVariantAnimation alike) from the
// test instead of the wall clock, for as long as it lives: time passes only in Advance, so a
// test neither sleeps through a move nor depends on the machine's load.
class AnimationClock final : public QAnimationDriver
{
public:
    // Frames as the display would give them: the animations see each step.
    static constexpr std::chrono::milliseconds Frame{16};

    AnimationClock();
    ~AnimationClock() override;
    AnimationClock(const AnimationClock &) = delete;
    AnimationClock &operator=(const AnimationClock &) = delete;

    // Moves time on by `duration` in frames (the last one shorter when it does not divide),
    // running what was posted meanwhile, so an animation started just before begins at the
    // first frame.
    void Advance(std::chrono::milliseconds duration);

    qint64 elapsed() const override { return m_elapsed; }

protected:
    void start() override;

private:
    qint64 m_elapsed = 0;
};

} // namespace Corvanel::Ui::Testing
