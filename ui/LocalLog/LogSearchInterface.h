#pragma once
// The log search module ("LocalLog"): names and icons for the control panel, tab and menu, and the page, built
// on first use and again after it was destroyed elsewhere.

#include "ui/MainWindow/ModuleEntry.h"
#include "ui/MainWindow/ModulePageEntry.h"

namespace Tessel
{
class CLocalLogWidget;

class CLogSearchInterface : public CModuleEntryLooks<CModulePageEntry<CLocalLogWidget>>
{
public:
    CLogSearchInterface();
    ~CLogSearchInterface() override;

protected:
    void UpdatePage(CLocalLogWidget& page) override;
};
} // namespace Tessel
