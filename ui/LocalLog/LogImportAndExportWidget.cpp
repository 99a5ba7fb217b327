#include "ui/LocalLog/LogImportAndExportWidget.h"

namespace Tessel
{
CLogImportAndExportWidget::CLogImportAndExportWidget(QWidget* parent, bool exportMode)
    : CEmptyDialog(parent, exportMode ? tr("Search Alarm Log") : tr("Open Alarm Log")), m_bExportMode(exportMode)
{
}

CLogImportAndExportWidget::~CLogImportAndExportWidget() = default;
} // namespace Tessel
