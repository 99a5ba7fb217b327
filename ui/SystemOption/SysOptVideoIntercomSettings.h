#pragma once
// The "VideoIntercom" page: call ring tone and call times. Until its controls come, it is a least page.

#include "ui/SystemOption/SysOptLeastPage.h"

namespace Tessel
{
class CSysOptVideoIntercomSettings : public CSysOptLeastPage
{
public:
    using CSysOptLeastPage::CSysOptLeastPage;
};
} // namespace Tessel
