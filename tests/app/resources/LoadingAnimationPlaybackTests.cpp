// SPDX-License-Identifier: MIT
// The built-in loading animation loads in Qt Lottie and really moves (an animation in a keyframe
// form the player does not understand loads fine but stays on its first frame).

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QImage>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

QStringList g_warnings;

void RecordWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // The offscreen platform's own notes are not about the animation.
    if (type >= QtWarningMsg && !QByteArray(context.category).startsWith("qt.qpa"))
        g_warnings << message;
}

const char *const kScene = R"(
import QtQuick
import QtQuick.Window
import Qt.labs.lottieqt

Window {
    id: root
    width: 200; height: 200; visible: true; color: "black"
    property alias status: animation.status
    function show(frame) { animation.gotoAndStop(frame) }
    LottieAnimation {
        id: animation
        anchors.fill: parent
        source: "qrc:/Resources/Loading.json"
        autoPlay: %1
        loops: LottieAnimation.Infinite
    }
}
)";

class LoadingAnimationPlayback : public ::testing::Test
{
protected:
    static constexpr int kReady = 2;  // LottieAnimation.Ready

    void SetUp() override
    {
        static int argc = 1;
        static char name[] = "app_resources_animation_tests";
        static char *argv[] = {name, nullptr};
        if (!QCoreApplication::instance())
            new QGuiApplication(argc, argv);
        g_warnings.clear();
        previousHandler_ = qInstallMessageHandler(RecordWarnings);
    }

    // The views only ever let the animation play by itself; stepping is for looking at frames.
    void Load(bool autoPlay)
    {
        engine_ = std::make_unique<QQmlApplicationEngine>();
        const QString scene = QString::fromUtf8(kScene).arg(autoPlay ? "true" : "false");
        engine_->loadData(scene.toUtf8(), QUrl(QStringLiteral("qrc:/tests/LoadingScene.qml")));
        ASSERT_EQ(engine_->rootObjects().size(), 1) << g_warnings.join('\n').toStdString();
        window_ = qobject_cast<QQuickWindow *>(engine_->rootObjects().first());
        ASSERT_NE(window_, nullptr);
        ASSERT_TRUE(WaitFor([this] { return window_->property("status").toInt() == kReady; }))
            << "status " << window_->property("status").toInt();
    }

    void TearDown() override
    {
        engine_.reset();
        qInstallMessageHandler(previousHandler_);
        EXPECT_TRUE(g_warnings.isEmpty()) << g_warnings.join('\n').toStdString();
    }

    // Frames are rendered on the player's own thread, so a picture shows up some events later;
    // the deadline only bounds a hang.
    static bool WaitFor(const std::function<bool()> &condition)
    {
        QDeadlineTimer deadline(10000);
        while (!condition()) {
            if (deadline.hasExpired())
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        return true;
    }

    static bool HasDrawing(const QImage &image)
    {
        const QRgb background = qRgb(0, 0, 0);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if ((image.pixel(x, y) | 0xff000000) != background)
                    return true;
        return false;
    }

    QImage Grab() { return window_->grabWindow().convertToFormat(QImage::Format_RGB32); }

    QImage GrabDrawing()
    {
        QImage image;
        WaitFor([&] { return HasDrawing(image = Grab()); });
        return image;
    }

    std::unique_ptr<QQmlApplicationEngine> engine_;
    QQuickWindow *window_ = nullptr;
    QtMessageHandler previousHandler_ = nullptr;
};

TEST_F(LoadingAnimationPlayback, LaterFrameLooksDifferent)
{
    ASSERT_NO_FATAL_FAILURE(Load(false));
    QMetaObject::invokeMethod(window_, "show", Q_ARG(QVariant, 10));
    const QImage early = GrabDrawing();
    ASSERT_TRUE(HasDrawing(early)) << "frame 10 shows nothing";
    QMetaObject::invokeMethod(window_, "show", Q_ARG(QVariant, 50));
    EXPECT_TRUE(WaitFor([&] { return Grab() != early; })) << "frame 50 looks like frame 10";
}

TEST_F(LoadingAnimationPlayback, MovesWhilePlaying)
{
    ASSERT_NO_FATAL_FAILURE(Load(true));
    const QImage first = GrabDrawing();
    ASSERT_TRUE(HasDrawing(first)) << "nothing drawn";
    EXPECT_TRUE(WaitFor([&] { return Grab() != first; })) << "the picture never changed while playing";
}

}  // namespace
