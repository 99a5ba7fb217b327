#pragma once
// The alarm log tool: "Search Alarm Log" (search and export) or "Open Alarm Log" (an exported file), fixed at
// construction; shown without blocking.

#include <OxelGUIToolkit/BaseDialog.h>

#include <QtCore/QPointer>

namespace Tessel
{
class CLogImportAndExportWidget : public OxelGUIToolkit::CBaseDialog
{
    Q_OBJECT

public:
    CLogImportAndExportWidget(QWidget* parent, bool searchMode);

    // Shows the tool of the mode, made over the parent when `tool` holds none. A closed tool is destroyed with all
    // it held (an opened file's rows can take gigabytes), so the next opening makes a new one.
    static CLogImportAndExportWidget* ShowTool(QPointer<CLogImportAndExportWidget>& tool, QWidget* parent,
                                               bool searchMode);
};
} // namespace Tessel
