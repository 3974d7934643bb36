// SPDX-License-Identifier: MIT
#include "foundation/Helpers/ValidationHelper.h"
#include "foundation/Models/ValidationModelBase.h"

#include <QPointF>

#include <gtest/gtest.h>

using namespace Corvanel::Extensions::MVVM::V2;

namespace ValidationTestTypes {

// A form with two rules on City and one on Age. The using-declaration makes Validate callable from
// the tests. Declaring a rule does not yet check anything: a property takes part only after
// AddValidation.
class FormModel : public ValidationModelBase
{
    Q_OBJECT
public:
    FormModel()
    {
        // Required comes before the length rule, so a missing city is reported as missing. The Age
        // rule gets no message of its own and falls back to a generated one that names the field
        // and its limits.
        DeclareRule("City", ValidationRules::Required("City is required."));
        DeclareRule("City", ValidationRules::StringLength(5, 0, "City is too long."));
        DeclareRule("Age", ValidationRules::Range(0, 120));
    }

    TAVELO_PROPERTY(QString, City)
    TAVELO_PROPERTY(int, Age, 0)

    using ValidationModelBase::Validate;

    // Dereferences the entry without a check, so the index must lie within the current list.
    const ValidationExceptionItem& Failure(int index) const { return *ValidationExceptionItems()->At(index); }
};

} // namespace ValidationTestTypes

using ValidationTestTypes::FormModel;

TEST(ValidationModel, FirstFailureStaysUntilTheValueBecomesValid)
{
    FormModel form;
    form.AddValidation("City", "Town");
    form.AddValidation("City", "Other name"); // kept: the first registration
    int flagChanges = 0;
    form.Subscribe(FormModel::HasValidationErrorsProperty, [&](const QVariant&) { ++flagChanges; });

    // The last argument false makes a failure go into the list without an exception.
    form.Validate("City", QVariant(QStringLiteral("")), false);
    // This text has 13 characters and breaks the length rule, not the required rule. The entry
    // already listed for City is neither replaced nor joined by a second one, so the old message
    // remains.
    form.Validate("City", QVariant(QStringLiteral("Much too long")), false);
    ASSERT_EQ(form.ValidationExceptionItems()->Count(), 1);
    EXPECT_EQ(form.Failure(0).Name(), "Town");
    EXPECT_EQ(form.Failure(0).PropertyName(), "City");
    EXPECT_EQ(form.Failure(0).Result().ErrorMessage, "City is required.");
    EXPECT_TRUE(form.HasValidationErrors());

    // Four characters satisfy both rules, which removes the entry.
    form.Validate("City", QVariant(QStringLiteral("Bonn")), false);
    EXPECT_EQ(form.ValidationExceptionItems()->Count(), 0);
    EXPECT_FALSE(form.HasValidationErrors());
    // One change to true at the first failure and one back to false at "Bonn"; the second failure
    // leaves the flag as it was.
    EXPECT_EQ(flagChanges, 2); // announced only when it changes
}

TEST(ValidationModel, ThrowingValidationUpdatesTheListFirst)
{
    FormModel form;
    form.AddValidation("Age");
    try {
        // Without the third argument a failure is thrown. 130 lies above the limit of 120.
        form.Validate("Age", QVariant(130));
        FAIL() << "expected a validation error";
    } catch (const ValidationError& e) {
        EXPECT_EQ(e.Result().ErrorMessage, "The field Age must be between 0 and 120.");
    }
    // The entry and the flag are set before the throw, so a caller that catches the error finds
    // the model up to date.
    EXPECT_TRUE(form.HasValidationErrors());
    // Registered without a display name, the entry uses the property name.
    EXPECT_EQ(form.Failure(0).Name(), "Age");

    form.Validate("Unregistered", QVariant(1)); // not registered: nothing happens
    // A point cannot be compared with the limits. That is a misuse and is reported as
    // invalid_argument, not as a failed validation.
    EXPECT_THROW(form.Validate("Age", QVariant::fromValue(QPointF(1, 2))), std::invalid_argument);
}

TEST(ValidationModel, ValidateAllSeesAMissingTextAsEmptyAndNeverThrows)
{
    FormModel form;
    form.AddValidation("City");
    form.AddValidation("Age");
    // City is never set, so its null text fails the required rule, and 500 breaks the range.
    // ValidateAll records both, in order of registration, where a single Validate would have
    // thrown.
    form.SetAge(500);
    EXPECT_NO_THROW(form.ValidateAll());
    ASSERT_EQ(form.ValidationExceptionItems()->Count(), 2);
    EXPECT_EQ(form.Failure(0).Result().ErrorMessage, "City is required.");
    EXPECT_EQ(form.Failure(1).PropertyName(), "Age");
}

TEST(ValidationModel, RemoveAndClearDropRegistrationsAndFailures)
{
    FormModel form;
    form.AddValidation("City", "Town");
    form.AddValidation("Age");
    form.SetAge(-1);
    form.ValidateAll();
    ASSERT_EQ(form.ValidationExceptionItems()->Count(), 2);

    // Drops the registration together with its entry. The flag stays true because the failure of
    // Age is still listed.
    form.RemoveValidation("City");
    EXPECT_EQ(form.ValidationExceptionItems()->Count(), 1);
    EXPECT_TRUE(form.HasValidationErrors());

    int resets = 0;
    // The comparison adds 1 for a Reset and 0 for any other action, so the sum is the number of
    // resets.
    QObject::connect(form.ValidationExceptionItems().get(), &ObservableCollectionBase::CollectionChanged,
                     [&](const CollectionChangedEventArgs& e) { resets += e.Action == CollectionChangedAction::Reset; });
    // Emptying the list of its remaining entry is announced as a single reset.
    form.ClearValidation();
    EXPECT_EQ(resets, 1);
    EXPECT_FALSE(form.HasValidationErrors());
    // Age is still -1, so an empty list afterwards shows that the registrations are gone and not
    // just the entries.
    form.ValidateAll(); // nothing registered any more
    EXPECT_EQ(form.ValidationExceptionItems()->Count(), 0);
}

TEST(ValidationModel, UnknownPropertyCannotBeRegistered)
{
    FormModel form;
    try {
        // The name is checked at registration, so a misspelt property fails here and not at the
        // first validation.
        form.AddValidation("Zip");
        FAIL() << "expected an error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Property \"Zip\" could not be found for type \"ValidationTestTypes::FormModel\"!");
    }
}

TEST(ValidationHelperTest, NumericKeyCodes)
{
    struct Case { int Key; bool Decimals; bool Expected; };
    // 48 and 57 as well as 96 and 105 are accepted without decimals, and 58, just past the first
    // pair, is not. 190, 110 and 46 are expected with decimals allowed, and 190 is refused
    // without. 65 is refused either way.
    const Case cases[] = {{48, false, true},  {57, false, true},  {96, false, true}, {105, false, true},
                          {58, false, false}, {190, false, false}, {190, true, true}, {110, true, true},
                          {46, true, true},   {65, false, false}, {65, true, false}};
    for (const auto& c : cases)
        EXPECT_EQ(ValidationHelper::IsKeyNumericOnly(c.Key, c.Decimals), c.Expected) << c.Key << c.Decimals;
}

TEST(ValidationHelperTest, NumericTexts)
{
    struct Case { const char* Text; bool Decimals; bool Expected; };
    // The check looks at which characters occur and not at whether they form a number, so "1.2.3"
    // passes with decimals. An empty text fails in both modes. One line break at the very end is
    // tolerated, whereas a break between digits or a leading blank is not.
    const Case cases[] = {{"123", false, true},  {"12a", false, false}, {"12.5", false, false},
                          {"12.5", true, true},  {"1.2.3", true, true}, {"", false, false},
                          {"", true, false},     {"42\n", false, true}, {"4\n2", false, false},
                          {" 1", false, false}};
    for (const auto& c : cases)
        EXPECT_EQ(ValidationHelper::IsTextNumericOnly(QString::fromUtf8(c.Text), c.Decimals), c.Expected)
            << c.Text << c.Decimals;
    EXPECT_FALSE(ValidationHelper::IsTextNumericOnly(QString()));
}

#include "ValidationTests.moc"
