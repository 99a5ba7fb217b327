#include "ui/LocalLog/LogImportAndExportWidget.h"

#include "ui/LocalLog/LocalLogExport.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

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
#if defined(__GLIBC__)
        // The allocator keeps freed rows for reuse; once the tool and all its children are gone, the pages go back
        // to the system.
        connect(tool.data(), &QObject::destroyed, QCoreApplication::instance(),
                [] { QTimer::singleShot(0, QCoreApplication::instance(), [] { malloc_trim(0); }); });
#endif
    }
    tool->show();
    return tool.data();
}
} // namespace Tessel
