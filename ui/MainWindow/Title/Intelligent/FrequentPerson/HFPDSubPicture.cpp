#include "ui/MainWindow/Title/Intelligent/FrequentPerson/HFPDSubPicture.h"

#include "controller/Plugin/ICamera.h"

#include <OxelGUIToolkit/GUIToolkit.h>

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

CHFPDSubPicture::CHFPDSubPicture(QWidget* parent) : OxelGUIToolkit::CBaseDialogWithBottom(parent)
{
    auto* layout = new QVBoxLayout(GetSetUpUiWidget());
    m_pSummary = new QLabel(GetSetUpUiWidget());
    // The camera name comes from a device.
    m_pSummary->setTextFormat(Qt::PlainText);
    layout->addWidget(m_pSummary);
    SetCloseBtnVisible(true);
    SetCancelBtnVisible(false);
}

void CHFPDSubPicture::SetPictureData(std::vector<Rekmo::SearchTaskHFPDDeatilData> records,
                                     std::vector<tessel::ICamera*> cameras, tessel::ICamera* camera)
{
    m_vecRecords = std::move(records);
    m_vecCameras = std::move(cameras);
    m_pCamera = camera;
}

bool CHFPDSubPicture::ShowUI()
{
    if (m_vecRecords.empty())
    {
        m_pSummary->clear();
        return false;
    }
    const QString camera = m_pCamera != nullptr
                               ? OxelGUIToolkit::ConvertToUnicode(m_pCamera->GetCameraName().c_str(), nullptr)
                               : QString();
    m_pSummary->setText(tr("%1 records, camera %2").arg(m_vecRecords.size()).arg(camera));
    return true;
}

QString CHFPDSubPicture::SummaryText() const
{
    return m_pSummary->text();
}
