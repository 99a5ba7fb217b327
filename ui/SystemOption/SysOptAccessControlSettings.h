#pragma once
// The "AccessControl" page: card reader and daily event synchronisation. Until its controls come, it is a least page.

#include "ui/SystemOption/SysOptLeastPage.h"

namespace Tessel
{
class CSysOptAccessControlSettings : public CSysOptLeastPage
{
public:
    using CSysOptLeastPage::CSysOptLeastPage;
};
} // namespace Tessel
