/*
 * Shows one alarm record in a fixed-size dialog: its texts, a snapshot and, if there is one, a
 * comparison picture. One ShowFcInfo overload loads the pictures from local paths, the other
 * downloads them from a storage server through a login ID. Both call ShowTexts first, because it
 * also sets the width that SetPicture scales to.
 */
#include "ui/LocalLog/FCAlarmPictureWidget.h"

#include "ui_CFCAlarmPictureDialog.h"

#include "logical/Local/PictureStorage.h"

#include <OxelGUIToolkit/GUIToolkit.h>
#include <Tamber/Singleton.h>

#include <QtCore/QDebug>
#include <QtGui/QPixmap>

namespace Tessel
{
namespace
{
constexpr int kPictureWidth = 427;
constexpr int kFaceCaptureWidth = 873;
constexpr int kPictureHeight = 437;
} // namespace

CFCAlarmPictureWidget::CFCAlarmPictureWidget(QWidget* parent)
    : CBaseDialog(parent), m_pUi(new Ui_CFCAlarmPictureDialog), m_sizePicture(kPictureWidth, kPictureHeight)
{
    setFixedSize(900, 600);
    SetCloseBtnVisible(true);
    SetTitle(tr("Detail"));
    m_pUi->setupUi(GetSetUpUiWidget());
    // The captions are translated once, here; ShowTexts only puts them in front of the values.
    m_strAlarmTime = tr("Alarm Time") + ":";
    m_strDeviceName = tr("Device Name:");
    m_strAlarmType = tr("Alarm Type:");
    m_strDeviceIP = tr("Device IP") + ":";
}

CFCAlarmPictureWidget::~CFCAlarmPictureWidget()
{
    delete m_pUi;
}

void CFCAlarmPictureWidget::ShowTexts(const Tessel::PicInfo& info)
{
    m_pUi->m_pLabelDeviceIP->setText(m_strDeviceIP + info.strDeviceIP);
    m_pUi->m_pLabelSnapTime->setText(m_strAlarmTime + info.strAlarmTime);
    m_pUi->m_pLabelDeviceName->setText(m_strDeviceName + info.strDeviceName);
    m_pUi->m_pLabelAlarmType->setText(m_strAlarmType + info.strAlarmType);
    m_pUi->m_pLabelDetail->setText(info.strDetail);
    // A face capture has only a snapshot, which then takes almost the whole width.
    m_sizePicture.setWidth(info.strAlarmType == tr("Face Capture") ? kFaceCaptureWidth : kPictureWidth);
}

void CFCAlarmPictureWidget::SetPicture(QLabel* label, const QPixmap& picture)
{
    // The picture is stretched to the target size without keeping its proportions: 1920 x 1080
    // becomes 427 x 437.
    label->setPixmap(picture.scaled(m_sizePicture, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

void CFCAlarmPictureWidget::ShowFcInfo(Tessel::PicInfo info)
{
    ShowTexts(info);
    // A missing or unreadable file gives a null pixmap, so the frame is hidden in that case as
    // well as for an empty path.
    const QPixmap contrast(info.strContrastPicture);
    if (contrast.isNull())
    {
        m_pUi->m_pMatchPicFrame->hide();
    }
    else
    {
        m_pUi->m_pMatchPicFrame->show();
        SetPicture(m_pUi->m_pLabelMatchPic, contrast);
    }
    SetPicture(m_pUi->m_pLabelPic, QPixmap(info.strSnapPicture));
}

void CFCAlarmPictureWidget::ShowFcInfo(int loginID, Tessel::PicInfo info)
{
    ShowTexts(info);
    // Old pictures are cleared first, since a failed download returns without touching its label
    // and would leave the previous record's picture beside the new texts.
    m_pUi->m_pLabelPic->setPixmap(QPixmap());
    m_pUi->m_pLabelMatchPic->setPixmap(QPixmap());
    // Only an empty URL hides the frame; if the download fails, the frame stays visible and blank.
    if (info.strContrastPicture.isEmpty())
    {
        m_pUi->m_pMatchPicFrame->hide();
    }
    else
    {
        m_pUi->m_pMatchPicFrame->show();
        ShowPicByStorageServer(loginID, info.strContrastPicture, false);
    }
    ShowPicByStorageServer(loginID, info.strSnapPicture, true);
}

void CFCAlarmPictureWidget::ShowPicByStorageServer(int loginID, const QString& url, bool snapshot)
{
    if (loginID == -1)
    {
        return;
    }
    // Kept in a variable because the same text is needed again to release the buffer.
    const std::string text = OxelGUIToolkit::ConvertFromUnicode(url).c_str();
    tessel::CPictureStorage* storage = Tamber::CSingleton<tessel::CPictureStorage>::Instance();
    unsigned char* buffer = nullptr;
    unsigned int size = 0;
    if (storage->DownloadPicFromStorageServer(buffer, size, loginID, text) != 0)
    {
        return;
    }
    QPixmap picture;
    if (buffer != nullptr && picture.loadFromData(buffer, size))
    {
        SetPicture(snapshot ? m_pUi->m_pLabelPic : m_pUi->m_pLabelMatchPic, picture);
    }
    else
    {
        qDebug() << "Failed to load image";
    }
    // Reached whether or not the data could be decoded; the pixmap holds its own decoded image by
    // now and no longer needs the buffer.
    storage->FreeDownloadPicBuffer(text);
}
} // namespace Tessel
