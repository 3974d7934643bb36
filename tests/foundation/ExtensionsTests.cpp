// SPDX-License-Identifier: MIT
#include "TestModels.h"

#include "foundation/Extensions/DateExtensions.h"
#include "foundation/Extensions/EnumExtensions.h"
#include "foundation/Extensions/EventHandlerExtensions.h"
#include "foundation/Extensions/GuidExtensions.h"
#include "foundation/Extensions/ModelExtensions.h"
#include "foundation/Extensions/StringExtensions.h"
#include "foundation/Extensions/TypeExtensions.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace FoundationTests;
using namespace Corvanel::Extensions::V2;
using Corvanel::Extensions::MVVM::V2::INotify;
using Corvanel::Extensions::MVVM::V2::ISubscribe;
using Corvanel::Extensions::MVVM::V2::ModelBase;

namespace ExtensionTestTypes {
Q_NAMESPACE
enum class Temperature : int { Celsius, Fahrenheit, Kelvin };
// Registration makes member names available at run time. Kelvin is left out of the descriptions
// below, so it tests the fallback to the name.
Q_ENUM_NS(Temperature)
TAVELO_ENUM_DESCRIPTIONS(Temperature, {Temperature::Celsius, "°C"}, {Temperature::Fahrenheit, "°F"})

enum class Plain { First, Second };
// Plain is not registered and First has no description, which leaves the number as the last
// resort.
TAVELO_ENUM_DESCRIPTIONS(Plain, {Plain::Second, "second"})
} // namespace ExtensionTestTypes

using ExtensionTestTypes::Plain;
using ExtensionTestTypes::Temperature;

TEST(StringExtensionsTest, LineBreaksAndExcessSpaces)
{
    EXPECT_EQ(StringExtensions::RemoveLineBreaks("a\r\nb"), "ab");
    EXPECT_EQ(StringExtensions::RemoveLineBreaks(QString()), "");
    // A null QString compares equal to "", so the line above cannot tell them apart; this one
    // shows that null input comes back as an empty, non-null text.
    EXPECT_FALSE(StringExtensions::RemoveLineBreaks(QString()).isNull());

    // Leading spaces go, runs shrink to one, and every word, the last included, is followed by a
    // space. Input without words therefore gives an empty text. A tab is no separator: "a\tb"
    // counts as one word.
    EXPECT_EQ(StringExtensions::RemoveExcessSpaces("  hello   world "), "hello world ");
    EXPECT_EQ(StringExtensions::RemoveExcessSpaces("   "), "");
    EXPECT_EQ(StringExtensions::RemoveExcessSpaces("a\tb  c"), "a\tb c ");
    // Null is refused here, although RemoveLineBreaks accepts it.
    EXPECT_THROW(StringExtensions::RemoveExcessSpaces(QString()), std::invalid_argument);

    // The drive C: becomes the administrative share C$ below the machine name M.
    EXPECT_EQ(StringExtensions::ConvertDirectoryToRemotePath("M", "C:\\Data\\x"), "\\\\M\\C$\\Data\\x");
}

TEST(StringExtensionsTest, SentenceAndTitleCase)
{
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    struct Case { const char* In; const char* Sentence; const char* Title; };
    const Case cases[] = {
        {"HELLO. WORLD", "Hello. World", "HELLO. WORLD"},
        {"1st. item", "1st. Item", "1St. Item"},
        {"the quick brown fox", "The quick brown fox", "The Quick Brown Fox"},
        {"hELLO wORLD NASA", "Hello world nasa", "Hello World NASA"},
        {"end.no space", "End.no space", "End.No Space"},
        {"don't stop", "Don't stop", "Don't Stop"},
        {"one.\u00A0two", "One.\u00A0Two", "One.\u00A0Two"},
        {"one\x01two\u200Bthree", "One\x01two\u200Bthree", "One\x01Two\u200BThree"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StringExtensions::ToSentenceCase(QString::fromUtf8(c.In), english), QString::fromUtf8(c.Sentence)) << c.In;
        EXPECT_EQ(StringExtensions::ToTitleCase(QString::fromUtf8(c.In)), QString::fromUtf8(c.Title)) << c.In;
    }
    // Null stays null and empty stays empty; unlike RemoveExcessSpaces, nothing is thrown.
    EXPECT_TRUE(StringExtensions::ToSentenceCase(QString()).isNull());
    EXPECT_EQ(StringExtensions::ToSentenceCase(""), "");
    // Casing follows the given culture: in Turkish a leading i upper-cases to the dotted İ.
    EXPECT_EQ(StringExtensions::ToSentenceCase("ISTANBUL. izmir", QLocale(QLocale::Turkish)),
              QString::fromUtf8("ıstanbul. İzmir"));
}

TEST(EnumExtensionsTest, DescriptionNameOrNumber)
{
    EXPECT_EQ(EnumExtensions::ToDescription(Temperature::Celsius), QString::fromUtf8("°C"));
    EXPECT_EQ(EnumExtensions::ToDescription(Temperature::Kelvin), "Kelvin");
    // 7 matches no member, so neither a description nor a name exists and the number is returned
    // as text.
    EXPECT_EQ(EnumExtensions::ToDescription(static_cast<Temperature>(7)), "7");
    // Without Q_ENUM there are no member names, only numbers.
    EXPECT_EQ(EnumExtensions::ToDescription(Plain::Second), "second");
    EXPECT_EQ(EnumExtensions::ToDescription(Plain::First), "0");
}

TEST(DateAndGuidExtensionsTest, EmptinessTests)
{
    EXPECT_TRUE(DateExtensions::IsNullOrEmpty(std::nullopt));
    EXPECT_TRUE(DateExtensions::IsNullOrEmpty(QDateTime()));
    // Midnight on the first day of year 1 counts as empty, whether it is given in UTC or in local
    // time. One millisecond later is already a real value.
    EXPECT_TRUE(DateExtensions::IsNullOrEmpty(QDateTime(QDate(1, 1, 1), QTime(0, 0), Qt::UTC)));
    EXPECT_TRUE(DateExtensions::IsNullOrEmpty(QDateTime(QDate(1, 1, 1), QTime(0, 0), Qt::LocalTime)));
    EXPECT_FALSE(DateExtensions::IsNullOrEmpty(QDateTime(QDate(1, 1, 1), QTime(0, 0, 0, 1))));

    EXPECT_TRUE(GuidExtensions::IsNullOrEmpty(std::nullopt));
    EXPECT_TRUE(GuidExtensions::IsNullOrEmpty(QUuid()));
    const QUuid id = QUuid::createUuid();
    EXPECT_FALSE(GuidExtensions::IsNullOrEmpty(id));
    // A missing id becomes the null QUuid, which IsNullOrEmpty still reports as empty.
    EXPECT_EQ(GuidExtensions::AssignValueIfNull(std::nullopt), QUuid());
    EXPECT_EQ(GuidExtensions::AssignValueIfNull(id), id);
}

TEST(EventHandlerExtensionsTest, RemoveAllDetachesEveryHandler)
{
    SampleModel model;
    int calls = 0;
    QObject::connect(&model, &ModelBase::PropertyChanged, [&] { ++calls; });
    QObject::connect(&model, &ModelBase::PropertyChanged, [&] { ++calls; });
    QObject::connect(&model, &SampleModel::NameChanged, [&] { ++calls; });
    // Without a signal argument this detaches the two PropertyChanged handlers and leaves the one
    // on NameChanged. SetName("x") therefore brings calls to 1, not 3.
    EventHandlerExtensions::RemoveAll(&model);
    model.SetName("x");
    EXPECT_EQ(calls, 1);
    // Naming the signal detaches the last handler, so calls stays at 1 after the next change.
    EventHandlerExtensions::RemoveAll(&model, &SampleModel::NameChanged);
    model.SetName("y");
    EXPECT_EQ(calls, 1);
    // A null model is accepted and ignored; the cast lets the overload be chosen.
    EventHandlerExtensions::RemoveAll(static_cast<const ModelBase*>(nullptr));
}

namespace {
// Adds nothing to TextList; it exists to be a different type from the collection it derives from.
class DerivedList : public TextList {};
} // namespace

TEST(TypeExtensionsTest, PropertyLookupAndTypeQuestions)
{
    const QMetaObject& type = SampleModel::staticMetaObject;
    EXPECT_TRUE(TypeExtensions::GetPropertyExtended(type, "IsActive").has_value()); // from the base class
    EXPECT_TRUE(TypeExtensions::GetPropertyExtended(type, "Summary").has_value());
    EXPECT_FALSE(TypeExtensions::GetPropertyExtended(type, "Hidden").has_value()); // a plain member
    EXPECT_FALSE(TypeExtensions::GetPropertyExtended(type, "name").has_value());   // case-sensitive
    // objectName belongs to QObject itself and is left out, while IsActive from the model's own
    // base class is found.
    EXPECT_FALSE(TypeExtensions::GetPropertyExtended(type, "objectName").has_value());
    EXPECT_THROW(TypeExtensions::GetPropertyExtended(type, QString()), std::invalid_argument);

    static_assert(TypeExtensions::InheritsFrom<SampleModel, ISubscribe>());
    static_assert(TypeExtensions::InheritsFrom<SampleModel, INotify>());
    // A type does not inherit from itself. ModelBase gives false as well, although SampleModel
    // derives from it: the positive answers here are for interfaces.
    static_assert(!TypeExtensions::InheritsFrom<ISubscribe, ISubscribe>());
    static_assert(!TypeExtensions::InheritsFrom<SampleModel, ModelBase>());
    SampleModel model;
    EXPECT_TRUE(TypeExtensions::InheritsFrom<ISubscribe>(&model));
    // The pointer form looks at the object at run time, and null simply answers false.
    EXPECT_FALSE(TypeExtensions::InheritsFrom<ISubscribe>(static_cast<QObject*>(nullptr)));

    static_assert(TypeExtensions::IsObservableCollection<TextList>());
    // The match is exact: a class derived from an observable collection is not counted as one,
    // neither at compile time nor through a pointer.
    static_assert(!TypeExtensions::IsObservableCollection<DerivedList>());
    TextList texts;
    DerivedList derived;
    EXPECT_TRUE(TypeExtensions::IsObservableCollection(&texts));
    EXPECT_FALSE(TypeExtensions::IsObservableCollection(&derived));
    EXPECT_FALSE(TypeExtensions::IsObservableCollection(static_cast<QObject*>(nullptr)));
}

TEST(ModelExtensionsTest, PropertyNamesFromSelectors)
{
    EXPECT_EQ(ModelExtensions::GetPropertyName(SampleModel::TemperatureProperty), "Temperature");
    // Count is named twice but listed once, and the order of first mention is kept: Count, Name.
    EXPECT_EQ(ModelExtensions::GetPropertyNames(SampleModel::CountProperty, SampleModel::NameProperty,
                                                SampleModel::CountProperty),
              QStringList({"Count", "Name"}));
}

TEST(ModelExtensionsTest, MapPropertiesCopiesListsAndSharesOtherObjects)
{
    SampleModel source;
    source.SetName("src");
    source.SetIsActive(true);
    auto shared = std::make_shared<ChildModel>();
    source.SetChild(shared);
    auto children = std::make_shared<ChildList>();
    // Builds two children, c1 with rank 1 and c2 with rank 2, so that a mix-up in order or values
    // would show after mapping.
    for (int rank : {1, 2}) {
        auto child = std::make_shared<ChildModel>();
        child->SetTitle(QStringLiteral("c%1").arg(rank));
        child->SetRank(rank);
        children->Add(child);
    }
    source.SetChildren(children);

    SampleModel destination;
    // A source property without a value does not overwrite the destination, so 5.0 must survive
    // the mapping.
    destination.SetTemperature(5.0); // the source has none: kept
    ModelExtensions::MapProperties(&source, &destination);

    EXPECT_EQ(destination.Name(), "src");
    EXPECT_TRUE(destination.IsActive());
    EXPECT_EQ(destination.Temperature(), 5.0);
    EXPECT_NE(destination.Identifier(), source.Identifier()); // read-only: untouched
    // A single child object is shared: both models now hold the same pointer, so a change to it
    // shows in both.
    EXPECT_EQ(destination.Child(), shared);
    // ASSERT is used because the lines below dereference the list and index into it.
    ASSERT_TRUE(destination.Children());
    ASSERT_NE(destination.Children(), children);
    ASSERT_EQ(destination.Children()->Count(), 2);
    // The list is new and so are its elements; sharing them would let later edits in the source
    // leak into the destination.
    EXPECT_NE(destination.Children()->At(0), children->At(0));
    EXPECT_EQ(destination.Children()->At(1)->Title(), "c2");
    EXPECT_EQ(destination.Children()->At(1)->Rank(), 2);

    // Changing the source's first child after mapping leaves the copy at "c1", which proves that
    // the elements are independent.
    children->At(0)->SetTitle("changed");
    EXPECT_EQ(destination.Children()->At(0)->Title(), "c1");

    // A null source leaves the destination as it is and raises no error.
    ModelExtensions::MapProperties(nullptr, &destination); // nothing happens

    SampleModel unnamed; // a null text is missing: the destination keeps its own
    ModelExtensions::MapProperties(&unnamed, &destination);
    EXPECT_EQ(destination.Name(), "src");
}

#include "ExtensionsTests.moc"
