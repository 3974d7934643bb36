// SPDX-License-Identifier: MIT
// Every resource key, style class and control theme that our QML names as a literal exists in
// the program's resources (in both variants), style sheet and control themes: one that does not
// would silently draw the neutral look.
#include "app/Qml/QmlEngineSetup.h"
#include "ui/Qml/ThemeContext.h"
#include "ui/Resources/Brush.h"
#include "ui/Resources/ResourceValues.h"
#include "ui/Styles/ApplicationStyles.h"
#include "ui/Styles/ControlThemes.h"
#include "ui/Testing/QmlSnapshot.h"

#include <QDirIterator>
#include <QFile>
#include <QQmlEngine>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

using Corvanel::Ui::ThemeContext;
using Corvanel::Ui::ThemeVariant;

// Reads the QML sources as text, collects the names they mention, and looks each one up in the
// live theme. NamesInQml turns matching lines into Named entries; the first test then sends
// classes to the styles, themes to the control themes, and the other kinds through Missing, which
// tries both variants. The second test takes its keys from the built styles and control themes
// instead. Both use the process-wide ThemeContext, which SetUp fills and TearDown returns to the
// dark variant.
struct Named
{
    QString Kind; // "color", "brush", "fontFamily", "image", "class" or "theme"
    QString Name;
    QString Where; // file:line
};

// The literals of every QML file under the folders.
QList<Named> NamesInQml(const QStringList &folders)
{
    // Only a quoted first argument matches, so a key that is computed at run time is not
    // collected. The first capture is the kind, the second the key.
    static const QRegularExpression lookup(QString::fromLatin1(R"re(\bTheme\.(color|brush|fontFamily|image)\(\s*"([^"]+)")re"));
    static const QRegularExpression classes(QString::fromLatin1(R"re(\bclasses:\s*(.*))re"));
    static const QRegularExpression literal(QString::fromLatin1(R"re("([^"]*)")re"));
    // Matches both "theme:" and "themeKey:" when a quoted name follows directly.
    static const QRegularExpression theme(QString::fromLatin1(R"re(\btheme(?:Key)?:\s*"([^"]+)")re"));
    QList<Named> names;
    for (const QString &folder : folders) {
        QDirIterator files(folder, {QStringLiteral("*.qml")}, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
                continue;
            const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
            for (qsizetype i = 0; i < lines.size(); ++i) {
                // Cuts the source root and the slash after it, which works because the folders
                // passed in all begin with that root. Line numbers count from 1, the index from 0.
                const QString where = path.mid(QStringLiteral(TAVELO_SOURCE_DIR).size() + 1) + u':' + QString::number(i + 1);
                // One line can name several keys, as a conditional with two Theme.color calls
                // does, so every match is taken. In the same way, classes: ["a", "b"]; width: 5
                // gives the two classes a and b, and the text after the semicolon is ignored.
                for (auto m = lookup.globalMatch(lines[i]); m.hasNext();) {
                    const auto match = m.next();
                    names.append({match.captured(1), match.captured(2), where});
                }
                // Up to the end of the line or the next binding on it.
                if (const auto match = classes.match(lines[i]); match.hasMatch())
                    for (auto m = literal.globalMatch(match.captured(1).section(u';', 0, 0)); m.hasNext();)
                        names.append({QStringLiteral("class"), m.next().captured(1), where});
                for (auto m = theme.globalMatch(lines[i]); m.hasNext();)
                    names.append({QStringLiteral("theme"), m.next().captured(1), where});
            }
        }
    }
    return names;
}

// A key can exist and still hold the wrong sort of value, such as a brush where a colour is asked
// for. Any kind other than the first three is treated as an image, for which the stored type alone
// decides.
bool IsOfKind(const QString &kind, const QVariant &value)
{
    if (kind == u"color")
        return Corvanel::Ui::ResourceHost::ColorOf(value).has_value();
    if (kind == u"brush")
        return qobject_cast<Corvanel::Ui::Brush *>(value.value<QObject *>()) != nullptr;
    if (kind == u"fontFamily")
        return value.value<Corvanel::Ui::FontFamilyPtr>() != nullptr;
    return value.metaType() == QMetaType::fromType<Corvanel::Ui::BitmapPtr>();
}

class ThemeNames : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Corvanel::Ui::Testing::EnsureGuiApplication();
        // The engine is needed only to run PrepareEngine. It ends with SetUp, while the resources
        // stay in the shared theme context.
        QQmlEngine engine;
        Corvanel::Weather::Qml::PrepareEngine(engine); // the program's resources
    }
    void TearDown() override { ThemeContext::Current().Host().SetRequestedThemeVariant(ThemeVariant::Dark); }

    // Where the key finds nothing of its kind in one of the variants.
    static QString Missing(const QString &kind, const QString &key)
    {
        // The variant must be requested before each lookup, because the same key may resolve in
        // one and not in the other. The result is empty when nothing is missing, and reads
        // "Light/Dark" when both lack the key. An empty kind accepts a value of any type.
        ThemeContext &context = ThemeContext::Current();
        QStringList variants;
        for (ThemeVariant variant : {ThemeVariant::Light, ThemeVariant::Dark}) {
            context.Host().SetRequestedThemeVariant(variant);
            const auto found = context.Host().FindResource(key);
            if (!found || (!kind.isEmpty() && !IsOfKind(kind, *found)))
                variants << Corvanel::Ui::ToString(variant);
        }
        return variants.join(u'/');
    }
};

} // namespace

TEST_F(ThemeNames, EveryKeyClassAndControlThemeOurQmlNamesExists)
{
    const QString root = QStringLiteral(TAVELO_SOURCE_DIR);
    const QList<Named> names = NamesInQml({root + "/ui", root + "/app", root + "/tests"});
    ThemeContext &context = ThemeContext::Current();
    // Without these counts a pattern that stopped matching would go unnoticed: no names means no
    // faults, and the test would pass.
    QMap<QString, int> counts;
    QStringList faults;
    for (const Named &n : names) {
        ++counts[n.Kind];
        if (n.Kind == u"class") {
            if (!context.Styles().NamesClass({}, n.Name))
                faults << n.Where + ": no style names the class '" + n.Name + "'";
        } else if (n.Kind == u"theme") {
            if (!context.Themes().Find(n.Name))
                faults << n.Where + ": no control theme '" + n.Name + "'";
        } else if (const QString missing = Missing(n.Kind, n.Name); !missing.isEmpty()) {
            faults << n.Where + ": no " + n.Kind + " '" + n.Name + "' in " + missing;
        }
    }
    // Faults are gathered and reported together, each with its file and line, so one run shows
    // them all.
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
    // The scan itself still finds what the layouts name.
    EXPECT_GT(counts.value("color"), 40);
    EXPECT_GT(counts.value("brush"), 3);
    EXPECT_GT(counts.value("image"), 0);
    EXPECT_GT(counts.value("class"), 100);
    EXPECT_GT(counts.value("theme"), 8);
}

// The same for the resources the style sheet and the control themes refer to.
TEST_F(ThemeNames, EveryResourceTheStylesReferToExists)
{
    ThemeContext &context = ThemeContext::Current();
    QStringList keys;
    // Setters with a literal value have no key to look up, so only dynamic references are
    // collected.
    const auto collect = [&keys](const QList<Corvanel::Ui::StyleSetter> &setters) {
        for (const auto &setter : setters)
            if (setter.Value.metaType() == QMetaType::fromType<Corvanel::Ui::DynamicResourceRef>())
                keys << setter.Value.value<Corvanel::Ui::DynamicResourceRef>().Key;
    };
    for (const auto &style : Corvanel::Ui::BuildApplicationStyles(context.Host()))
        collect(style.Setters);
    for (const auto &theme : Corvanel::Ui::BuildControlThemes(context.Host())) {
        // A control theme has setters of its own and more for each state; a key used in only one
        // state would be missed without the inner loop.
        collect(theme.Setters);
        for (const auto &state : theme.States)
            collect(state.Setters);
    }
    // Duplicates go first, so that the minimum below counts distinct keys and each key is checked
    // once.
    keys.removeDuplicates();
    ASSERT_GT(keys.size(), 30);
    for (const QString &key : keys)
        EXPECT_EQ(Missing({}, key), QString()) << key.toStdString();
}
