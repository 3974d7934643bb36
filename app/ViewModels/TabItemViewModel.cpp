// SPDX-License-Identifier: MIT
#include "app/ViewModels/TabItemViewModel.h"

namespace Corvanel::Weather::ViewModels {

// Keeps a tab's fixed data and makes its page on demand: the constructor only stores the creator
// and the type, and Content() calls the creator for as long as no page is kept.
TabItemViewModel::TabItemViewModel(QString text, ViewModelCreator viewModelCreator,
                                   const QMetaObject *viewModelType, QString iconPath,
                                   bool showTextToolTips, bool fillEntireSvg, bool isEnabled,
                                   bool isVisible)
    : _viewModelCreator(std::move(viewModelCreator))
    , _viewModelType(viewModelType)
    , _text(std::move(text))
    , _iconPath(std::move(iconPath))
    , _isEnabled(isEnabled)
    , _fillEntireSvg(fillEntireSvg)
{
    SetShowTextToolTips(showTextToolTips);
    SetIsVisible(isVisible);
}

const std::shared_ptr<ViewModelBase> &TabItemViewModel::Content()
{
    // Without a creator the page stays null, where calling an empty std::function would throw.
    if (!_content && _viewModelCreator)
        _content = _viewModelCreator(_viewModelType);
    return _content;
}

} // namespace Corvanel::Weather::ViewModels
