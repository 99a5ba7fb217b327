#pragma once
// The alarm log tool: "Search Alarm Log" (search and export) or "Open Alarm Log" (an exported file), fixed at
// construction; shown without blocking.

#include <OxelGUIToolkit/BaseDialog.h>

namespace Tessel
{
class CLogImportAndExportWidget : public OxelGUIToolkit::CBaseDialog
{
    Q_OBJECT

public:
    CLogImportAndExportWidget(QWidget* parent, bool searchMode);
};
} // namespace Tessel
