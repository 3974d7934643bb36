// SPDX-License-Identifier: MIT
#include "app/Markup/BindablePropertyRegistry.h"
#include "app/Markup/PropertyAccessError.h"

#include "app/Stores/DialogStore.h"
#include "app/ViewModels/ModalContentDialogViewModel.h"
#include "app/Stores/StatusStore.h"
#include "app/Widgets/HourlyForecast/HourlyForecastWidgetViewModel.h"
#include "app/Widgets/Humidity/HumidityWidgetViewModel.h"
#include "app/Widgets/Pressure/PressureWidgetViewModel.h"
#include "app/Widgets/Wind/WindWidgetViewModel.h"
#include "foundation/Commands/RelayCommand.h"
#include "foundation/Helpers/ManualDispatcher.h"
#include "weather/Models/Implementation/AirQuality/AirQualityPoint.h"

#include <gtest/gtest.h>

#include <QPointF>
#include <QSignalSpy>

#include <atomic>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

namespace {

using namespace Corvanel::Weather;
using Markup::BindableProperty;
using Markup::BindablePropertyRegistry;
using Markup::PropertyAccessError;
using Kind = Markup::PropertyAccessErrorKind;
using Models::Implementation::AirQuality::AirQualityPoint;

// Turns a class and property name into its entry: SlotOf finds the row number and Describe returns
// the entry for that row. A negative slot has to be caught before the cast, because -1 as a size_t
// becomes a huge index and the failure would no longer name the missing property.
const BindableProperty &Entry(const QMetaObject &type, const char *name)
{
    const std::ptrdiff_t slot = BindablePropertyRegistry::SlotOf(type, name);
    if (slot < 0)
        throw std::logic_error(std::string("no entry ") + name);
    return BindablePropertyRegistry::Describe(static_cast<std::size_t>(slot));
}

// Runs the access and folds its outcome into one value that a table row can be compared with: an
// empty optional when it returns normally, the kind when it throws a PropertyAccessError.
// Exceptions of another type pass through and fail the test.
std::optional<Kind> ErrorOf(const std::function<void()> &access)
{
    try {
        access();
    } catch (const PropertyAccessError &error) {
        return error.Kind();
    }
    return std::nullopt;
}

// GoogleTest builds a new fixture for each test, so writes made in one test don't reach the next.
// The targets are held by shared_ptr because storing an object property depends on shared
// ownership, as the row with the unshared object shows.
class BindablePropertyTest : public ::testing::Test
{
protected:
    std::shared_ptr<Widgets::PressureWidgetViewModel> pressure = std::make_shared<Widgets::PressureWidgetViewModel>();
    std::shared_ptr<Widgets::WindWidgetViewModel> wind = std::make_shared<Widgets::WindWidgetViewModel>();
    std::shared_ptr<Widgets::HumidityWidgetViewModel> humidity = std::make_shared<Widgets::HumidityWidgetViewModel>();
    std::shared_ptr<Widgets::HourlyForecastWidgetViewModel> hourly =
        std::make_shared<Widgets::HourlyForecastWidgetViewModel>();
    std::shared_ptr<Stores::StatusStore> status = std::make_shared<Stores::StatusStore>(
        std::make_shared<Corvanel::Extensions::MVVM::V2::ManualDispatcher>());
    // Null arguments are enough here, since the tests only read ModalDialog and expect a write to
    // it to be refused.
    std::shared_ptr<Stores::DialogStore> dialogs = std::make_shared<Stores::DialogStore>(nullptr, nullptr);
    std::shared_ptr<ViewModels::ModalContentDialogViewModel> dialog =
        std::make_shared<ViewModels::ModalContentDialogViewModel>();
};

TEST_F(BindablePropertyTest, AnEntryIsMadeOnceUnderItsDeclaredName)
{
    const auto &meta = Widgets::PressureWidgetViewModel::staticMetaObject;
    const BindableProperty &first = Entry(meta, "CurrentValue");
    // Comparing addresses rather than contents shows that the second lookup returns the same entry
    // and not an equal copy.
    EXPECT_EQ(&first, &Entry(meta, "CurrentValue"));
    EXPECT_EQ(first.Name(), QStringLiteral("CurrentValue"));
    // The declared type is the optional itself, although values pass through Get and Set as a
    // plain double or a null variant.
    EXPECT_EQ(first.PropertyType(), QMetaType::fromType<std::optional<double>>());
    EXPECT_TRUE(first.CanSet());
    // Names are matched with their case, so a lower-case first letter finds no row and gives -1.
    EXPECT_EQ(BindablePropertyRegistry::SlotOf(meta, "currentValue"), -1);
    // The row count is the first index past the end, so this checks the exact boundary.
    EXPECT_THROW(BindablePropertyRegistry::Describe(BindablePropertyRegistry::Rows().size()), std::out_of_range);
}

TEST_F(BindablePropertyTest, WritesConvertStrictlyAndReadBack)
{
    auto command = std::make_shared<Corvanel::Extensions::MVVM::V2::RelayCommand>([] {});
    // Passed as a plain QObject pointer, so the write has to recognise the command's class from
    // the object and not from the variant's static type.
    QObject *commandObject = command.get();
    // Lives on the stack with no shared_ptr owning it, which is what makes the write to Content
    // fail.
    QObject unshared;
    struct Case
    {
        const char *Description;
        QObject *Target;
        const char *Name;
        QVariant Value;
        // Empty means that the write must succeed; otherwise it is the kind that must be thrown,
        // and ReadBack is ignored.
        std::optional<Kind> Error;
        QVariant ReadBack; // after a successful write
    };
    // Rows run in order on the same objects, so state carries over. CurrentValue becomes 3.5, then
    // null, and the refused integer 3 must leave it null. The literal types matter too: 5 is an
    // int and is refused for MaxValue, while 5.0 is a double and is stored.
    const Case cases[] = {
        {"optional: a plain double is present", pressure.get(), "CurrentValue", 3.5, {}, 3.5},
        {"optional: null empties it", pressure.get(), "CurrentValue", QVariant(), {}, QVariant()},
        {"optional: an integer is refused", pressure.get(), "CurrentValue", 3, Kind::InvalidCast, {}},
        {"text: a text is stored", pressure.get(), "CurrentValueText", QStringLiteral("1013"), {}, QStringLiteral("1013")},
        {"text: null stores the empty text", pressure.get(), "CurrentValueText", QVariant(), {}, QString()},
        {"text: a number is refused", pressure.get(), "CurrentValueText", 5, Kind::InvalidCast, {}},
        {"boolean: null fails", wind.get(), "InvalidDataBlockIsVisible", QVariant(), Kind::NullReference, {}},
        {"boolean: an integer is refused", wind.get(), "InvalidDataBlockIsVisible", 1, Kind::InvalidCast, {}},
        {"boolean: a boolean is stored", wind.get(), "InvalidDataBlockIsVisible", true, {}, true},
        {"double: no numeric conversion", humidity.get(), "MaxValue", 5, Kind::InvalidCast, {}},
        {"double: a double is stored", humidity.get(), "MaxValue", 5.0, {}, 5.0},
        {"vector: null fails", hourly.get(), "ScrollOffsetValue", QVariant(), Kind::NullReference, {}},
        {"vector: a point is stored", hourly.get(), "ScrollOffsetValue", QPointF(12, 0), {}, QPointF(12, 0)},
        {"object: a command is stored", status.get(), "RefreshCommand", QVariant::fromValue(commandObject), {},
         QVariant::fromValue(command.get())},
        {"object: another class is refused", status.get(), "RefreshCommand", QVariant::fromValue<QObject *>(wind.get()),
         Kind::InvalidCast, {}},
        {"object: null stores null", status.get(), "RefreshCommand", QVariant(), {},
         QVariant::fromValue<Corvanel::Extensions::MVVM::V2::CommandBase *>(nullptr)},
        {"object: one not held shared is refused, not dropped", dialog.get(), "Content",
         QVariant::fromValue(&unshared), Kind::InvalidCast, {}},
        {"read-only: refused", dialogs.get(), "ModalDialog", QVariant(), Kind::NotSupported, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Description);
        const BindableProperty &entry = Entry(*c.Target->metaObject(), c.Name);
        // Read before the write, so that a refused row can prove the old value is still there.
        const QVariant before = entry.Get(c.Target);
        EXPECT_EQ(ErrorOf([&] { entry.Set(c.Target, c.Value); }), c.Error);
        EXPECT_EQ(entry.Get(c.Target), c.Error ? before : c.ReadBack);
    }
}

TEST_F(BindablePropertyTest, ErrorsNameTheirCause)
{
    const BindableProperty &readOnly = Entry(Stores::DialogStore::staticMetaObject, "ModalDialog");
    try {
        readOnly.Set(dialogs.get(), QVariant());
        // FAIL records the failure and returns from the test, so the checks below run only once
        // the write has thrown.
        FAIL() << "the write was not refused";
    } catch (const PropertyAccessError &error) {
        EXPECT_STREQ(error.what(), "Property ModalDialog doesn't have a setter");
    }
    const BindableProperty &text = Entry(Widgets::PressureWidgetViewModel::staticMetaObject, "CurrentValueText");
    // The cast makes this a null object pointer, since Get also accepts a variant holding a
    // record.
    EXPECT_EQ(ErrorOf([&] { text.Get(static_cast<QObject *>(nullptr)); }), Kind::NullReference);
    // The target's class is checked on reading as well as on writing: a wind view model is no
    // pressure view model.
    EXPECT_EQ(ErrorOf([&] { text.Get(wind.get()); }), Kind::InvalidCast);
    EXPECT_EQ(ErrorOf([&] { text.Set(wind.get(), QStringLiteral("x")); }), Kind::InvalidCast);
}

TEST_F(BindablePropertyTest, AWriteGoesThroughTheNotifyingSetter)
{
    const BindableProperty &text = Entry(Widgets::PressureWidgetViewModel::staticMetaObject, "CurrentValueText");
    // The spy must exist before the first write. The second write repeats the same text, so a
    // count of 1 shows both that the setter signals and that it stays quiet when nothing changes.
    QSignalSpy changed(pressure.get(), &Widgets::PressureWidgetViewModel::CurrentValueTextChanged);
    text.Set(pressure.get(), QStringLiteral("1013.25"));
    text.Set(pressure.get(), QStringLiteral("1013.25"));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(pressure->CurrentValueText(), QStringLiteral("1013.25"));
}

TEST_F(BindablePropertyTest, RecordsAreReadAndWrittenInTheirVariant)
{
    const BindableProperty &index = Entry(AirQualityPoint::staticMetaObject, "UsAqi");
    // The record lives by value inside the variant, so Set changes this variable in place and
    // later reads must use the same one.
    QVariant record = QVariant::fromValue(AirQualityPoint());
    EXPECT_EQ(index.Get(record), QVariant());
    index.Set(record, 42);
    EXPECT_EQ(index.Get(record), QVariant(42));
    EXPECT_FALSE(record.value<AirQualityPoint>().UsAqiValue().isEmpty()); // the band follows the index
    // The index takes an int: 42 was stored above, while the double 42.0 is refused even though it
    // is a whole number.
    EXPECT_EQ(ErrorOf([&] { index.Set(record, 42.0); }), Kind::InvalidCast);
    // An object pointer given to a record's entry is a wrong type, whereas an empty variant counts
    // as null.
    EXPECT_EQ(ErrorOf([&] { index.Get(pressure.get()); }), Kind::InvalidCast);
    EXPECT_EQ(ErrorOf([&] { index.Get(QVariant()); }), Kind::NullReference);
}

TEST(BindablePropertyRegistry, ThreadsAskingAtOnceShareOneEntry)
{
    // The entry must not exist yet, otherwise the threads would only read a finished one and the
    // race to create it would go untested.
    const std::size_t slot = BindablePropertyRegistry::Rows().size() - 1; // asked for nowhere else
    std::atomic<bool> go = false;
    // Sized before the threads start, so each one writes its own element without a lock and the
    // storage never moves.
    std::vector<const BindableProperty *> seen(8);
    std::vector<std::thread> threads;
    // The index is captured by value because the loop changes it while earlier threads are already
    // running.
    for (std::size_t i = 0; i < seen.size(); ++i)
        threads.emplace_back([&, i] {
            // Each thread spins here until the flag is set, so that the calls to Describe begin as
            // close together as possible.
            while (!go) {
            }
            seen[i] = &BindablePropertyRegistry::Describe(slot);
        });
    // Set only after the last thread has been created; setting it sooner would let early threads
    // finish alone.
    go = true;
    // Joining first makes the pointers written by the threads visible to the comparison below.
    for (std::thread &thread : threads)
        thread.join();
    for (const BindableProperty *entry : seen)
        EXPECT_EQ(entry, seen.front());
}

} // namespace
