// SPDX-License-Identifier: MIT
// The plain properties that layouts bind, one row each, in the order of the classes they describe.
#include "app/Markup/BindablePropertyRegistry.h"

#include "app/Services/Routing/Router.h"
#include "app/Stores/DialogStore.h"
#include "app/Stores/PreferencesStore.h"
#include "app/Stores/StatusStore.h"
#include "app/ViewModels/AddLocationModalViewModel.h"
#include "app/ViewModels/DashboardViewModel.h"
#include "app/ViewModels/LocationsViewModel.h"
#include "app/ViewModels/ModalContentDialogButton.h"
#include "app/ViewModels/ModalContentDialogViewModel.h"
#include "app/ViewModels/ModalDialogButton.h"
#include "app/ViewModels/ModalDialogViewModel.h"
#include "app/ViewModels/PollenTypeGroupViewModel.h"
#include "app/ViewModels/PollenViewModel.h"
#include "app/ViewModels/PrecipitationViewModel.h"
#include "app/ViewModels/PreferencesViewModel.h"
#include "app/ViewModels/RootViewModel.h"
#include "app/ViewModels/TabItemViewModel.h"
#include "app/ViewModels/TabViewModel.h"
#include "app/Widgets/DailyForecast/DailyForecastWidgetViewModel.h"
#include "app/Widgets/HourlyForecast/HourlyForecastWidgetViewModel.h"
#include "app/Widgets/Humidity/HumidityWidgetViewModel.h"
#include "app/Widgets/Moon/MoonWidgetViewModel.h"
#include "app/Widgets/Pressure/PressureWidgetViewModel.h"
#include "app/Widgets/SunMoon/SunMoonWidgetViewModel.h"
#include "app/Widgets/Temperature/TemperatureWidgetViewModel.h"
#include "app/Widgets/UV/UvWidgetViewModel.h"
#include "app/Widgets/Wind/WindWidgetViewModel.h"
#include "weather/Models/Implementation/AirQuality/AirQualityPoint.h"
#include "weather/Models/Implementation/Base/BaseForecastPoint.h"
#include "weather/Models/Implementation/Geocoding/AddressLocationModel.h"
#include "weather/Models/Implementation/Pollen/PollenDailyEntry.h"
#include "weather/Models/Implementation/Pollen/PollenItem.h"
#include "weather/Models/Implementation/Precipitation/PrecipitationTile.h"
#include "weather/Models/Implementation/WeatherForecast/DailyForecastPoint.h"
#include "weather/Models/Implementation/WeatherForecast/HourlyForecastPoint.h"

#include <QDate>
#include <QDateTime>
#include <QPointF>

namespace Corvanel::Weather::Markup {

namespace {

using namespace Corvanel::Weather;

// Supplies the fixed table from which the registry builds its property entries. Small templates
// turn a class, a property name and, where needed, a C++ type into rows of one common shape, so
// that rows for unrelated classes can stand in a single array. Rows() hands out that array, SlotOf
// searches it by class and name, and Describe turns the row at an index into an entry on first
// request. The template chosen for a row decides which type fields are filled. Property names are
// plain strings, so a wrong one compiles and shows up only when Describe throws for its slot.
template <typename Class>
constexpr BindablePropertyRow Row(const char *name)
{
    // The values are matched to the fields of BindablePropertyRow by position, so reordering that
    // struct changes what each helper writes. The two empty braces are OptionalOf and
    // OptionalType, which stay invalid meta types; DeclaredType and MakeList are left to their
    // defaults, an invalid type and null. The row keeps the name pointer itself and not a copy of
    // the text, so the name must live as long as the table, as the string literals passed below
    // do.
    return {&Class::staticMetaObject, name, {}, {}};
}

// T is the bare value type, without std::optional, because the helper adds the wrapper itself.
// OptionalRow<AirQualityPoint, int>("UsAqi") thus records int as OptionalOf and std::optional<int>
// as OptionalType. Passing std::optional<int> as T would record an optional inside an optional. T
// has to agree with the type the class really uses for the property, since nothing here compares
// the two.
template <typename Class, typename T>
constexpr BindablePropertyRow OptionalRow(const char *name)
{
    // Both types are stored because the property's own meta type is just QVariant, from which
    // neither the value type nor its optional form can be worked out later. They come from the
    // same T, so the pair cannot disagree. DeclaredType and MakeList keep their defaults, which
    // sets these rows apart from the untyped and list rows.
    return {&Class::staticMetaObject, name, QMetaType::fromType<T>(), QMetaType::fromType<std::optional<T>>()};
}

// A property holding std::vector<std::shared_ptr<Element>> (its meta-object sees its list model).
template <typename Element>
std::unique_ptr<Extensions::MVVM::V2::ObjectListModel> MakeList(const QVariant &list)
{
    // Each call makes a separate model, and the caller owns it. The concrete type depends on
    // Element, but the function returns the common base, so that the instantiations for hourly and
    // daily points have the same signature and fit the one MakeList field of a row.
    auto model = std::make_unique<Extensions::MVVM::V2::ObjectList<Element>>();
    // QVariant::value gives a default-constructed result when the variant holds neither this exact
    // vector type nor something convertible to it, so a mismatched variant produces an empty model
    // and no error. On a match the vector is copied but its shared pointers still refer to the
    // same records: a list of 24 points gives a model that shares those 24 objects. Records added
    // to the source vector afterwards do not reach this model.
    model->Reset(list.value<std::vector<std::shared_ptr<Element>>>());
    return model;
}

// A value that QML reads untyped (its meta-object type is QVariant).
template <typename Class, typename T>
constexpr BindablePropertyRow UntypedRow(const char *name)
{
    // Here the type goes into the fifth field, DeclaredType, while both optional fields stay
    // invalid. T is the full type held in the variant: SelectedWindowStyle records
    // Models::WindowStyleMode, and ScrollOffsetValue records QPointF. The null MakeList tells such
    // a row from a list row, which fills DeclaredType as well. It equals the field's default and
    // is written out here only for clarity of position.
    return {&Class::staticMetaObject, name, {}, {}, QMetaType::fromType<T>(), nullptr};
}

// Element is the record type alone; the helper adds the shared pointer and the vector around it.
// For the dashboard's "HourlyForecast", Element is HourlyForecastPoint, DeclaredType becomes
// std::vector<std::shared_ptr<HourlyForecastPoint>>, and the maker is the instantiation for the
// same point type. A property that stores its records in another container, or by value, does not
// fit this helper, because the maker would not find its type in the variant.
template <typename Class, typename Element>
constexpr BindablePropertyRow ListRow(const char *name)
{
    // DeclaredType has to spell exactly the vector type that MakeList<Element> takes out of its
    // variant. Deriving both from one Element keeps them in step; if one were changed alone, the
    // maker could quietly return empty models. The address is an ordinary function pointer with
    // static lifetime, so the row owns nothing and can be copied freely.
    return {&Class::staticMetaObject, name, {}, {}, QMetaType::fromType<std::vector<std::shared_ptr<Element>>>(),
            &MakeList<Element>};
}

} // namespace

// Gives the same rows in the same order on every call, which the registry depends on: a slot is an
// index into this table, and the array of built entries takes its length from it once. The first
// row, "UsAqi", is slot 0, and "Ozone" of AirQualityPoint is slot 7, so SlotOf returns 7 for that
// pair and Describe(7) builds its entry. Inserting a row moves every later row up by one slot, so
// a slot number should be looked up with SlotOf and not written down as a constant.
std::span<const BindablePropertyRow> BindablePropertyRegistry::Rows()
{
    // The array is built on the first call, under the language's thread-safe initialisation of
    // local statics. A row must name the class that itself declares the property, since Describe
    // refuses an inherited one; this is why "IsCurrent" is listed under BaseForecastPoint. The
    // same name may occur under several classes: "DateObject" is a QDateTime for hourly points and
    // a QDate for daily ones, and SlotOf tells them apart by class. A second row with the same
    // class and name would never be found by SlotOf, which stops at the first match. Names are
    // compared with letter case.
    static const BindablePropertyRow rows[] = {
        OptionalRow<Models::Implementation::AirQuality::AirQualityPoint, int>("UsAqi"),
        Row<Models::Implementation::AirQuality::AirQualityPoint>("UsAqiValue"),
        Row<Models::Implementation::AirQuality::AirQualityPoint>("UsAqiDetails"),
        OptionalRow<Models::Implementation::AirQuality::AirQualityPoint, double>("Pm25"),
        OptionalRow<Models::Implementation::AirQuality::AirQualityPoint, double>("Pm10"),
        OptionalRow<Models::Implementation::AirQuality::AirQualityPoint, double>("SulphurDioxide"),
        OptionalRow<Models::Implementation::AirQuality::AirQualityPoint, double>("NitrogenDioxide"),
        OptionalRow<Models::Implementation::AirQuality::AirQualityPoint, double>("Ozone"),
        OptionalRow<Models::Implementation::AirQuality::AirQualityPoint, double>("CarbonMonoxide"),
        Row<Models::Implementation::Base::BaseForecastPoint>("IsCurrent"),
        OptionalRow<Models::Implementation::WeatherForecast::HourlyForecastPoint, QDateTime>("DateObject"),
        OptionalRow<Models::Implementation::WeatherForecast::HourlyForecastPoint, double>("PrecipitationProbability"),
        OptionalRow<Models::Implementation::WeatherForecast::HourlyForecastPoint, double>("Temperature"),
        OptionalRow<Models::Implementation::WeatherForecast::DailyForecastPoint, QDate>("DateObject"),
        OptionalRow<Models::Implementation::WeatherForecast::DailyForecastPoint, double>("PrecipitationProbability"),
        OptionalRow<Models::Implementation::WeatherForecast::DailyForecastPoint, double>("HighTemp"),
        Row<Models::Implementation::Geocoding::AddressLocationModel>("IsSelected"),
        Row<Models::Implementation::Pollen::PollenDailyEntry>("OverallRisk"),
        Row<Models::Implementation::Pollen::PollenItem>("DisplayName"),
        Row<Models::Implementation::Pollen::PollenItem>("Species"),
        Row<Models::Implementation::Pollen::PollenItem>("RiskLevel"),
        Row<Models::Implementation::Precipitation::PrecipitationTile>("IsVisible"),
        Row<Models::Implementation::Precipitation::PrecipitationTile>("Header"),
        Row<Models::Implementation::Precipitation::PrecipitationTile>("ImagePath"),
        Row<Models::Implementation::Precipitation::PrecipitationTile>("Value"),
        Row<Stores::PreferencesStore>("SelectedTemperatureUnit"),
        Row<Stores::PreferencesStore>("SelectedTimeFormatUnit"),
        Row<Stores::PreferencesStore>("SelectedWindSpeedUnit"),
        Row<Stores::PreferencesStore>("SelectedSoilMoistureUnit"),
        Row<Stores::PreferencesStore>("SelectedBarometerUnit"),
        Row<Stores::PreferencesStore>("SelectedDistanceUnit"),
        Row<Stores::PreferencesStore>("TemperatureUnits"),
        Row<Stores::PreferencesStore>("TimeFormatUnits"),
        Row<Stores::PreferencesStore>("WindSpeedUnits"),
        Row<Stores::PreferencesStore>("SoilMoistureUnits"),
        Row<Stores::PreferencesStore>("BarometerUnits"),
        Row<Stores::PreferencesStore>("DistanceUnits"),
        Row<Stores::PreferencesStore>("SetTemperatureUnitCommand"),
        Row<Stores::PreferencesStore>("SetTimeFormatUnitCommand"),
        Row<Stores::PreferencesStore>("SetWindSpeedUnitCommand"),
        Row<Stores::PreferencesStore>("SetSoilMoistureUnitCommand"),
        Row<Stores::PreferencesStore>("SetBarometerUnitCommand"),
        Row<Stores::PreferencesStore>("SetDistanceUnitCommand"),
        Row<Stores::PreferencesStore>("RefreshIntervals"),
        OptionalRow<Stores::PreferencesStore, int>("SelectedRefreshInterval"),
        Row<Stores::PreferencesStore>("WindowStyleModes"),
        UntypedRow<Stores::PreferencesStore, Models::WindowStyleMode>("SelectedWindowStyle"),
        Row<Stores::PreferencesStore>("SetWindowStyleCommand"),
        Row<Stores::PreferencesStore>("IsTransparencyEnabled"),
        Row<Stores::PreferencesStore>("IsDesktopMode"),
        Row<Stores::PreferencesStore>("ShowTextToolTips"),
        Row<Stores::PreferencesStore>("IsEditingAtmosporeKey"),
        Row<Stores::PreferencesStore>("AtmosporeKeyDisplay"),
        Row<Stores::PreferencesStore>("AtmosporeKeyButtonLabel"),
        Row<Stores::PreferencesStore>("ToggleEditAtmosporeKeyCommand"),
        Row<Stores::PreferencesStore>("IsAtmosporeKeyValid"),
        Row<Stores::PreferencesStore>("CurrentLocation"),
        Row<Stores::PreferencesStore>("Locations"),
        Row<Stores::StatusStore>("IsLoading"),
        Row<Stores::StatusStore>("LastUpdated"),
        Row<Stores::StatusStore>("CanRefresh"),
        Row<Stores::StatusStore>("RefreshCommand"),
        Row<Stores::DialogStore>("ModalDialog"),
        Row<Stores::DialogStore>("ModalContentDialog"),
        Row<Services::Routing::Router>("Current"),
        Row<ViewModels::RootViewModel>("PreferencesStore"),
        Row<ViewModels::RootViewModel>("Router"),
        Row<ViewModels::RootViewModel>("DialogStore"),
        Row<ViewModels::RootViewModel>("StatusStore"),
        Row<ViewModels::TabViewModel>("Tabs"),
        Row<ViewModels::TabViewModel>("SelectedItem"),
        Row<ViewModels::TabItemViewModel>("Content"),
        Row<ViewModels::TabItemViewModel>("IsEnabled"),
        Row<ViewModels::TabItemViewModel>("IsVisible"),
        Row<ViewModels::TabItemViewModel>("IconPath"),
        Row<ViewModels::TabItemViewModel>("FillEntireSvg"),
        Row<ViewModels::TabItemViewModel>("ShowTextToolTips"),
        Row<ViewModels::TabItemViewModel>("Text"),
        Row<ViewModels::ModalDialogViewModel>("IsOpen"),
        Row<ViewModels::ModalDialogViewModel>("HasTitle"),
        Row<ViewModels::ModalDialogViewModel>("Title"),
        Row<ViewModels::ModalDialogViewModel>("Message"),
        Row<ViewModels::ModalDialogViewModel>("Buttons"),
        Row<ViewModels::ModalDialogButton>("Command"),
        Row<ViewModels::ModalDialogButton>("Text"),
        Row<ViewModels::ModalContentDialogViewModel>("IsOpen"),
        Row<ViewModels::ModalContentDialogViewModel>("HasTitle"),
        Row<ViewModels::ModalContentDialogViewModel>("Title"),
        Row<ViewModels::ModalContentDialogViewModel>("Content"),
        Row<ViewModels::ModalContentDialogViewModel>("Buttons"),
        Row<ViewModels::ModalContentDialogButton>("Command"),
        Row<ViewModels::ModalContentDialogButton>("IsEnabled"),
        Row<ViewModels::ModalContentDialogButton>("Text"),
        Row<ViewModels::AddLocationModalViewModel>("Query"),
        Row<ViewModels::AddLocationModalViewModel>("Preferences"),
        Row<ViewModels::AddLocationModalViewModel>("SearchCommand"),
        Row<ViewModels::AddLocationModalViewModel>("Countries"),
        Row<ViewModels::AddLocationModalViewModel>("SelectedCountry"),
        Row<ViewModels::AddLocationModalViewModel>("Results"),
        Row<ViewModels::AddLocationModalViewModel>("SelectedLocation"),
        Row<ViewModels::DashboardViewModel>("CurrentForecast"),
        ListRow<ViewModels::DashboardViewModel, Models::Implementation::WeatherForecast::HourlyForecastPoint>("HourlyForecast"),
        ListRow<ViewModels::DashboardViewModel, Models::Implementation::WeatherForecast::HourlyForecastPoint>("YesterdaysForecast"),
        Row<ViewModels::DashboardViewModel>("Preferences"),
        Row<ViewModels::DashboardViewModel>("SunMoonPoint"),
        Row<ViewModels::DashboardViewModel>("IsSunMoonPointValid"),
        Row<ViewModels::DashboardViewModel>("SunMoonStatusMessage"),
        Row<ViewModels::DashboardViewModel>("AirQualityPoint"),
        ListRow<ViewModels::DashboardViewModel, Models::Implementation::WeatherForecast::DailyForecastPoint>("DailyForecast"),
        Row<ViewModels::LocationsViewModel>("Preferences"),
        Row<ViewModels::LocationsViewModel>("AddLocationCommand"),
        Row<ViewModels::LocationsViewModel>("SetCurrentLocationCommand"),
        Row<ViewModels::LocationsViewModel>("DeleteLocationCommand"),
        Row<ViewModels::PollenViewModel>("PollenDaily"),
        Row<ViewModels::PollenViewModel>("IsDataAvailable"),
        UntypedRow<ViewModels::PollenViewModel, ViewModels::PollenGroupPointer>("TreeGroup"),
        UntypedRow<ViewModels::PollenViewModel, ViewModels::PollenGroupPointer>("GrassGroup"),
        UntypedRow<ViewModels::PollenViewModel, ViewModels::PollenGroupPointer>("WeedGroup"),
        Row<ViewModels::PollenViewModel>("IsLoading"),
        Row<ViewModels::PollenTypeGroupViewModel>("IsVisible"),
        Row<ViewModels::PollenTypeGroupViewModel>("Title"),
        Row<ViewModels::PollenTypeGroupViewModel>("Plants"),
        Row<ViewModels::PrecipitationViewModel>("IsDataAvailable"),
        Row<ViewModels::PrecipitationViewModel>("ShowHourlyGraph"),
        Row<ViewModels::PrecipitationViewModel>("HourlyGraphWidth"),
        Row<ViewModels::PrecipitationViewModel>("HourlySections"),
        Row<ViewModels::PrecipitationViewModel>("HourlyValues"),
        Row<ViewModels::PrecipitationViewModel>("HourlyToolTipLabelFormatter"),
        Row<ViewModels::PrecipitationViewModel>("HourlyLabelerX"),
        Row<ViewModels::PrecipitationViewModel>("HourlyHorizontalSeparatorCount"),
        Row<ViewModels::PrecipitationViewModel>("YAxisLabel"),
        Row<ViewModels::PrecipitationViewModel>("RainValueLabelerY"),
        Row<ViewModels::PrecipitationViewModel>("HourlyStep"),
        Row<ViewModels::PrecipitationViewModel>("HourlyMaxLimit"),
        Row<ViewModels::PrecipitationViewModel>("ShowDailyGraph"),
        Row<ViewModels::PrecipitationViewModel>("DailyGraphWidth"),
        Row<ViewModels::PrecipitationViewModel>("DailySections"),
        Row<ViewModels::PrecipitationViewModel>("DailyValues"),
        Row<ViewModels::PrecipitationViewModel>("DailyToolTipLabelFormatter"),
        Row<ViewModels::PrecipitationViewModel>("DailyLabelerX"),
        Row<ViewModels::PrecipitationViewModel>("DailyHorizontalSeparatorCount"),
        Row<ViewModels::PrecipitationViewModel>("DailyStep"),
        Row<ViewModels::PrecipitationViewModel>("DailyMaxLimit"),
        Row<ViewModels::PrecipitationViewModel>("TotalPrecipTile"),
        Row<ViewModels::PrecipitationViewModel>("RainTile"),
        Row<ViewModels::PrecipitationViewModel>("ShowerTile"),
        Row<ViewModels::PrecipitationViewModel>("SnowFallTile"),
        Row<ViewModels::PrecipitationViewModel>("SnowDepthTile"),
        Row<ViewModels::PrecipitationViewModel>("MeasurementText"),
        Row<ViewModels::PreferencesViewModel>("Preferences"),
        Row<Widgets::WindWidgetViewModel>("InvalidDataBlockIsVisible"),
        Row<Widgets::WindWidgetViewModel>("ValidDataIsVisible"),
        Row<Widgets::WindWidgetViewModel>("WindSpeedText"),
        Row<Widgets::WindWidgetViewModel>("WindSpeedUnitText"),
        Row<Widgets::WindWidgetViewModel>("WindDirectionText"),
        Row<Widgets::WindWidgetViewModel>("WindGustText"),
        UntypedRow<Widgets::UvWidgetViewModel, Widgets::RangeItemList>("Ranges"),
        OptionalRow<Widgets::UvWidgetViewModel, double>("CurrentValue"),
        Row<Widgets::UvWidgetViewModel>("CurrentStatusText"),
        Row<Widgets::UvWidgetViewModel>("CurrentStatusDescriptionText"),
        Row<Widgets::UvWidgetViewModel>("CurrentValueText"),
        Row<Widgets::UvWidgetViewModel>("PreviousHourText"),
        OptionalRow<Widgets::UvWidgetViewModel, double>("PreviousValue"),
        Row<Widgets::UvWidgetViewModel>("NextHourText"),
        OptionalRow<Widgets::UvWidgetViewModel, double>("NextValue"),
        Row<Widgets::TemperatureWidgetViewModel>("CurrentTemperatureText"),
        Row<Widgets::TemperatureWidgetViewModel>("CurrentForecast"),
        Row<Widgets::TemperatureWidgetViewModel>("CurrentForecastValue"),
        Row<Widgets::TemperatureWidgetViewModel>("HighTempText"),
        Row<Widgets::TemperatureWidgetViewModel>("LowTempText"),
        Row<Widgets::TemperatureWidgetViewModel>("DewPointText"),
        Row<Widgets::TemperatureWidgetViewModel>("YesterdayText"),
        Row<Widgets::TemperatureWidgetViewModel>("CurrentTemperatureComparison"),
        Row<Widgets::TemperatureWidgetViewModel>("YesterdayTemperatureComparison"),
        Row<Widgets::TemperatureWidgetViewModel>("FeelsLikeText"),
        Row<Widgets::SunMoonWidgetViewModel>("TwelveMidday"),
        Row<Widgets::SunMoonWidgetViewModel>("SixMorning"),
        Row<Widgets::SunMoonWidgetViewModel>("DayLengthText"),
        Row<Widgets::SunMoonWidgetViewModel>("SixAfternoon"),
        Row<Widgets::SunMoonWidgetViewModel>("TwelveMidnight"),
        Row<Widgets::SunMoonWidgetViewModel>("SunRaiseText"),
        Row<Widgets::SunMoonWidgetViewModel>("SunSetText"),
        UntypedRow<Widgets::PressureWidgetViewModel, Widgets::RangeItemList>("Ranges"),
        OptionalRow<Widgets::PressureWidgetViewModel, double>("CurrentValue"),
        Row<Widgets::PressureWidgetViewModel>("CurrentStatusText"),
        Row<Widgets::PressureWidgetViewModel>("CurrentStatusDescriptionText"),
        Row<Widgets::PressureWidgetViewModel>("CurrentValueText"),
        Row<Widgets::PressureWidgetViewModel>("CurrentPreferenceText"),
        Row<Widgets::PressureWidgetViewModel>("PreviousHourText"),
        OptionalRow<Widgets::PressureWidgetViewModel, double>("PreviousValue"),
        Row<Widgets::PressureWidgetViewModel>("NextHourText"),
        OptionalRow<Widgets::PressureWidgetViewModel, double>("NextValue"),
        Row<Widgets::MoonWidgetViewModel>("MoonPhaseValue"),
        Row<Widgets::MoonWidgetViewModel>("MoonImageRelativePath"),
        OptionalRow<Widgets::MoonWidgetViewModel, double>("MoonIlluminationValue"),
        Row<Widgets::MoonWidgetViewModel>("GoldenHourText"),
        Row<Widgets::MoonWidgetViewModel>("MoonRaiseText"),
        Row<Widgets::MoonWidgetViewModel>("MoonSetText"),
        Row<Widgets::HumidityWidgetViewModel>("Series"),
        Row<Widgets::HumidityWidgetViewModel>("MaxValue"),
        Row<Widgets::HumidityWidgetViewModel>("CurrentHumidityComparison"),
        Row<Widgets::HumidityWidgetViewModel>("YesterdayHumidityComparison"),
        Row<Widgets::HumidityWidgetViewModel>("YesterdayText"),
        UntypedRow<Widgets::HourlyForecastWidgetViewModel, QPointF>("ScrollOffsetValue"),
        ListRow<Widgets::HourlyForecastWidgetViewModel, Models::Implementation::WeatherForecast::HourlyForecastPoint>("HourlyForecast"),
        UntypedRow<Widgets::DailyForecastWidgetViewModel, QPointF>("ScrollOffsetValue"),
        ListRow<Widgets::DailyForecastWidgetViewModel, Models::Implementation::WeatherForecast::DailyForecastPoint>("DailyForecast"),
    };
    // The conversion to a span takes the length from the array, so a new row needs no count
    // adjusted here, and the registry's entry array follows on the next run. The span does not own
    // the rows; it stays valid after the return because the array is static.
    return rows;
}

} // namespace Corvanel::Weather::Markup
