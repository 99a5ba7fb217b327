#include "ui/MainWindow/Title/Intelligent/FrequentPerson/HFPDFacePicsWidget.h"

#include <QtGui/QPixmap>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

namespace Tessel
{
CHFPDFacePicsWidget::CHFPDFacePicsWidget(QWidget* parent) : QFrame(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(3, 3, 3, 3);
    m_pPicture = new QLabel(this);
    m_pPicture->setMinimumSize(40, 40);
    m_pPicture->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_pPicture, 1);
    auto* texts = new QVBoxLayout();
    // Device texts: never read as markup.
    m_pCameraText = new QLabel(this);
    m_pCameraText->setTextFormat(Qt::PlainText);
    m_pTimeText = new QLabel(this);
    m_pTimeText->setTextFormat(Qt::PlainText);
    m_pBtnMore = new QPushButton(tr("More"), this);
    texts->addWidget(m_pCameraText);
    texts->addWidget(m_pTimeText);
    texts->addStretch();
    texts->addWidget(m_pBtnMore);
    layout->addLayout(texts, 1);
    connect(m_pBtnMore, &QPushButton::clicked, this, &CHFPDFacePicsWidget::SignalHFPDBtnMoreClick);
}

void CHFPDFacePicsWidget::ShowMultiHFPDPics(unsigned int cameraID,
                                            const std::vector<tessel::AlarmPictureBufferInfo>& pictures,
                                            const tessel::IntelAlarmInfoStruct&, const QString& time,
                                            const QString& cameraText, tessel::ICamera* camera)
{
    m_uiCameraID = cameraID;
    m_pCamera = camera;
    m_pCameraText->setText(cameraText);
    m_pTimeText->setText(time);
    m_picture.clear();
    m_pPicture->clear();
    if (pictures.empty() || pictures.front().pPicData == nullptr || pictures.front().uiPicLen == 0)
    {
        return;
    }
    m_picture = QByteArray(reinterpret_cast<const char*>(pictures.front().pPicData),
                           static_cast<int>(pictures.front().uiPicLen));
    QPixmap face;
    if (face.loadFromData(m_picture))
    {
        m_pPicture->setPixmap(face.scaled(m_pPicture->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
}

bool CHFPDFacePicsWidget::GetImgBuffer(char** bytes, unsigned int& length)
{
    if (bytes == nullptr || m_picture.isEmpty())
    {
        return false;
    }
    *bytes = m_picture.data();
    length = static_cast<unsigned int>(m_picture.size());
    return true;
}

tessel::ICamera* CHFPDFacePicsWidget::GetRecordDataIndex(std::string& recordIndex, unsigned int& cameraID) const
{
    recordIndex.clear();
    cameraID = m_uiCameraID;
    return m_pCamera;
}

QString CHFPDFacePicsWidget::CameraText() const
{
    return m_pCameraText->text();
}

QString CHFPDFacePicsWidget::TimeText() const
{
    return m_pTimeText->text();
}
} // namespace Tessel
