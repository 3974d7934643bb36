// SPDX-License-Identifier: MIT
// Every built-in resource the views and converters address exists and decodes.

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <QSvgRenderer>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Creates the application object on the first call and leaves an existing one alone. Qt's font
// database needs it, and Qt allows only one per process. It is kept until the process ends.
void EnsureGuiApplication()
{
    // QGuiApplication keeps references to argc and argv, so they must live as long as it does and
    // cannot be plain locals.
    static int argc = 1;
    static char name[] = "app_resources_tests";
    static char *argv[] = {name, nullptr};
    static QGuiApplication *app = QCoreApplication::instance() ? nullptr : new QGuiApplication(argc, argv);
    (void)app;
}

// The leading colon sends the path to Qt's resource system: "/Resources/info.png" becomes
// ":/Resources/info.png".
QString Resource(const std::string &path) { return QStringLiteral(":") + QString::fromStdString(path); }

// GoogleTest accepts only letters, digits and underscores in a parameter name, so
// "/Resources/info.png" becomes "_Resources_info_png". Names must also be unique within a suite,
// so two paths may not differ in punctuation alone.
std::string TestName(const std::string &path)
{
    std::string name;
    // The cast matters because std::isalnum is undefined for negative values, which a plain char
    // can hold.
    for (char c : path)
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

// ---- Pictures ------------------------------------------------------------------------------

struct Picture
{
    std::string path;
    std::optional<QSize> size;  // only where the views depend on an exact size
    bool needsAlpha = false;
};

// GoogleTest finds this overload by the argument's type. Without it a failing parameter would be
// printed as raw bytes and not as its path.
void PrintTo(const Picture &picture, std::ostream *out) { *out << picture.path; }

// Runs while the tests are being registered, so it only builds paths and opens nothing. A missing
// picture then fails its own test and leaves the others to run.
std::vector<Picture> Pictures()
{
    std::vector<Picture> all{
        {"/Resources/bg_light.png", QSize(800, 480), true},
        {"/Resources/bg_dark.png", QSize(800, 480), true},
        {"/Resources/info.png", QSize(50, 50), false},
        {"/Assets/astronomy-weather-logo.ico", std::nullopt, false},
    };
    // Every name the weather-code table and the precipitation tiles use, plus the fallback.
    for (const char *name : {"01_sunny_color", "02_moon_stars_color", "04_sun_cloudy_color", "05_moon_cloudy_color",
             "08_wet_color", "09_light_rain_color", "10_moderate_rain_color", "11_heavy_rain_color",
             "12_rainstorm_color", "13_heavy_rainstorm_color", "14_thunderstorm_color", "15_fog_color",
             "16_hail_color", "17_light_snow_color", "18_moderate_snow_color", "19_heavy_snow_color",
             "20_snowstorm_color", "21_heavy_snowstorm_color", "22_snow_color", "28_NA_color",
             "35_partly_cloudy_daytime_color", "36_partly_cloudy_night_color", "38_blowing_sand_color",
             "39_sandstorm_color", "43_light_fog_color", "44_freezing_rain_color", "45_drizzle_color"})
        all.push_back({std::string("/Resources/Weather_images/") + name + ".png", std::nullopt, false});
    for (const char *name : {"1_FULL_MOON", "2_WAXING_GIBBOUS", "3_FIRST_QUARTER", "4_WAXING_CRESCENT", "5_NEW_MOON",
             "6_WANING_CRESCENT", "7_LAST_QUARTER", "8_WANING_GIBBOUS"})
        all.push_back({std::string("/Resources/Moon_Phases/") + name + ".png", std::nullopt, false});
    return all;
}

class BuiltInPicture : public ::testing::TestWithParam<Picture>
{
};

TEST_P(BuiltInPicture, ExistsAndDecodes)
{
    const Picture &picture = GetParam();
    const QString path = Resource(picture.path);
    // Checked on its own so that a missing resource is not reported as a picture that cannot be
    // decoded.
    ASSERT_TRUE(QFile::exists(path)) << picture.path;
    QImageReader reader(path);
    // Reads the whole picture and not only its header, so damaged pixel data is found as well.
    const QImage image = reader.read();
    ASSERT_FALSE(image.isNull()) << picture.path << ": " << reader.errorString().toStdString();
    if (picture.size) {
        EXPECT_EQ(image.size(), *picture.size) << picture.path;
    }
    if (picture.needsAlpha) {
        // This looks at the pixel format only. A picture with an alpha channel passes even if
        // every pixel in it is opaque.
        EXPECT_TRUE(image.hasAlphaChannel()) << picture.path;
    }
}

INSTANTIATE_TEST_SUITE_P(Resources, BuiltInPicture, ::testing::ValuesIn(Pictures()),
    [](const auto &info) { return TestName(info.param.path); });

// The picture test above decodes just the first image of the icon file, so the number of images is
// checked here.
TEST(BuiltInWindowIcon, HoldsSeveralSizes)
{
    QImageReader reader(QStringLiteral(":/Assets/astronomy-weather-logo.ico"));
    ASSERT_TRUE(reader.canRead()) << reader.errorString().toStdString();
    EXPECT_GE(reader.imageCount(), 2);
}

// ---- Vector icons --------------------------------------------------------------------------

struct Icon
{
    std::string path;
    bool recoloured;            // tinted through the stroke colour by the recolouring control
    std::optional<QSize> size;  // drawn at a fixed size by the views
};

void PrintTo(const Icon &icon, std::ostream *out) { *out << icon.path; }

// With true, only the recoloured icons are kept; with false, the full list is returned and not
// just the others. That is 16 of the 20 icons for the outline test and all 20 for the rendering
// test.
std::vector<Icon> Icons(bool recoloured)
{
    std::vector<Icon> all{
        {"/Resources/arrow-up.svg", false, QSize(12, 12)},
        {"/Resources/arrow-down.svg", false, QSize(12, 12)},
        {"/Resources/equal.svg", false, QSize(12, 12)},
        {"/Resources/wind-indicator.svg", false, QSize(17, 16)},
        {"/Resources/add-circle.svg", true, std::nullopt},
        {"/Resources/Buttons/bad_indicator.svg", true, std::nullopt},
        {"/Resources/Buttons/good_indicator.svg", true, std::nullopt},
    };
    for (const char *name : {"sun", "umbrella", "leaf-plant", "map", "settings", "info-circle", "refresh"})
        all.push_back({std::string("/Resources/Main_Menu/") + name + ".svg", true, std::nullopt});
    for (const char *name : {"temp", "sun", "moon", "weather-windy", "meter", "rain"})
        all.push_back({std::string("/Resources/Panel_icons/") + name + ".svg", true, std::nullopt});
    if (recoloured)
        std::erase_if(all, [](const Icon &icon) { return !icon.recoloured; });
    return all;
}

class BuiltInIcon : public ::testing::TestWithParam<Icon>
{
};

TEST_P(BuiltInIcon, ExistsAndRenders)
{
    const Icon &icon = GetParam();
    const QString path = Resource(icon.path);
    ASSERT_TRUE(QFile::exists(path)) << icon.path;
    QSvgRenderer renderer(path);
    ASSERT_TRUE(renderer.isValid()) << icon.path;
    if (icon.size) {
        // The default size comes from the SVG itself, so changing the width and height in the file
        // is enough to fail this.
        EXPECT_EQ(renderer.defaultSize(), *icon.size) << icon.path;
    }
}

INSTANTIATE_TEST_SUITE_P(Resources, BuiltInIcon, ::testing::ValuesIn(Icons(false)),
    [](const auto &info) { return TestName(info.param.path); });

// A class of its own is needed because this suite runs over a shorter list than BuiltInIcon does.
class RecolourableIcon : public ::testing::TestWithParam<Icon>
{
};

// A shape without fill="none" would keep the default black fill when only its stroke is tinted.
TEST_P(RecolourableIcon, ShapesAreOutlines)
{
    const Icon &icon = GetParam();
    QFile file(Resource(icon.path));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    static const QStringList shapes{"path", "rect", "circle", "ellipse", "polygon", "polyline", "line"};
    QXmlStreamReader xml(&file);
    int count = 0;
    while (!xml.atEnd()) {
        // Each call to readNext moves on by one token, and everything but the start of a shape is
        // skipped. Groups are skipped too, so a fill or stroke set on a parent group does not
        // count for the shapes inside it.
        if (xml.readNext() != QXmlStreamReader::StartElement || !shapes.contains(xml.name().toString()))
            continue;
        ++count;
        // A missing attribute reads as an empty string, so a shape without any fill fails just
        // like one with a colour.
        EXPECT_EQ(xml.attributes().value(QStringLiteral("fill")).toString(), QStringLiteral("none"))
            << icon.path << ": <" << xml.name().toString().toStdString() << "> at line " << xml.lineNumber();
        EXPECT_TRUE(xml.attributes().hasAttribute(QStringLiteral("stroke"))) << icon.path;
    }
    // A syntax error also makes atEnd() true and ends the loop early. Without this check the rest
    // of a broken file would go unread and unnoticed.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    // An icon without any known shape would otherwise pass with nothing checked.
    EXPECT_GT(count, 0) << icon.path;
}

INSTANTIATE_TEST_SUITE_P(Resources, RecolourableIcon, ::testing::ValuesIn(Icons(true)),
    [](const auto &info) { return TestName(info.param.path); });

// ---- Loading animation ---------------------------------------------------------------------

// Qt Lottie 6.4 plays only keyframe lists in which every keyframe but the last holds "s" and "e"
// and the last is a bare {"t": N}; any other form stays on the first frame.
void CheckKeyframeForm(const QJsonValue &value, const std::string &where, int &animated)
{
    // Walks the whole JSON tree and extends the path at each step, for example to "layers[0].ks",
    // so that a failure names the place. Plain values end the walk.
    if (value.isArray()) {
        const QJsonArray array = value.toArray();
        for (qsizetype i = 0; i < array.size(); ++i)
            CheckKeyframeForm(array.at(i), where + "[" + std::to_string(i) + "]", animated);
        return;
    }
    if (!value.isObject())
        return;
    const QJsonObject object = value.toObject();
    // In Lottie files "a": 1 marks an animated property and "k" holds its keyframes. A missing or
    // non-numeric "a" reads as 0, so such objects are searched like any other.
    if (object.value(QStringLiteral("a")).toInt() == 1 && object.value(QStringLiteral("k")).isArray()) {
        ++animated;
        const QJsonArray keys = object.value(QStringLiteral("k")).toArray();
        // A fatal assertion leaves only the current call, so the callers go on to check the other
        // properties. It also guards the access to the last two entries below.
        ASSERT_GE(keys.size(), 2) << where;
        // Stops one short of the end, because the last keyframe follows a different rule.
        for (qsizetype i = 0; i + 1 < keys.size(); ++i) {
            const QJsonObject key = keys.at(i).toObject();
            EXPECT_TRUE(key.contains(QStringLiteral("t")) && key.contains(QStringLiteral("s"))
                        && key.contains(QStringLiteral("e")))
                << where << ".k[" << i << "] lacks t, s or e";
        }
        const QJsonObject last = keys.last().toObject();
        // Comparing the full key list rejects extra keys as well as a missing "t".
        EXPECT_EQ(last.keys(), QStringList{QStringLiteral("t")}) << where << ": the list must end with a bare {\"t\": N}";
        // Only the last two times are compared: for 0, 30 and 60 this checks 30 < 60. The final
        // stretch must have a length above zero.
        EXPECT_LT(keys.at(keys.size() - 2).toObject().value(QStringLiteral("t")).toDouble(),
            last.value(QStringLiteral("t")).toDouble())
            << where;
        // The keyframes have been checked as a list, so the walk does not go down into them.
        return;
    }
    for (auto it = object.begin(); it != object.end(); ++it)
        CheckKeyframeForm(it.value(), where + "." + it.key().toStdString(), animated);
}

TEST(BuiltInLoadingAnimation, ParsesInThePlayableKeyframeForm)
{
    QFile file(QStringLiteral(":/Resources/Loading.json"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    const QJsonObject root = document.object();
    // The end frame must come after the start frame. A missing number reads as 0, so a file
    // without "fr" fails the next check and one without both "op" and "ip" fails this one.
    EXPECT_GT(root.value(QStringLiteral("op")).toDouble(), root.value(QStringLiteral("ip")).toDouble());
    EXPECT_GT(root.value(QStringLiteral("fr")).toDouble(), 0.0);
    ASSERT_FALSE(root.value(QStringLiteral("layers")).toArray().isEmpty());
    int animated = 0;
    CheckKeyframeForm(root.value(QStringLiteral("layers")), "layers", animated);
    // The count is shared by the whole walk. If it stays at zero, no keyframe list was found and
    // the form checks above proved nothing.
    EXPECT_GT(animated, 0) << "nothing in the animation moves";
}

// ---- Fonts ---------------------------------------------------------------------------------

struct Font
{
    std::string path;
    QString family;
};

void PrintTo(const Font &font, std::ostream *out) { *out << font.path; }

class BuiltInFont : public ::testing::TestWithParam<Font>
{
protected:
    // Runs once before the first font test, since the fonts can be registered only when the
    // application object exists.
    static void SetUpTestSuite() { EnsureGuiApplication(); }
};

TEST_P(BuiltInFont, RegistersUnderItsFamily)
{
    const Font &font = GetParam();
    const int id = QFontDatabase::addApplicationFont(Resource(font.path));
    ASSERT_NE(id, -1) << font.path;
    // The family name comes from inside the font file and not from its file name. The match must
    // be exact, but the file may list further families.
    EXPECT_TRUE(QFontDatabase::applicationFontFamilies(id).contains(font.family))
        << font.path << " gave " << QFontDatabase::applicationFontFamilies(id).join(", ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Resources, BuiltInFont,
    ::testing::Values(Font{"/Resources/Fonts/InriaSans-Regular.ttf", QStringLiteral("Inria Sans")},
        Font{"/Resources/Fonts/InriaSans-Italic.ttf", QStringLiteral("Inria Sans")},
        Font{"/Resources/Fonts/InriaSans-Light.ttf", QStringLiteral("Inria Sans")},
        Font{"/Resources/Fonts/InriaSans-LightItalic.ttf", QStringLiteral("Inria Sans")},
        Font{"/Resources/Fonts/InriaSans-Bold.ttf", QStringLiteral("Inria Sans")},
        Font{"/Resources/Fonts/InriaSans-BoldItalic.ttf", QStringLiteral("Inria Sans")},
        Font{"/Resources/Fonts/OpenSans-Regular.ttf", QStringLiteral("Open Sans")}),
    [](const auto &info) { return TestName(info.param.path); });

// The style sheet asks the family for weights 300, 400 and 700, upright and italic; each must
// come from its own face rather than be synthesised from another.
TEST(BuiltInInriaFamily, OffersSixFaces)
{
    // The application and the fonts are set up again here so that the test also passes when it is
    // run alone.
    EnsureGuiApplication();
    for (const char *face : {"Regular", "Italic", "Light", "LightItalic", "Bold", "BoldItalic"})
        ASSERT_NE(QFontDatabase::addApplicationFont(QStringLiteral(":/Resources/Fonts/InriaSans-%1.ttf").arg(face)), -1)
            << face;
    const QString family = QStringLiteral("Inria Sans");
    EXPECT_EQ(QFontDatabase::styles(family).size(), 6) << QFontDatabase::styles(family).join(", ").toStdString();
    // Three weights, each upright and italic, make the six faces loaded above.
    for (const auto weight : {QFont::Light, QFont::Normal, QFont::Bold}) {
        for (const bool italic : {false, true}) {
            QFont font(family, 12, weight, italic);
            // QFont only repeats what was asked for, while QFontInfo reports the font that was
            // matched. If the light face were missing, the weight of its substitute would show up
            // here.
            const QFontInfo info(font);
            EXPECT_EQ(info.family(), family);
            EXPECT_EQ(info.weight(), weight) << "weight " << weight << (italic ? " italic" : "");
            EXPECT_EQ(info.italic(), italic) << "weight " << weight;
        }
    }
}

TEST(BuiltInFontLicences, ShipBesideTheFonts)
{
    for (const char *path : {":/Resources/Fonts/OFL-InriaSans.txt", ":/Resources/Fonts/OFL-OpenSans.txt"}) {
        QFile file(QString::fromLatin1(path));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path;
        // Looks for the licence's name in the text, so an empty or unrelated file under the right
        // name does not pass.
        EXPECT_TRUE(file.readAll().contains("SIL Open Font License")) << path;
    }
}

}  // namespace
