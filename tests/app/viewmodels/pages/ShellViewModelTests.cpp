// SPDX-License-Identifier: MIT
#include "app/ViewModels/DashboardViewModel.h"
#include "app/ViewModels/PollenViewModel.h"
#include "app/ViewModels/PreferencesViewModel.h"
#include "app/ViewModels/RootViewModel.h"
#include "app/ViewModels/TabViewModel.h"
#include "app/ViewModels/WhatsNewViewModel.h"

#include "foundation/Helpers/ManualDispatcher.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace Corvanel::Weather::ViewModels;
namespace Stores = Corvanel::Weather::Stores;
namespace Routing = Corvanel::Weather::Services::Routing;
using Corvanel::Extensions::MVVM::V2::ManualDispatcher;

class FakeRouter : public Routing::IRouter
{
public:
    void Navigate(std::shared_ptr<ActivatableViewModelBase>) override {}
    void GoBack() override {}
    void Clear() override {}
    std::vector<QString> Navigations;

protected:
    // The class name includes its namespaces, so expected values have to be written out in full.
    void NavigateToType(const QMetaObject &type) override { Navigations.push_back(QString::fromLatin1(type.className())); }
};

class TabMenu : public ::testing::Test
{
protected:
    std::unique_ptr<TabViewModel> Make(const QMetaObject *start = nullptr)
    {
        // The page source and both stores belong to the fixture, so a menu must be gone before the
        // fixture is.
        return std::make_unique<TabViewModel>(
            [this](const QMetaObject &type) -> std::shared_ptr<QObject> {
                ++requests[QString::fromLatin1(type.className())];
                // Each class has one static meta object, so comparing addresses identifies the
                // type. All other types get null, which stands for a page that cannot be supplied.
                if (&type == &WhatsNewViewModel::staticMetaObject)
                    return page;
                return nullptr;
            },
            status, preferences, start);
    }

    std::shared_ptr<Stores::StatusStore> status = std::make_shared<Stores::StatusStore>(std::make_shared<ManualDispatcher>());
    std::shared_ptr<Stores::PreferencesStore> preferences = std::make_shared<Stores::PreferencesStore>();
    std::shared_ptr<WhatsNewViewModel> page = std::make_shared<WhatsNewViewModel>();
    std::map<QString, int> requests;
};

TEST_F(TabMenu, SixTabsInOrderWithTheDashboardSelectedAndNoPageCreated)
{
    // Set before the menu is built, so the pollen tab at index 2 starts hidden. It keeps its place
    // in the list, and the count stays at six.
    preferences->SetIsAtmosporeKeyValid(false);
    auto menu = Make();
    const char *texts[] = {"DASHBOARD", "PRECIPITATION", "POLLEN", "LOCATIONS", "PREFERENCES", "ABOUT"};
    ASSERT_EQ(menu->Tabs()->Count(), 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(menu->Tabs()->At(i)->Text(), texts[i]);
        EXPECT_TRUE(menu->Tabs()->At(i)->IsEnabled());
        EXPECT_FALSE(menu->Tabs()->At(i)->FillEntireSvg());
        EXPECT_EQ(menu->Tabs()->At(i)->IsVisible(), i != 2);
    }
    EXPECT_EQ(menu->Tabs()->At(2)->IconPath(), "/Resources/Main_Menu/leaf-plant.svg");
    // Without a start type the first tab is selected, and refresh is allowed because that tab is
    // the dashboard.
    EXPECT_EQ(menu->SelectedItem(), menu->Tabs()->At(0));
    EXPECT_TRUE(status->CanRefresh());
    // Building the menu and reading its captions and icons must not create a page.
    EXPECT_TRUE(requests.empty());
}

TEST_F(TabMenu, RefreshIsUsableOnlyOnTheDashboard)
{
    auto menu = Make();
    for (int i = 1; i < 6; ++i) {
        // Going back to the dashboard first turns refresh on again, so each pass tests the step
        // from allowed to not allowed.
        menu->SetSelectedItem(menu->Tabs()->At(0));
        menu->SetSelectedItem(menu->Tabs()->At(i));
        EXPECT_FALSE(status->CanRefresh()) << i;
    }
    menu->SetSelectedItem(menu->Tabs()->At(0));
    EXPECT_TRUE(status->CanRefresh());
    // An empty selection counts as not being on the dashboard.
    menu->SetSelectedItem(nullptr);
    EXPECT_FALSE(status->CanRefresh());

    // A start type that has no tab leaves the selection empty and does not fall back to the
    // dashboard.
    auto unknownStart = Make(&RootViewModel::staticMetaObject);
    EXPECT_EQ(unknownStart->SelectedItem(), nullptr);
    EXPECT_FALSE(status->CanRefresh());
    auto aboutStart = Make(&WhatsNewViewModel::staticMetaObject);
    EXPECT_EQ(aboutStart->SelectedItem()->Text(), "ABOUT");
}

TEST_F(TabMenu, PollenTabFollowsTheKeyTestAndStaysSelectedWhenHidden)
{
    preferences->SetIsAtmosporeKeyValid(false);
    auto menu = Make();
    // The same tab object is kept across the key changes, so its visibility has to be updated in
    // place.
    const auto pollen = menu->Tabs()->At(2);
    preferences->SetIsAtmosporeKeyValid(true);
    EXPECT_TRUE(pollen->IsVisible());
    menu->SetSelectedItem(pollen);
    preferences->SetIsAtmosporeKeyValid(false);
    EXPECT_FALSE(pollen->IsVisible());
    // Hiding the tab does not move the selection. The user stays on the pollen page until another
    // tab is picked.
    EXPECT_EQ(menu->SelectedItem(), pollen);
}

TEST_F(TabMenu, CaptionsReadTheDesktopModeOnceWhenTheMenuIsBuilt)
{
    for (const bool desktop : {false, true}) {
        preferences->SetIsDesktopMode(desktop);
        auto menu = Make();
        // The mode is flipped after the menu is built. The tabs still show the first value, so a
        // change of mode only reaches a menu that is built later.
        preferences->SetIsDesktopMode(!desktop);
        for (const auto &tab : *menu->Tabs())
            EXPECT_EQ(tab->ShowTextToolTips(), desktop) << tab->Text().toStdString();
    }
}

TEST_F(TabMenu, ContentIsCreatedOnFirstReadAndKept)
{
    auto menu = Make();
    const auto about = menu->Tabs()->At(5);
    // The first read asks the page source, the second returns the kept page, which is why only one
    // request is counted.
    EXPECT_EQ(about->Content(), page);
    EXPECT_EQ(about->Content(), page);
    EXPECT_EQ(requests["Corvanel::Weather::ViewModels::WhatsNewViewModel"], 1);

    // A page the container cannot give stays empty and is asked for again.
    const auto dashboard = menu->Tabs()->At(0);
    EXPECT_EQ(dashboard->Content(), nullptr);
    EXPECT_EQ(dashboard->Content(), nullptr);
    EXPECT_EQ(requests["Corvanel::Weather::ViewModels::DashboardViewModel"], 2);
    // A null type gives null instead of an error.
    EXPECT_EQ(menu->CreateViewModel(nullptr), nullptr);
}

TEST(RootViewModelTests, OpensTheTabMenuAndKeepsTheStores)
{
    auto router = std::make_shared<FakeRouter>();
    auto status = std::make_shared<Stores::StatusStore>(std::make_shared<ManualDispatcher>());
    // The constructor itself navigates, so the router has its one entry before any other call.
    // Null is accepted for the second and the fourth argument, while a null router throws.
    RootViewModel root(router, nullptr, status, nullptr);
    ASSERT_EQ(router->Navigations.size(), 1u);
    EXPECT_EQ(router->Navigations[0], "Corvanel::Weather::ViewModels::TabViewModel");
    EXPECT_EQ(root.StatusStore(), status);
    EXPECT_EQ(root.Router(), router);
    EXPECT_THROW(RootViewModel(nullptr, nullptr, status, nullptr), std::invalid_argument);
    EXPECT_THROW(PreferencesViewModel(nullptr), std::invalid_argument);
}

} // namespace
