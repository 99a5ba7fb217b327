#include "ui/LocalLog/KelvaLogEntries.h"

#include "logical/InterfaceSet.h"
#include "ui/LocalLog/KelvaLogWidget.h"
#include "ui/LocalLog/LoadKelvaLogFile.h"
#include "ui/MainWindow/Title/TitleMenuResources.h"
#include <PluginAPI/Device/AbstractDeviceStruct.h>
#include <PluginAPI/Device/AbstractNorvDeviceManager.h>

#include <OxelGUIToolkit/UiSingleton.h>
#include <Tamber/Singleton.h>
#include <Vistrel/InformationMgr.h>

#include <QtCore/QPointer>
#include <QtGui/QPixmap>

namespace Tessel
{
namespace
{
QPixmap MenuPicture(const char* path)
{
    InitTitleMenuResources();
    return QPixmap(QString::fromLatin1(path));
}

const char kLogIcon[] = ":/Tessel/Menu/Images/System/Menu/LocalLogSearch.png";
const char kFileIcon[] = ":/Tessel/Menu/Images/System/Menu/Log.png";
// The tiles show the control panel's size, as every other tile does.
const char kLogTile[] = ":/Tessel/ControlPanel/Images/ControlPanel/KelvaLog.png";
const char kFileTile[] = ":/Tessel/ControlPanel/Images/ControlPanel/KelvaLogFile.png";

template <class Window> Window* Shown(QPointer<Window>& window, QWidget* parent)
{
    if (window.isNull())
    {
        window = new Window(parent);
    }
    window->show();
    window->raise();
    return window.data();
}
} // namespace

QString CKelvaLogEntry::GetFrameID() const
{
    return QStringLiteral("KelvaLog");
}

QString CKelvaLogEntry::GetPanelName() const
{
    return tr("Recorder Log");
}

QString CKelvaLogEntry::GetPanelDescription() const
{
    return tr("Search the recorder's log and the client's operation log");
}

QPixmap CKelvaLogEntry::GetPanelIcon() const
{
    return QPixmap(QString::fromLatin1(kLogTile));
}

QPixmap CKelvaLogEntry::GetTabIcon() const
{
    return MenuPicture(kLogIcon);
}

QPixmap CKelvaLogEntry::GetMenuIcon() const
{
    return MenuPicture(kLogIcon);
}

int CKelvaLogEntry::RecorderLoginID()
{
    tessel::IAbstractNorvDeviceManager* manager =
        Tamber::CSingleton<tessel::CInterfaceSet>::Instance()->GetIAbstractNorvDeviceManager();
    std::vector<tessel::AbstractNorvDeviceStruct> records;
    if (manager == nullptr || !manager->GetDeviceStructs(records))
    {
        return -1;
    }
    for (const tessel::AbstractNorvDeviceStruct& record : records)
    {
        if (record.iUserID >= 0 && record.iChannelCount > 1)
        {
            return record.iUserID;
        }
    }
    return -1;
}

void CKelvaLogEntry::ShowDialog(QWidget* parent)
{
    static QPointer<CKelvaLogWidget> s_pPage;
    const int loginID = RecorderLoginID();
    if (loginID < 0)
    {
        OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance()->ShowInformationAtScreenRightBottom(
            tr("No recorder is logged in."), parent, false, false, false);
        return;
    }
    if (s_pPage.isNull())
    {
        s_pPage = new CKelvaLogWidget(parent);
    }
    s_pPage->SetLoginID(loginID);
    Shown(s_pPage, parent);
}

QString CKelvaLogFileEntry::GetFrameID() const
{
    return QStringLiteral("KelvaLogFile");
}

QString CKelvaLogFileEntry::GetPanelName() const
{
    return tr("Recorder Log File");
}

QString CKelvaLogFileEntry::GetPanelDescription() const
{
    return tr("Open a backed-up recorder log file");
}

QPixmap CKelvaLogFileEntry::GetPanelIcon() const
{
    return QPixmap(QString::fromLatin1(kFileTile));
}

QPixmap CKelvaLogFileEntry::GetTabIcon() const
{
    return MenuPicture(kFileIcon);
}

QPixmap CKelvaLogFileEntry::GetMenuIcon() const
{
    return MenuPicture(kFileIcon);
}

void CKelvaLogFileEntry::ShowDialog(QWidget* parent)
{
    static QPointer<LoadKelvaLogFile> s_pViewer;
    Shown(s_pViewer, parent);
}
} // namespace Tessel
