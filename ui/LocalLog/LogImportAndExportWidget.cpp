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

CLogImportAndExportWidget* CLogImportAndExportWidget::ShowTool(QPointer<CLogImportAndExportWidget>& tool,
                                                               QWidget* parent, bool searchMode)
{
    if (tool.isNull())
    {
        tool = new CLogImportAndExportWidget(parent, searchMode);
        tool->setAttribute(Qt::WA_DeleteOnClose);
    }
    tool->show();
    return tool.data();
}
} // namespace Tessel
