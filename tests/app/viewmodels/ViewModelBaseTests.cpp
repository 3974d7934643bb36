// SPDX-License-Identifier: MIT
#include "app/ViewModels/Base/ActivatableViewModelBase.h"

#include <gtest/gtest.h>

using Corvanel::Extensions::MVVM::V2::ModelBase;
using Corvanel::Weather::ViewModels::ActivatableViewModelBase;
using Corvanel::Weather::ViewModels::IActivatableViewModel;

namespace {

// Checks when a view model runs its activation and disposal hooks and when it announces IsActive.
// The counting type records each hook call, so a repeated call can be told apart from an ignored
// one.
class CountingViewModel : public ActivatableViewModelBase
{
    Q_OBJECT
public:
    int Activations = 0;
    int Disposals = 0;

protected:
    void OnActivated() override { ++Activations; }
    void OnDisposing() override { ++Disposals; }
};

} // namespace

TEST(ActivatableViewModelBase, EveryTrueActivatesAndOnlyChangesAnnounce)
{
    CountingViewModel viewModel;
    QStringList announced;
    QObject::connect(&viewModel, &ModelBase::PropertyChanged, [&announced](QObject *, const QString &name) { announced.append(name); });
    IActivatableViewModel &activatable = viewModel;

    activatable.SetIsActive(false);
    EXPECT_EQ(viewModel.Activations, 0);
    activatable.SetIsActive(true);
    activatable.SetIsActive(true);
    // The second true runs the hook again but changes nothing, so IsActive is announced once.
    EXPECT_EQ(viewModel.Activations, 2);
    EXPECT_EQ(announced, QStringList{"IsActive"});
    activatable.SetIsActive(false);
    activatable.SetIsActive(false);
    EXPECT_EQ(viewModel.Activations, 2);
    EXPECT_EQ(announced, (QStringList{"IsActive", "IsActive"}));

    // The property table and QML see the activation flag; the model base keeps its own.
    activatable.SetIsActive(true);
    EXPECT_TRUE(viewModel.property("IsActive").toBool());
    // The qualified call reads the base class's separate flag, which stays false although the view
    // model is active.
    EXPECT_FALSE(viewModel.ModelBase::IsActive());
}

TEST(ViewModelBase, DisposesOnceAndOnlyRunsTheHookWhenDisposing)
{
    CountingViewModel twice;
    twice.Dispose();
    twice.Dispose();
    EXPECT_EQ(twice.Disposals, 1);
    EXPECT_TRUE(twice.IsDisposed());

    CountingViewModel finalised;
    // Passing false marks the object as disposed without running the hook, so the later Dispose
    // finds nothing left to do and the count stays 0.
    finalised.Dispose(false);
    finalised.Dispose();
    EXPECT_EQ(finalised.Disposals, 0);
    EXPECT_TRUE(finalised.IsDisposed());
}

#include "ViewModelBaseTests.moc"
