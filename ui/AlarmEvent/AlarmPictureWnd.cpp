#include "ui/AlarmEvent/AlarmPictureWnd.h"

#include "logical/Alarm/AlarmImageDownloader.h"

#include <QtCore/QEvent>
#include <QtCore/QMetaObject>
#include <QtCore/QPointer>
#include <QtGui/QImage>
#include <QtGui/QMouseEvent>
#include <QtGui/QPixmap>
#include <QtWidgets/QLabel>
#include <QtWidgets/QStyle>
#include <QtWidgets/QVBoxLayout>

#include <limits>
#include <string>

namespace
{
constexpr unsigned int kNoCloudCamera = 0xFFFFFFFF;
}

// The downloader tells its observers on the notify loop; a picture's bytes are only valid until the next request,
// so they are copied there and then and handed to the window's thread.
class CAlarmPictureWnd::CDownload final : public tessel::CAlarmImageDownloaderObserver
{
public:
    explicit CDownload(CAlarmPictureWnd* window) : m_window(window) { m_downloader.RegisterObserver(this); }
    ~CDownload() { m_downloader.SyncUnregisterObserver(this); }
    CDownload(const CDownload&) = delete;
    CDownload& operator=(const CDownload&) = delete;

    tessel::CAlarmImageDownloader& Downloader() { return m_downloader; }

    void UpdateAlarmImageDownloaderState(const Param& param) override
    {
        const QString url = QString::fromStdString(param.strUrl);
        if (param.eState == STATE_PICTURE_DONE)
        {
            // Copied under the downloader's lock: the window's thread may start a new request meanwhile.
            std::string picture;
            if (!m_downloader.CopyAlarmImage(picture, param.strUrl) ||
                picture.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()))
            {
                QMetaObject::invokeMethod(m_window, "OnPictureFailed", Qt::QueuedConnection, Q_ARG(QString, url));
                return;
            }
            const QByteArray bytes(picture.data(), static_cast<int>(picture.size()));
            QMetaObject::invokeMethod(m_window, "OnPictureArrived", Qt::QueuedConnection, Q_ARG(QString, url),
                                      Q_ARG(QByteArray, bytes));
        }
        else if (param.eState == STATE_PICTURE_FAILED)
        {
            QMetaObject::invokeMethod(m_window, "OnPictureFailed", Qt::QueuedConnection, Q_ARG(QString, url));
        }
    }

private:
    // Alive while this object is: the window deletes it (and so waits for running notices) before it goes.
    CAlarmPictureWnd* m_window;
    tessel::CAlarmImageDownloader m_downloader;
};

CAlarmPictureWnd::CAlarmPictureWnd(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("m_pAlarmPictureWndNonSelectd"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    m_pPicture = new QLabel(this);
    m_pPicture->setAlignment(Qt::AlignCenter);
    m_pPicture->setMinimumSize(1, 1);
    m_pPicture->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_pPicture->setTextFormat(Qt::PlainText);
    m_pPicture->installEventFilter(this);
    layout->addWidget(m_pPicture);
    m_pDownload = std::make_unique<CDownload>(this);
}

CAlarmPictureWnd::~CAlarmPictureWnd()
{
    // First: no notice may reach the window while it goes.
    m_pDownload.reset();
}

void CAlarmPictureWnd::SetAlarmParameter(int id, const std::string& url, unsigned int cloudCameraID)
{
    if (url == m_strUrl)
    {
        return;
    }
    m_strUrl = url;
    m_iId = id;
    ClearPicture();
    if (url.empty())
    {
        return;
    }
    tessel::CAlarmImageDownloader& downloader = m_pDownload->Downloader();
    if (m_eUrlType == tessel::AlarmPictureUrlType::ALARM_PICTURE_BY_URL)
    {
        downloader.DownloadAlarmImages(id, {url}, tessel::ImageDownloadParam::FROM_DEVICE);
    }
    else if (cloudCameraID != kNoCloudCamera)
    {
        downloader.DownloadAlarmImagesFromQuelt(cloudCameraID, {url});
    }
    else
    {
        downloader.DownloadAlarmImages(id, {url}, tessel::ImageDownloadParam::FROM_STORAGE_SERVER);
    }
}

void CAlarmPictureWnd::SetWindowSelected(bool selected)
{
    setObjectName(selected ? QStringLiteral("m_pAlarmPictureWndSelectd")
                           : QStringLiteral("m_pAlarmPictureWndNonSelectd"));
    style()->unpolish(this);
    style()->polish(this);
    update();
}

void CAlarmPictureWnd::SetShowConfig()
{
    SetShowTip(tr("Please config the storage server"));
}

void CAlarmPictureWnd::SetShowTip(const QString& tip)
{
    ClearPicture();
    m_pPicture->setText(tip);
    m_strUrl.clear();
    m_iId = -1;
}

bool CAlarmPictureWnd::IsSupportAlarmImage(tessel::IAbstractChannel* /*channel*/, int /*loginID*/) const
{
    // Only the picture controller can ask the storage server; without it nothing is known to be supported.
    return false;
}

void CAlarmPictureWnd::SetPicStyleSheet(const QString& styleSheet)
{
    m_pPicture->setStyleSheet(styleSheet);
}

void CAlarmPictureWnd::SetPictureScaleOrigin(bool origin)
{
    m_bScaleOrigin = origin;
    ShowPicture();
}

void CAlarmPictureWnd::SetPictureRectToCut(const tessel::AlarmPictureRect& rect)
{
    m_cut = rect;
}

bool CAlarmPictureWnd::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pPicture)
    {
        if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        {
            emit SignalClicked();
        }
        else if (event->type() == QEvent::MouseButtonDblClick)
        {
            emit SignalAlarmPictureDoubleClicked();
        }
    }
    return QFrame::eventFilter(watched, event);
}

void CAlarmPictureWnd::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    ShowPicture();
}

void CAlarmPictureWnd::OnPictureArrived(const QString& url, const QByteArray& bytes)
{
    // A notice of an earlier request that was already on its way.
    if (url.toStdString() != m_strUrl)
    {
        return;
    }
    m_picture = bytes;
    ShowPicture();
}

void CAlarmPictureWnd::OnPictureFailed(const QString& url)
{
    if (url.toStdString() == m_strUrl)
    {
        m_pPicture->setText(tr("Failed to get the picture."));
    }
}

void CAlarmPictureWnd::ClearPicture()
{
    m_picture.clear();
    m_pPicture->clear();
}

void CAlarmPictureWnd::ShowPicture()
{
    if (m_picture.isEmpty())
    {
        return;
    }
    QImage image = QImage::fromData(m_picture);
    if (image.isNull())
    {
        m_pPicture->setText(tr("Failed to get the picture."));
        return;
    }
    if (m_cut.fWidth > 0.0F && m_cut.fHeight > 0.0F)
    {
        const QRect cut(static_cast<int>(m_cut.fX * image.width()), static_cast<int>(m_cut.fY * image.height()),
                        static_cast<int>(m_cut.fWidth * image.width()),
                        static_cast<int>(m_cut.fHeight * image.height()));
        const QRect inside = cut.intersected(image.rect());
        if (!inside.isEmpty())
        {
            image = image.copy(inside);
        }
    }
    QPixmap picture = QPixmap::fromImage(image);
    if (!m_bScaleOrigin)
    {
        picture = picture.scaled(m_pPicture->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    m_pPicture->setPixmap(picture);
}
