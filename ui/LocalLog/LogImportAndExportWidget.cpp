#include "ui/LocalLog/LogImportAndExportWidget.h"

#include "ui/LocalLog/LocalLogExport.h"

namespace Tessel
{
CLogImportAndExportWidget::CLogImportAndExportWidget(QWidget* parent, bool searchMode) : CBaseDialog(parent)
{
    SetContentWnd(new CLocalLogExport(GetSetUpUiWidget(), searchMode));
    SetTitle(searchMode ? tr("Search Alarm Log") : tr("Open Alarm Log"));
    setFixedSize(1024, 768);
    SetCloseBtnVisible(true);
}
} // namespace Tessel
