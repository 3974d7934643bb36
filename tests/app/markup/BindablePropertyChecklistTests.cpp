// SPDX-License-Identifier: MIT
// Every property that a layout binds has its registry entry under its declared name, with its
// declared type, its writability and its change notification, as the declaring class's
// meta-object gives them.
#include "app/Markup/BindablePropertyRegistry.h"

#include <gtest/gtest.h>

#include <QString>

#include <set>
#include <string>

using Corvanel::Weather::Markup::BindableProperty;
using Corvanel::Weather::Markup::BindablePropertyRegistry;

namespace {

// The binding tables give a few entries a setter that the declaring classes do not have: the
// air-quality texts follow the index, the precipitation tiles are filled by their page, the
// store's commands are made once and the router's page changes only by navigating. The classes'
// own definitions hold, and nothing writes these through a binding, so they are checked as
// read-only (still notifying where the class notifies).
enum Write { ReadOnly, Plain, Notifying, NotifyingReadOnly };

// Checks the binding registry against a hand-kept table, in both directions. The first test takes
// each line of the table, lets EntryOf look up the registry row by class and property, and has
// Mismatch put every difference into one text, which must be empty. The second test walks the
// registry rows and demands a line in the table for each, so an added or removed property has to
// be changed in both places. Class names are compared without their namespaces throughout, and the
// order of the lines does not matter.
struct Expected
{
    // Split at the first dot, so the class part must not contain one. The class is the one the
    // registry row names as declaring the property: IsCurrent stands under BaseForecastPoint, not
    // under the hourly or daily points.
    const char *Entry; // declaring class (without namespace) and property
    // Compared letter by letter with the meta-type's name after WithoutNamespaces, so spacing and
    // the remaining qualifiers count: "Stores::StatusStore*" matches, "StatusStore*" does not.
    const char *Type;  // declared type, without the program's namespaces
    // Plain and Notifying demand a setter, ReadOnly and NotifyingReadOnly demand that there is
    // none. The two notifying values also demand a change notification. The other two say nothing
    // about it, so a Plain property that does notify is not reported.
    Write Writes;
};

// One line for each registry row. Property names repeat between classes, for example
// CurrentForecast in DashboardViewModel and in TemperatureWidgetViewModel, so only class and
// property together identify a line, and that pair may appear only once.
const Expected Entries[] = {
    {"AirQualityPoint.UsAqi", "std::optional<int>", Plain},
    {"AirQualityPoint.UsAqiValue", "QString", ReadOnly},
    {"AirQualityPoint.UsAqiDetails", "QString", ReadOnly},
    {"AirQualityPoint.Pm25", "std::optional<double>", Plain},
    {"AirQualityPoint.Pm10", "std::optional<double>", Plain},
    {"AirQualityPoint.SulphurDioxide", "std::optional<double>", Plain},
    {"AirQualityPoint.NitrogenDioxide", "std::optional<double>", Plain},
    {"AirQualityPoint.Ozone", "std::optional<double>", Plain},
    {"AirQualityPoint.CarbonMonoxide", "std::optional<double>", Plain},
    {"BaseForecastPoint.IsCurrent", "bool", Plain},
    {"HourlyForecastPoint.DateObject", "std::optional<QDateTime>", Plain},
    {"HourlyForecastPoint.PrecipitationProbability", "std::optional<double>", Plain},
    {"HourlyForecastPoint.Temperature", "std::optional<double>", Plain},
    {"DailyForecastPoint.DateObject", "std::optional<QDate>", Plain},
    {"DailyForecastPoint.PrecipitationProbability", "std::optional<double>", Plain},
    {"DailyForecastPoint.HighTemp", "std::optional<double>", Plain},
    {"AddressLocationModel.IsSelected", "bool", Notifying},
    {"PollenDailyEntry.OverallRisk", "QString", Plain},
    {"PollenItem.DisplayName", "QString", Plain},
    {"PollenItem.Species", "QString", Plain},
    {"PollenItem.RiskLevel", "QString", Plain},
    {"PrecipitationTile.IsVisible", "bool", NotifyingReadOnly},
    {"PrecipitationTile.Header", "QString", NotifyingReadOnly},
    {"PrecipitationTile.ImagePath", "QString", NotifyingReadOnly},
    {"PrecipitationTile.Value", "QString", NotifyingReadOnly},
    {"PreferencesStore.SelectedTemperatureUnit", "Models::Implementation::TemperatureUnits", Notifying},
    {"PreferencesStore.SelectedTimeFormatUnit", "Models::Implementation::TimeFormatUnits", Notifying},
    {"PreferencesStore.SelectedWindSpeedUnit", "Models::Implementation::WindSpeedUnits", Notifying},
    {"PreferencesStore.SelectedSoilMoistureUnit", "Models::Implementation::SoilMoistureUnits", Notifying},
    {"PreferencesStore.SelectedBarometerUnit", "Models::Implementation::BarometerUnits", Notifying},
    {"PreferencesStore.SelectedDistanceUnit", "Models::Implementation::DistanceUnits", Notifying},
    {"PreferencesStore.TemperatureUnits", "QVariantList", ReadOnly},
    {"PreferencesStore.TimeFormatUnits", "QVariantList", ReadOnly},
    {"PreferencesStore.WindSpeedUnits", "QVariantList", ReadOnly},
    {"PreferencesStore.SoilMoistureUnits", "QVariantList", ReadOnly},
    {"PreferencesStore.BarometerUnits", "QVariantList", ReadOnly},
    {"PreferencesStore.DistanceUnits", "QVariantList", ReadOnly},
    {"PreferencesStore.SetTemperatureUnitCommand", "CommandBase*", ReadOnly},
    {"PreferencesStore.SetTimeFormatUnitCommand", "CommandBase*", ReadOnly},
    {"PreferencesStore.SetWindSpeedUnitCommand", "CommandBase*", ReadOnly},
    {"PreferencesStore.SetSoilMoistureUnitCommand", "CommandBase*", ReadOnly},
    {"PreferencesStore.SetBarometerUnitCommand", "CommandBase*", ReadOnly},
    {"PreferencesStore.SetDistanceUnitCommand", "CommandBase*", ReadOnly},
    {"PreferencesStore.RefreshIntervals", "QList<int>", ReadOnly},
    {"PreferencesStore.SelectedRefreshInterval", "std::optional<int>", Notifying},
    {"PreferencesStore.WindowStyleModes", "QVariantList", ReadOnly},
    {"PreferencesStore.SelectedWindowStyle", "Models::WindowStyleMode", Notifying},
    {"PreferencesStore.SetWindowStyleCommand", "CommandBase*", ReadOnly},
    {"PreferencesStore.IsTransparencyEnabled", "bool", Notifying},
    {"PreferencesStore.IsDesktopMode", "bool", Notifying},
    {"PreferencesStore.ShowTextToolTips", "bool", ReadOnly},
    {"PreferencesStore.IsEditingAtmosporeKey", "bool", Notifying},
    {"PreferencesStore.AtmosporeKeyDisplay", "QString", Plain},
    {"PreferencesStore.AtmosporeKeyButtonLabel", "QString", ReadOnly},
    {"PreferencesStore.ToggleEditAtmosporeKeyCommand", "CommandBase*", ReadOnly},
    {"PreferencesStore.IsAtmosporeKeyValid", "bool", Notifying},
    {"PreferencesStore.CurrentLocation", "Models::Implementation::Geocoding::AddressLocationModel*", Notifying},
    {"PreferencesStore.Locations", "ObservableCollectionBase*", Notifying},
    {"StatusStore.IsLoading", "bool", Notifying},
    {"StatusStore.LastUpdated", "QDateTime", Notifying},
    {"StatusStore.CanRefresh", "bool", Notifying},
    {"StatusStore.RefreshCommand", "CommandBase*", Notifying},
    {"DialogStore.ModalDialog", "ViewModels::ModalDialogViewModel*", ReadOnly},
    {"DialogStore.ModalContentDialog", "ViewModels::ModalContentDialogViewModel*", ReadOnly},
    {"Router.Current", "ViewModels::ActivatableViewModelBase*", NotifyingReadOnly},
    {"RootViewModel.PreferencesStore", "Stores::PreferencesStore*", ReadOnly},
    {"RootViewModel.Router", "QObject*", ReadOnly},
    {"RootViewModel.DialogStore", "Stores::DialogStore*", Notifying},
    {"RootViewModel.StatusStore", "Stores::StatusStore*", Notifying},
    {"TabViewModel.Tabs", "ObservableCollectionBase*", Notifying},
    {"TabViewModel.SelectedItem", "ViewModels::TabItemViewModel*", Notifying},
    {"TabItemViewModel.Content", "ViewModels::ViewModelBase*", ReadOnly},
    {"TabItemViewModel.IsEnabled", "bool", ReadOnly},
    {"TabItemViewModel.IsVisible", "bool", Notifying},
    {"TabItemViewModel.IconPath", "QString", ReadOnly},
    {"TabItemViewModel.FillEntireSvg", "bool", Plain},
    {"TabItemViewModel.ShowTextToolTips", "bool", Notifying},
    {"TabItemViewModel.Text", "QString", ReadOnly},
    {"ModalDialogViewModel.IsOpen", "bool", Notifying},
    {"ModalDialogViewModel.HasTitle", "bool", Notifying},
    {"ModalDialogViewModel.Title", "QString", Notifying},
    {"ModalDialogViewModel.Message", "QString", Notifying},
    {"ModalDialogViewModel.Buttons", "ObservableCollectionBase*", ReadOnly},
    {"ModalDialogButton.Command", "CommandBase*", ReadOnly},
    {"ModalDialogButton.Text", "QString", ReadOnly},
    {"ModalContentDialogViewModel.IsOpen", "bool", Notifying},
    {"ModalContentDialogViewModel.HasTitle", "bool", Notifying},
    {"ModalContentDialogViewModel.Title", "QString", Notifying},
    {"ModalContentDialogViewModel.Content", "QObject*", Notifying},
    {"ModalContentDialogViewModel.Buttons", "ObservableCollectionBase*", ReadOnly},
    {"ModalContentDialogButton.Command", "CommandBase*", ReadOnly},
    {"ModalContentDialogButton.IsEnabled", "bool", Notifying},
    {"ModalContentDialogButton.Text", "QString", ReadOnly},
    {"AddLocationModalViewModel.Query", "QString", Notifying},
    {"AddLocationModalViewModel.Preferences", "Stores::PreferencesStore*", Notifying},
    {"AddLocationModalViewModel.SearchCommand", "CommandBase*", ReadOnly},
    {"AddLocationModalViewModel.Countries", "QStringList", ReadOnly},
    {"AddLocationModalViewModel.SelectedCountry", "QString", Notifying},
    {"AddLocationModalViewModel.Results", "ObservableCollectionBase*", ReadOnly},
    {"AddLocationModalViewModel.SelectedLocation", "Models::Implementation::Geocoding::AddressLocationModel*", Notifying},
    {"DashboardViewModel.CurrentForecast", "Models::Implementation::WeatherForecast::DetailedForecastPoint*", Notifying},
    {"DashboardViewModel.HourlyForecast", "std::vector<std::shared_ptr<Models::Implementation::WeatherForecast::HourlyForecastPoint>>", Notifying},
    {"DashboardViewModel.YesterdaysForecast", "std::vector<std::shared_ptr<Models::Implementation::WeatherForecast::HourlyForecastPoint>>", Notifying},
    {"DashboardViewModel.Preferences", "Stores::PreferencesStore*", ReadOnly},
    {"DashboardViewModel.SunMoonPoint", "QVariant", Notifying},
    {"DashboardViewModel.IsSunMoonPointValid", "bool", Notifying},
    {"DashboardViewModel.SunMoonStatusMessage", "QString", Notifying},
    {"DashboardViewModel.AirQualityPoint", "Models::Implementation::AirQuality::AirQualityPoint", Notifying},
    {"DashboardViewModel.DailyForecast", "std::vector<std::shared_ptr<Models::Implementation::WeatherForecast::DailyForecastPoint>>", Notifying},
    {"LocationsViewModel.Preferences", "Stores::PreferencesStore*", ReadOnly},
    {"LocationsViewModel.AddLocationCommand", "CommandBase*", ReadOnly},
    {"LocationsViewModel.SetCurrentLocationCommand", "CommandBase*", ReadOnly},
    {"LocationsViewModel.DeleteLocationCommand", "CommandBase*", ReadOnly},
    {"PollenViewModel.PollenDaily", "Models::Implementation::Pollen::PollenDailyEntry", Notifying},
    {"PollenViewModel.IsDataAvailable", "bool", Notifying},
    {"PollenViewModel.TreeGroup", "std::shared_ptr<const ViewModels::PollenTypeGroupViewModel>", Notifying},
    {"PollenViewModel.GrassGroup", "std::shared_ptr<const ViewModels::PollenTypeGroupViewModel>", Notifying},
    {"PollenViewModel.WeedGroup", "std::shared_ptr<const ViewModels::PollenTypeGroupViewModel>", Notifying},
    {"PollenViewModel.IsLoading", "bool", Notifying},
    {"PollenTypeGroupViewModel.IsVisible", "bool", ReadOnly},
    {"PollenTypeGroupViewModel.Title", "QString", ReadOnly},
    {"PollenTypeGroupViewModel.Plants", "QList<Models::Implementation::Pollen::PollenItem>", ReadOnly},
    {"PrecipitationViewModel.IsDataAvailable", "bool", Notifying},
    {"PrecipitationViewModel.ShowHourlyGraph", "bool", Notifying},
    {"PrecipitationViewModel.HourlyGraphWidth", "double", Notifying},
    {"PrecipitationViewModel.HourlySections", "QList<ViewModels::Charts::RectangularSection>", Notifying},
    {"PrecipitationViewModel.HourlyValues", "QList<ViewModels::Charts::DateTimePoint>", Notifying},
    {"PrecipitationViewModel.HourlyToolTipLabelFormatter", "ViewModels::Charts::PointLabeler", Notifying},
    {"PrecipitationViewModel.HourlyLabelerX", "ViewModels::Charts::NumberLabeler", Notifying},
    {"PrecipitationViewModel.HourlyHorizontalSeparatorCount", "int", Notifying},
    {"PrecipitationViewModel.YAxisLabel", "QString", Notifying},
    {"PrecipitationViewModel.RainValueLabelerY", "ViewModels::Charts::NumberLabeler", Plain},
    {"PrecipitationViewModel.HourlyStep", "double", Notifying},
    {"PrecipitationViewModel.HourlyMaxLimit", "double", Notifying},
    {"PrecipitationViewModel.ShowDailyGraph", "bool", Notifying},
    {"PrecipitationViewModel.DailyGraphWidth", "double", Notifying},
    {"PrecipitationViewModel.DailySections", "QList<ViewModels::Charts::RectangularSection>", Notifying},
    {"PrecipitationViewModel.DailyValues", "QList<ViewModels::Charts::DateTimePoint>", Notifying},
    {"PrecipitationViewModel.DailyToolTipLabelFormatter", "ViewModels::Charts::PointLabeler", Notifying},
    {"PrecipitationViewModel.DailyLabelerX", "ViewModels::Charts::NumberLabeler", Notifying},
    {"PrecipitationViewModel.DailyHorizontalSeparatorCount", "int", Notifying},
    {"PrecipitationViewModel.DailyStep", "double", Notifying},
    {"PrecipitationViewModel.DailyMaxLimit", "double", Notifying},
    {"PrecipitationViewModel.TotalPrecipTile", "Models::Implementation::Precipitation::PrecipitationTile*", Notifying},
    {"PrecipitationViewModel.RainTile", "Models::Implementation::Precipitation::PrecipitationTile*", Notifying},
    {"PrecipitationViewModel.ShowerTile", "Models::Implementation::Precipitation::PrecipitationTile*", Notifying},
    {"PrecipitationViewModel.SnowFallTile", "Models::Implementation::Precipitation::PrecipitationTile*", Notifying},
    {"PrecipitationViewModel.SnowDepthTile", "Models::Implementation::Precipitation::PrecipitationTile*", Notifying},
    {"PrecipitationViewModel.MeasurementText", "QString", Notifying},
    {"PreferencesViewModel.Preferences", "Stores::PreferencesStore*", ReadOnly},
    {"WindWidgetViewModel.InvalidDataBlockIsVisible", "bool", Notifying},
    {"WindWidgetViewModel.ValidDataIsVisible", "bool", Notifying},
    {"WindWidgetViewModel.WindSpeedText", "QString", Notifying},
    {"WindWidgetViewModel.WindSpeedUnitText", "QString", Notifying},
    {"WindWidgetViewModel.WindDirectionText", "QString", Notifying},
    {"WindWidgetViewModel.WindGustText", "QString", Notifying},
    {"UvWidgetViewModel.Ranges", "QList<Models::RangeItem>", Notifying},
    {"UvWidgetViewModel.CurrentValue", "std::optional<double>", Notifying},
    {"UvWidgetViewModel.CurrentStatusText", "QString", Notifying},
    {"UvWidgetViewModel.CurrentStatusDescriptionText", "QString", Notifying},
    {"UvWidgetViewModel.CurrentValueText", "QString", Notifying},
    {"UvWidgetViewModel.PreviousHourText", "QString", Notifying},
    {"UvWidgetViewModel.PreviousValue", "std::optional<double>", Notifying},
    {"UvWidgetViewModel.NextHourText", "QString", Notifying},
    {"UvWidgetViewModel.NextValue", "std::optional<double>", Notifying},
    {"TemperatureWidgetViewModel.CurrentTemperatureText", "QString", Notifying},
    {"TemperatureWidgetViewModel.CurrentForecast", "Models::Implementation::WeatherForecast::DetailedForecastPoint*", Notifying},
    {"TemperatureWidgetViewModel.CurrentForecastValue", "QString", Notifying},
    {"TemperatureWidgetViewModel.HighTempText", "QString", Notifying},
    {"TemperatureWidgetViewModel.LowTempText", "QString", Notifying},
    {"TemperatureWidgetViewModel.DewPointText", "QString", Notifying},
    {"TemperatureWidgetViewModel.YesterdayText", "QString", Notifying},
    {"TemperatureWidgetViewModel.CurrentTemperatureComparison", "double", Notifying},
    {"TemperatureWidgetViewModel.YesterdayTemperatureComparison", "double", Notifying},
    {"TemperatureWidgetViewModel.FeelsLikeText", "QString", Notifying},
    {"SunMoonWidgetViewModel.TwelveMidday", "QString", Notifying},
    {"SunMoonWidgetViewModel.SixMorning", "QString", Notifying},
    {"SunMoonWidgetViewModel.DayLengthText", "QString", Notifying},
    {"SunMoonWidgetViewModel.SixAfternoon", "QString", Notifying},
    {"SunMoonWidgetViewModel.TwelveMidnight", "QString", Notifying},
    {"SunMoonWidgetViewModel.SunRaiseText", "QString", Notifying},
    {"SunMoonWidgetViewModel.SunSetText", "QString", Notifying},
    {"PressureWidgetViewModel.Ranges", "QList<Models::RangeItem>", Notifying},
    {"PressureWidgetViewModel.CurrentValue", "std::optional<double>", Notifying},
    {"PressureWidgetViewModel.CurrentStatusText", "QString", Notifying},
    {"PressureWidgetViewModel.CurrentStatusDescriptionText", "QString", Notifying},
    {"PressureWidgetViewModel.CurrentValueText", "QString", Notifying},
    {"PressureWidgetViewModel.CurrentPreferenceText", "QString", Notifying},
    {"PressureWidgetViewModel.PreviousHourText", "QString", Notifying},
    {"PressureWidgetViewModel.PreviousValue", "std::optional<double>", Notifying},
    {"PressureWidgetViewModel.NextHourText", "QString", Notifying},
    {"PressureWidgetViewModel.NextValue", "std::optional<double>", Notifying},
    {"MoonWidgetViewModel.MoonPhaseValue", "QString", Notifying},
    {"MoonWidgetViewModel.MoonImageRelativePath", "QString", Notifying},
    {"MoonWidgetViewModel.MoonIlluminationValue", "std::optional<double>", Notifying},
    {"MoonWidgetViewModel.GoldenHourText", "QString", Notifying},
    {"MoonWidgetViewModel.MoonRaiseText", "QString", Notifying},
    {"MoonWidgetViewModel.MoonSetText", "QString", Notifying},
    {"HumidityWidgetViewModel.Series", "Widgets::HumidityGaugeSeries", Notifying},
    {"HumidityWidgetViewModel.MaxValue", "double", Notifying},
    {"HumidityWidgetViewModel.CurrentHumidityComparison", "double", Notifying},
    {"HumidityWidgetViewModel.YesterdayHumidityComparison", "double", Notifying},
    {"HumidityWidgetViewModel.YesterdayText", "QString", Notifying},
    {"HourlyForecastWidgetViewModel.ScrollOffsetValue", "QPointF", Notifying},
    {"HourlyForecastWidgetViewModel.HourlyForecast", "std::vector<std::shared_ptr<Models::Implementation::WeatherForecast::HourlyForecastPoint>>", Notifying},
    {"DailyForecastWidgetViewModel.ScrollOffsetValue", "QPointF", Notifying},
    {"DailyForecastWidgetViewModel.DailyForecast", "std::vector<std::shared_ptr<Models::Implementation::WeatherForecast::DailyForecastPoint>>", Notifying},
};

// Entries whose class does not yet declare what the table expects. Each must still differ, so
// that a fix shows up here and its line is removed.
QString WithoutNamespaces(const char *type)
{
    // Every occurrence is removed, not just a leading one, so template arguments are shortened
    // too: "QList<Corvanel::Weather::Models::RangeItem>" becomes "QList<Models::RangeItem>". The
    // second prefix is taken off whole, which leaves types from that namespace, such as
    // CommandBase, without any qualifier.
    return QString::fromLatin1(type)
        .remove(QStringLiteral("Corvanel::Weather::"))
        .remove(QStringLiteral("Corvanel::Extensions::MVVM::V2::"));
}

// The registry entry for "Class.Property"; null when the registry has none.
const BindableProperty *EntryOf(const std::string &entry)
{
    // "StatusStore.IsLoading" gives the class "StatusStore" and the property "IsLoading".
    const std::string className = entry.substr(0, entry.find('.'));
    const std::string name = entry.substr(entry.find('.') + 1);
    const auto rows = BindablePropertyRegistry::Rows();
    // Searched by index rather than by element, because the position of a row is also the slot
    // that Describe takes. The first matching row wins.
    for (std::size_t slot = 0; slot < rows.size(); ++slot) {
        // The meta-object gives the class name with its namespaces, while the table leaves them
        // out.
        const std::string declaring = rows[slot].Type->className();
        // The "::" in front matters: "MoonWidgetViewModel" is also the end of
        // "SunMoonWidgetViewModel", and a bare suffix test would take one class for the other. The
        // plain comparison covers a class outside any namespace.
        const bool sameClass = declaring == className || declaring.ends_with("::" + className);
        // Describe is called just for the slot that matched. The caller gets the address of the
        // registry's own entry, not a copy, and must not delete it.
        if (sameClass && name == rows[slot].Name)
            return &BindablePropertyRegistry::Describe(slot);
    }
    // Not a failure yet: Mismatch turns the null into "no entry", so the test reports it like any
    // other difference.
    return nullptr;
}

// Returns an empty text when the entry is as expected. Otherwise it strings all differences
// together, each with a leading space, so one run shows everything that is wrong with an entry: a
// wrong type and a missing setter come out as " type ... has no setter".
std::string Mismatch(const Expected &expected, const BindableProperty *entry)
{
    // Has to come first, as every check below reads the entry.
    if (entry == nullptr)
        return "no entry";
    std::string found;
    // The same split as in EntryOf, of which only the property part is needed here.
    const std::string name = std::string(expected.Entry).substr(std::string(expected.Entry).find('.') + 1);
    // EntryOf found the row by the name in Rows(), whereas this is the name that the described
    // entry itself reports. The check fails when the two disagree about a slot.
    if (entry->Name().toStdString() != name)
        found += " name " + entry->Name().toStdString();
    // The comparison uses the shortened name, but the message shows the full one, so a type from
    // an unexpected namespace can be told apart.
    if (WithoutNamespaces(entry->PropertyType().name()) != QLatin1String(expected.Type))
        found += std::string(" type ") + entry->PropertyType().name();
    // Checked both ways, as a setter too many is as much a difference as one missing. For a
    // ReadOnly line the right side is false, so an entry that can be set gives " has a setter";
    // for a Plain line it is true, and one that cannot gives " has no setter".
    if (entry->CanSet() != (expected.Writes == Plain || expected.Writes == Notifying))
        found += entry->CanSet() ? " has a setter" : " has no setter";
    // Checked one way only: a missing notification is reported where the table asks for it, but an
    // additional one never is. Without the notification a bound view would not learn of a new
    // value.
    if ((expected.Writes == Notifying || expected.Writes == NotifyingReadOnly) && !entry->HasChangeNotification())
        found += " has no change notification";
    return found;
}

} // namespace

// Goes from the table to the registry. It finds missing and differing entries, but cannot see a
// registry row that the table lacks; the test below does that.
TEST(BindablePropertyChecklist, EveryBoundPropertyHasItsEntry)
{
    // Holds the entries as std::string, so that equal texts count as duplicates; a set of the
    // table's char pointers would compare addresses.
    std::set<std::string> seen;
    for (const Expected &expected : Entries) {
        // Adds the entry's name to every failure reported in this round of the loop, since the
        // mismatch text alone does not say which property it is about.
        SCOPED_TRACE(expected.Entry);
        // The second part of insert's result is false when the entry was there already. EXPECT
        // rather than ASSERT lets the loop go on, so one bad line does not hide those after it.
        EXPECT_TRUE(seen.insert(expected.Entry).second) << "listed twice";
        const std::string mismatch = Mismatch(expected, EntryOf(expected.Entry));
        // Compared with the empty text instead of testing a flag, so that a failure prints the
        // differences themselves.
        EXPECT_EQ(mismatch, "");
    }
}

// Goes the other way, from the registry to the table: a row that no line lists fails here, which
// keeps the table complete when properties are added. Only the names are compared, as types and
// setters are covered by the test above.
TEST(BindablePropertyChecklist, TheRegistryHoldsNothingElse)
{
    // Filled completely before the rows are walked, since the registry need not follow the order
    // of the table.
    std::set<std::string> listed;
    for (const Expected &expected : Entries)
        listed.insert(expected.Entry);
    for (const auto &row : BindablePropertyRegistry::Rows()) {
        std::string declaring = row.Type->className();
        // Keeps what follows the last colon: "Corvanel::Weather::Stores::StatusStore" becomes
        // "StatusStore". A name without a colon is taken from position 0 and stays whole; that
        // case is asked for explicitly, so that npos is not used as a position.
        declaring = declaring.substr(declaring.rfind(':') == std::string::npos ? 0 : declaring.rfind(':') + 1);
        // Puts the two parts together in the table's own form, "Class.Property". The message
        // repeats them, because the failed condition by itself would not show which row is not
        // listed.
        EXPECT_TRUE(listed.contains(declaring + "." + row.Name)) << declaring << "." << row.Name;
    }
}
