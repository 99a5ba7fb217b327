#pragma once
// The "Toolbar" page: the order and state of the play-window toolbar buttons. Until its controls come, it is a least
// page.

#include "ui/SystemOption/SysOptLeastPage.h"

namespace Tessel
{
class CSysOptToolbarSettings : public CSysOptLeastPage
{
public:
    using CSysOptLeastPage::CSysOptLeastPage;
};
} // namespace Tessel
