#include "ui/MainWindow/Title/Intelligent/FaceCheckIn/FaceCheckInExportPicture.h"
#include "ui/MainWindow/Title/Intelligent/FaceCheckIn/FaceCheckInSearch/FaceCheckInSearchManager.h"
#include "ui_FaceCheckInExportPicture.h"

#include "controller/Plugin/ICamera.h"
#include "logical/InterfaceSet.h"

#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/InformationDlg.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <OxelGUIToolkit/WaitWatcher.h>
#include <Tamber/Singleton.h>
#include <Vistrel/PublicClientController.h>

#include <QtCore/QDateTime>
#include <QtCore/QFile>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QPushButton>

namespace Tessel
{
namespace
{
const char kLoadingAnimation[] = ":/Tessel/Dialog/Images/Public/Control/Dialog/Loading.gif";
} // namespace

CFaceCheckInExportPicture::CFaceCheckInExportPicture(QWidget* parent)
    : OxelGUIToolkit::CBaseDialogWithBottom(parent), m_pUi(new Ui_CFaceCheckInExportPicture)
{
    m_pUi->setupUi(GetSetUpUiWidget());
    ReConnect(GetConfirmBtn(), SIGNAL(clicked()), this, SLOT(OnConfirm()));
}

CFaceCheckInExportPicture::~CFaceCheckInExportPicture()
{
    delete m_pUi;
}

void CFaceCheckInExportPicture::SetParama(const SearchFaceCheckInInfo& info, unsigned int total,
                                          const tessel::ICamera* camera)
{
    m_struInfo = info;
    m_uiTotal = total;
    m_pCamera = camera;
    m_strDeviceGUID = camera != nullptr ? camera->GetDeviceGUID() : std::string();
}

void CFaceCheckInExportPicture::SetExportUI()
{
    m_pUi->m_pRadioAll->setText(tr("All"));
    m_pUi->m_pLabelCount->setText(tr("Number") + QStringLiteral(": ") + QString::number(m_uiTotal));
    GetConfirmBtn()->setEnabled(m_pCamera != nullptr && m_uiTotal > 0);
}

void CFaceCheckInExportPicture::OnConfirm()
{
    const QString name = QStringLiteral("FaceCheckInRecord_") +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyy_MM_dd_hh_mm_ss")) +
                         QStringLiteral(".xls");
    m_strFile = QFileDialog::getSaveFileName(this, tr("Export Face Recognition Check-in Records"), name);
    if (m_strFile.isEmpty())
    {
        return;
    }
    m_bExported = false;
    OxelGUIToolkit::CUiSingleton<OxelGUIToolkit::CWaitWatcher>::Instance()->Run(
        this, &CFaceCheckInExportPicture::ExportPackage, OxelGUIToolkit::GetParentWindow(this),
        QString::fromLatin1(kLoadingAnimation), tr("Processing..."));
    if (m_bExported)
    {
        OxelGUIToolkit::CInformationDlg::ShowInformationAtScreenRightBottom(tr("Downloaded."), parentWidget());
    }
    else
    {
        CPublicClientController* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
        OxelGUIToolkit::CInformationDlg::ShowInformationAtScreenRightBottom(
            tr("Downloading failed.") + (facade != nullptr ? facade->GetErrorInfo() : QString()), parentWidget());
    }
    accept();
}

void CFaceCheckInExportPicture::ExportPackage()
{
    const CFaceCheckInSearchManager* manager = OxelGUIToolkit::CObjectSingleton<CFaceCheckInSearchManager>::Current();
    if (manager == nullptr || m_pCamera == nullptr)
    {
        return;
    }
    std::string url;
    if (!manager->ExportSearchDataPackage(m_pCamera, m_struInfo, url))
    {
        return;
    }
    tessel::AbstractNorvDeviceStruct device;
    tessel::CInterfaceSet* services = Tamber::CSingleton<tessel::CInterfaceSet>::Instance();
    if (services == nullptr || !services->GetAbstractDeviceStructByDeviceGUID(device, m_strDeviceGUID))
    {
        return;
    }
    unsigned char* buffer = nullptr;
    unsigned int length = 0;
    if (!manager->DownLoadDataByurl(buffer, length, device.stDetail.stLoginParam, url))
    {
        return;
    }
    QFile file(m_strFile);
    m_bExported = file.open(QIODevice::WriteOnly) &&
                  file.write(reinterpret_cast<const char*>(buffer), length) == static_cast<qint64>(length);
    delete[] buffer;
}
} // namespace Tessel
