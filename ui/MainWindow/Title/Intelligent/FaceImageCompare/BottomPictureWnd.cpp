#include "ui/MainWindow/Title/Intelligent/FaceImageCompare/BottomPictureWnd.h"

#include "ui/MainWindow/Title/Intelligent/FaceImageCompare/FaceRectPixels.h"

#include <OxelGUIToolkit/File.h>
#include <OxelGUIToolkit/Label.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Vistrel/InformationMgr.h>

#include <QtCore/QBuffer>
#include <QtCore/QDebug>
#include <QtGui/QPixmap>
#include <QtGui/QResizeEvent>
#include <QtWidgets/QGridLayout>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

CBottomPictureWnd::CBottomPictureWnd(QWidget* parent) : QFrame(parent)
{
    setMouseTracking(true);
    auto* layout = new QGridLayout(this);
    layout->setObjectName(QStringLiteral("gridLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pLabelFacePicture = new OxelGUIToolkit::CLabel(this);
    m_pLabelFacePicture->setObjectName(QStringLiteral("m_pLabelFacePicture"));
    m_pLabelFacePicture->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_pLabelFacePicture->setMouseTracking(true);
    m_pLabelFacePicture->setAlignment(Qt::AlignCenter);
    m_pLabelFacePicture->setStyleSheet(
        OxelGUIToolkit::CFile::ReadAll(QStringList{QStringLiteral("Tessel.qss")}, QStringLiteral(":/Tessel/Qss/Qss/Tessel/")));
    m_pLabelFacePicture->setText(tr("Please config the storage server"));
    layout->addWidget(m_pLabelFacePicture, 0, 0);
    connect(m_pLabelFacePicture, &OxelGUIToolkit::CLabel::SignalDoubleClicked, this,
            &CBottomPictureWnd::SignalAlarmPictureDoubleClicked);
}

CBottomPictureWnd::~CBottomPictureWnd() = default;

QSize CBottomPictureWnd::DisplaySize(const QSize& picture, const QSize& target) const
{
    const int wp = picture.width();
    const int hp = picture.height();
    const int wt = target.width();
    const int ht = target.height();
    if (m_bScaleWindow)
    {
        return target;
    }
    if (m_bScaleOrigin)
    {
        if (wp <= 0 || hp <= 0 || wt <= 0 || ht <= 0)
        {
            return QSize();
        }
        const float pictureRatio = static_cast<float>(hp) / static_cast<float>(wp);
        const float targetRatio = static_cast<float>(ht) / static_cast<float>(wt);
        if (pictureRatio > targetRatio)
        {
            return QSize(static_cast<int>(static_cast<long long>(wp) * ht / hp), ht);
        }
        return QSize(wt, static_cast<int>(static_cast<long long>(hp) * wt / wp));
    }
    return QSize(std::min(wp, wt), std::min(hp, ht));
}

void CBottomPictureWnd::ShowPictureByBuffer(const unsigned char* data, unsigned int length,
                                            const tessel::AlarmPictureRect& rect)
{
    QPixmap picture;
    if (data == nullptr || length == 0 || length > static_cast<unsigned int>(std::numeric_limits<int>::max()) ||
        !picture.loadFromData(data, length))
    {
        qDebug() << "loading the alarm image data failed";
        return;
    }
    const bool whole = rect.fX == 0.0f && rect.fY == 0.0f && rect.fWidth == 1.0f && rect.fHeight == 1.0f;
    if (!whole)
    {
        const float w = static_cast<float>(picture.width());
        const float h = static_cast<float>(picture.height());
        const QRectF area = Tessel::FaceRectPixels(rect.fX, rect.fY, rect.fWidth, rect.fHeight, w, h);
        const QRect crop(static_cast<int>(std::floor(area.x())), static_cast<int>(std::floor(area.y())),
                         static_cast<int>(std::floor(area.width())), static_cast<int>(std::floor(area.height())));
        if (!crop.isEmpty())
        {
            picture = picture.copy(crop);
        }
    }
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPEG", 70);
    const QSize size = DisplaySize(picture.size(), m_pLabelFacePicture->size());
    m_pLabelFacePicture->setPixmap(picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    m_pPicBuffer.reset(new unsigned char[static_cast<std::size_t>(jpeg.size()) + 1]);
    std::memcpy(m_pPicBuffer.get(), jpeg.constData(), static_cast<std::size_t>(jpeg.size()));
    m_nPicBufferLen = static_cast<unsigned int>(jpeg.size());
}

unsigned char* CBottomPictureWnd::GetPicBuffer(unsigned int& length)
{
    length = m_nPicBufferLen;
    return m_pPicBuffer.get();
}

void CBottomPictureWnd::SetPicStyleSheet(const QString& style)
{
    m_pLabelFacePicture->setStyleSheet(style);
}

void CBottomPictureWnd::FreeBuffer()
{
    m_pPicBuffer.reset();
    m_nPicBufferLen = 0;
}

void CBottomPictureWnd::SetShowConfig()
{
    m_pLabelFacePicture->clear();
    m_pLabelFacePicture->setText(tr("Please config the storage server"));
    m_strAlarmImageUrl.clear();
    FreeBuffer();
}

void CBottomPictureWnd::SetPictureSizeScaleWindow(bool scale)
{
    m_bScaleWindow = scale;
}

void CBottomPictureWnd::SetPictureScaleOrigin(bool scale)
{
    m_bScaleOrigin = scale;
}

std::string CBottomPictureWnd::GetAlarmImageUrl() const
{
    return m_strAlarmImageUrl;
}

void CBottomPictureWnd::OnAlarmImageDownloadSucceed(const QByteArray& /*bytes*/) {}

void CBottomPictureWnd::OnAlarmImageDownloadFailed(const QByteArray& url, const QString& error)
{
    if (url.isEmpty() || url.toStdString() != m_strAlarmImageUrl)
    {
        return;
    }
    m_pLabelFacePicture->setPixmap(QPixmap());
    m_strAlarmImageUrl.clear();
    FreeBuffer();
    OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance()->ShowInformationAtScreenRightBottom(
        tr("Download alarm images failed.") + error, this);
}

void CBottomPictureWnd::OnAlarmImageDownloadFinished(const QString& error)
{
    if (!error.isEmpty())
    {
        OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance()->ShowLastErrorInfo(
            error, QString(), tr("Download alarm images failed."), this);
    }
}

void CBottomPictureWnd::resizeEvent(QResizeEvent* event)
{
    if (!m_pLabelFacePicture->pixmap(Qt::ReturnByValue).isNull() && m_pPicBuffer && m_nPicBufferLen > 0)
    {
        QPixmap picture;
        if (!picture.loadFromData(m_pPicBuffer.get(), m_nPicBufferLen))
        {
            qDebug() << "loading the alarm image data failed";
            QFrame::resizeEvent(event);
            return;
        }
        const QSize size = DisplaySize(picture.size(), event->size());
        m_pLabelFacePicture->setPixmap(picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    QFrame::resizeEvent(event);
}
