/*
 * Shows one alarm picture in a label and keeps its encoded bytes for resizing and for
 * GetPicBuffer. A download starts in SetAlarmParameter and comes back through
 * OnAlarmImageDownloadSucceed, which takes it only if its URL is still m_strUrl; clearing that
 * string is how a tip or a failure turns late results away. Handed-in bytes and the empty picture
 * skip the download. Each way ends in ShowScaled for the label and SetBuffer for the bytes, and
 * resizeEvent later decodes those bytes again.
 */
#include "ui/AlarmEvent/AlarmPictureWnd.h"

#include "logical/Alarm/AlarmImageBuffer.h"
#include "ui/AlarmEvent/AlarmPictureController.h"
#include "ui_AlarmPictureWnd.h"

#include <OxelGUIToolkit/File.h>
#include <OxelGUIToolkit/Label.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Tamber/Log.h>
#include <Vistrel/InformationMgr.h>

#include <QtCore/QBuffer>
#include <QtGui/QPixmap>
#include <QtGui/QResizeEvent>
#include <QtWidgets/QLabel>
#include <QtWidgets/QStyle>

#include <algorithm>
#include <cstring>
#include <limits>

// Stands outside any namespace because Q_INIT_RESOURCE declares a function of the resource file
// and cannot be used inside one.
static void InitAlarmPictureWndResources()
{
    Q_INIT_RESOURCE(AlarmPictureWnd);
}

namespace
{
const char kLogCategory[] = "[AlarmPictureWnd]";
constexpr unsigned int kNoCloudChannel = 0xFFFFFFFF;
constexpr int kJpegQuality = 70;
const char kEmptyPicture[] = ":/Tessel/Icon/Images/Public/Icon/EmptyPicture.png";
const char kAddIconStyle[] = "image: url(:/Tessel/Icon/Images/Public/Icon/Add.png);border: none";

bool Decode(QPixmap& picture, const unsigned char* data, unsigned long long length)
{
    // The limit is the largest int, so the later narrowing casts to uint and int keep the value.
    if (data == nullptr || length == 0 || length > static_cast<unsigned long long>(std::numeric_limits<int>::max()))
    {
        return false;
    }
    return picture.loadFromData(data, static_cast<uint>(length));
}

// A null picture cannot be saved and gives an empty array, which SetBuffer turns into no buffer at
// all.
QByteArray Jpeg(const QPixmap& picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPEG", kJpegQuality);
    return bytes;
}
} // namespace

CAlarmPictureWnd::CAlarmPictureWnd(QWidget* parent) : QFrame(parent)
{
    InitAlarmPictureWndResources();
    setObjectName(QStringLiteral("m_pAlarmPictureWndNonSelectd"));
    setMouseTracking(true);
    m_pPictureController = new Tessel::CAlarmPictureController(this);
    // The form object may be local: the widgets it creates become children of this window and live
    // on, and only the label's pointer is needed later.
    Ui::CAlarmPictureWnd ui;
    ui.setupUi(this);
    m_pLabelAlarmPicture = ui.m_pLabelAlarmPicture;
    m_pLabelAlarmPicture->setStyleSheet(
        OxelGUIToolkit::CFile::ReadAll({QStringLiteral("Tessel.qss")}, QStringLiteral(":/Tessel/Qss/Qss/Tessel/")));
    connect(m_pLabelAlarmPicture, &OxelGUIToolkit::CLabel::SignalDoubleClicked, this,
            &CAlarmPictureWnd::SignalAlarmPictureDoubleClicked);
    connect(m_pLabelAlarmPicture, &OxelGUIToolkit::CLabel::SignalMouseClicked, this, &CAlarmPictureWnd::OnLabelClicked);
}

CAlarmPictureWnd::~CAlarmPictureWnd() = default;

void CAlarmPictureWnd::SetAlarmParameter(int loginID, const std::string& url, unsigned int cloudChannelID)
{
    // Only the URL is compared, so a new login or channel with the same URL starts nothing. A tip
    // or a failed download empties m_strUrl, which lets the same URL be asked for again.
    if (url == m_strUrl)
    {
        return;
    }
    m_strUrl = url;
    m_iLoginID = loginID;
    m_pLabelAlarmPicture->clear();
    // The bytes of the previous alarm must not be handed out as this one's while it is fetched.
    FreeBuffer();
    // An earlier download may still be running here; its result is dropped on arrival because its
    // URL no longer equals m_strUrl.
    if (url.empty())
    {
        return;
    }
    if (m_pPictureController != nullptr)
    {
        // Without this each new URL would add another set of connections, and one notice would run
        // the slots several times. The new connections must stand before the request, since a
        // refused request emits its finished signal from inside the call.
        disconnect(m_pPictureController, nullptr, this, nullptr);
    }
    else
    {
        m_pPictureController = new Tessel::CAlarmPictureController(this);
    }
    connect(m_pPictureController, &Tessel::CAlarmPictureController::SignalAlarmImageDownloadSucceed, this,
            &CAlarmPictureWnd::OnAlarmImageDownloadSucceed);
    connect(m_pPictureController, &Tessel::CAlarmPictureController::SignalAlarmImageDownloadFailed, this,
            &CAlarmPictureWnd::OnAlarmImageDownloadFailed);
    connect(m_pPictureController, &Tessel::CAlarmPictureController::SignalAlarmImageDownloadFinished, this,
            &CAlarmPictureWnd::OnAlarmImageDownloadFinished);
    // The URL type decides first: by URL asks the device, whatever the cloud channel is. Otherwise
    // a cloud channel other than 0xFFFFFFFF selects the cloud, and the storage server is what
    // remains.
    if (m_eUrlType == tessel::AlarmPictureUrlType::ALARM_PICTURE_BY_URL)
    {
        m_pPictureController->DownloadAlarmImage(loginID, url, tessel::ImageDownloadParam::FROM_DEVICE);
    }
    else if (cloudChannelID != kNoCloudChannel)
    {
        m_pPictureController->DownloadAlarmImageFromQuelt(cloudChannelID, url);
    }
    else
    {
        m_pPictureController->DownloadAlarmImage(loginID, url, tessel::ImageDownloadParam::FROM_STORAGE_SERVER);
    }
}

void CAlarmPictureWnd::ShowPictureByBuffer(const unsigned char* data, unsigned int length,
                                           const tessel::AlarmPictureRect& rect)
{
    QPixmap picture;
    // Bytes that cannot be decoded leave the shown picture and the stored bytes as they were.
    if (!Decode(picture, data, length))
    {
        TLOG_DEBUG(kLogCategory, "Loading the picture from a buffer of %u bytes failed.", length);
        return;
    }
    const QPixmap cut = CutPicture(picture, rect);
    // The kept bytes are a new JPEG of the cut part, whereas a download keeps the whole picture
    // and cuts it for display only. Being a separate array, it also allows data to point into this
    // window's own buffer, which SetBuffer frees.
    const QByteArray jpeg = Jpeg(cut);
    ShowScaled(cut, m_pLabelAlarmPicture->size());
    SetBuffer(jpeg);
}

void CAlarmPictureWnd::SetEmpityPicture()
{
    const QPixmap empty(QString::fromLatin1(kEmptyPicture));
    const QByteArray jpeg = Jpeg(empty);
    ShowScaled(empty, m_pLabelAlarmPicture->size());
    SetBuffer(jpeg);
}

void CAlarmPictureWnd::SetShowTip(const QString& tip)
{
    m_pLabelAlarmPicture->clear();
    m_pLabelAlarmPicture->setText(tip);
    // With no current URL a download still under way can no longer replace the tip.
    m_strUrl.clear();
    m_iLoginID = -1;
    FreeBuffer();
}

void CAlarmPictureWnd::SetShowConfig()
{
    SetShowTip(tr("Please config the storage server"));
}

unsigned char* CAlarmPictureWnd::GetPicBuffer(unsigned int& length) const
{
    length = m_uiPicBufferLength;
    return m_pPicBuffer.get();
}

std::string CAlarmPictureWnd::GetAlarmImageUrl() const
{
    return m_strUrl;
}

void CAlarmPictureWnd::SetPicStyleSheet(const QString& styleSheet)
{
    m_pLabelAlarmPicture->setStyleSheet(styleSheet);
}

void CAlarmPictureWnd::SetPictureSizeScaleWindow(bool scale)
{
    // Only stored, like the other scale flag and the crop rectangle: it takes effect the next time
    // a picture is shown or the window is resized.
    m_bScaleWindow = scale;
}

void CAlarmPictureWnd::SetPictureScaleOrigin(bool origin)
{
    m_bScaleOrigin = origin;
}

void CAlarmPictureWnd::SetPictureRectToCut(const tessel::AlarmPictureRect& rect)
{
    m_rectCut = rect;
}

void CAlarmPictureWnd::SetAddIconShowTopLeft(bool show)
{
    m_bAddIconShow = show;
    // The icon is made on the first show only; hiding it before that creates nothing. Raising it
    // keeps it above the picture label.
    if (show && m_pAddIcon == nullptr)
    {
        m_pAddIcon = new QLabel(this);
        m_pAddIcon->setFixedSize(16, 16);
        m_pAddIcon->move(0, 0);
        m_pAddIcon->setStyleSheet(QString::fromLatin1(kAddIconStyle));
    }
    if (m_pAddIcon != nullptr)
    {
        m_pAddIcon->setVisible(show);
        m_pAddIcon->raise();
    }
}

void CAlarmPictureWnd::SetWindowSelected(bool selected)
{
    m_bSelected = selected;
    setObjectName(selected ? QStringLiteral("m_pAlarmPictureWndSelectd")
                           : QStringLiteral("m_pAlarmPictureWndNonSelectd"));
    // The selection is expressed by the object name alone, and style sheet rules that match on a
    // name are evaluated again only when the widget is polished anew.
    style()->unpolish(this);
    style()->polish(this);
    update();
}

bool CAlarmPictureWnd::IsSupportAlarmImage(tessel::IAbstractChannel* channel, int loginID)
{
    return m_pPictureController != nullptr && m_pPictureController->IsSupportAlarmImage(channel, loginID);
}

// Stretching to the window wins over keeping the proportions when both flags are set. With
// neither, each side is capped by itself: 200x100 in a box of 400x300 stays as it is, while
// 1920x1080 becomes 400x300.
QSize CAlarmPictureWnd::ScaledSize(const QSize& picture, const QSize& box) const
{
    const int pw = picture.width();
    const int ph = picture.height();
    const int bw = box.width();
    const int bh = box.height();
    if (m_bScaleWindow)
    {
        return box;
    }
    if (m_bScaleOrigin)
    {
        if (pw <= 0 || ph <= 0 || bw <= 0 || bh <= 0)
        {
            return QSize();
        }
        // Compares height per width to find the side that fills the box. 1920x1080 in 400x300
        // gives 0.5625 against 0.75, so the width fills it and the result is 400x225. 600x800
        // gives 1.33, so the height fills it and the result is 225x300.
        if (static_cast<float>(ph) / static_cast<float>(pw) > static_cast<float>(bh) / static_cast<float>(bw))
        {
            return QSize(pw * bh / ph, bh);
        }
        return QSize(bw, ph * bw / pw);
    }
    return QSize(std::min(pw, bw), std::min(ph, bh));
}

QPixmap CAlarmPictureWnd::CutPicture(const QPixmap& picture, const tessel::AlarmPictureRect& rect)
{
    if (rect.fX == 0.0F && rect.fY == 0.0F && rect.fWidth == 1.0F && rect.fHeight == 1.0F)
    {
        return picture;
    }
    const float width = static_cast<float>(picture.width());
    const float height = static_cast<float>(picture.height());
    // The rectangle holds fractions of the picture: 0.25, 0.25, 0.5, 0.5 on 1920x1080 cuts 960x540
    // at 480, 270.
    const QRect cut(static_cast<int>(width * rect.fX), static_cast<int>(height * rect.fY),
                    static_cast<int>(width * rect.fWidth), static_cast<int>(height * rect.fHeight));
    // Only the part inside the picture counts; nothing left keeps the whole picture.
    const QRect inside = cut.intersected(picture.rect());
    return inside.isEmpty() ? picture : picture.copy(inside);
}

void CAlarmPictureWnd::resizeEvent(QResizeEvent* event)
{
    // Stored bytes always belong to the shown picture (a tip, a new URL or a failure frees them), so a picture
    // that had no room when it came appears once the window has some.
    if (m_pPicBuffer != nullptr)
    {
        // Starts from the encoded bytes each time: scaling the pixmap in the label again would
        // lose detail that could not come back when the window grows.
        QPixmap picture;
        if (!Decode(picture, m_pPicBuffer.get(), m_uiPicBufferLength))
        {
            TLOG_DEBUG(kLogCategory, "Loading the stored picture of %u bytes failed.", m_uiPicBufferLength);
        }
        else
        {
            ShowScaled(CutPicture(picture, m_rectCut), event->size());
        }
    }
    QFrame::resizeEvent(event);
}

void CAlarmPictureWnd::OnAlarmImageDownloadSucceed(QByteArray strImageUrl)
{
    const std::string url = strImageUrl.toStdString();
    // Only the latest request of this window is shown.
    if (url.empty() || url != m_strUrl || m_pPictureController == nullptr)
    {
        return;
    }
    tessel::AlarmImageStruct image;
    // The record points into the downloader's memory, which is why the bytes are copied below.
    if (!m_pPictureController->GetAlarmImage(image, url) || image.pData == nullptr || image.ullLength == 0)
    {
        return;
    }
    QPixmap picture;
    if (!Decode(picture, reinterpret_cast<const unsigned char*>(image.pData), image.ullLength))
    {
        TLOG_DEBUG(kLogCategory, "Loading the downloaded picture of %llu bytes failed.", image.ullLength);
        return;
    }
    // Copied before anything else may start a new request, which ends the bytes' life.
    const QByteArray bytes(image.pData, static_cast<int>(image.ullLength));
    ShowScaled(CutPicture(picture, m_rectCut), m_pLabelAlarmPicture->size());
    // The whole picture is stored, not the cut part, so a crop rectangle changed later still has
    // everything to cut from.
    SetBuffer(bytes);
}

void CAlarmPictureWnd::OnAlarmImageDownloadFailed(QByteArray strImageUrl, QString strErrorInfo)
{
    const std::string url = strImageUrl.toStdString();
    if (url.empty() || url != m_strUrl)
    {
        return;
    }
    m_pLabelAlarmPicture->setPixmap(QPixmap());
    // Emptied so that the same alarm can be requested again after the failure.
    m_strUrl.clear();
    FreeBuffer();
    OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance()->ShowInformationAtScreenRightBottom(
        tr("Download alarm images failed.") + strErrorInfo, this, false, false, false);
}

void CAlarmPictureWnd::OnAlarmImageDownloadFinished(QString strErrorInfo)
{
    // Text is present only when the request was refused; a normal end brings an empty one and
    // needs no message.
    if (!strErrorInfo.isEmpty())
    {
        OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance()->ShowLastErrorInfo(
            strErrorInfo, QString(), tr("Download alarm images failed."), this);
    }
}

void CAlarmPictureWnd::OnLabelClicked()
{
    emit SignalClicked();
}

void CAlarmPictureWnd::ShowScaled(const QPixmap& picture, const QSize& box)
{
    const QSize size = ScaledSize(picture.size(), box);
    // Covers the invalid size ScaledSize gives for impossible proportions as well as a box or
    // picture with a zero side.
    if (!size.isValid() || size.isEmpty())
    {
        m_pLabelAlarmPicture->setPixmap(QPixmap());
        return;
    }
    // ScaledSize has already settled both sides, so the proportions must not be corrected a second
    // time here.
    m_pLabelAlarmPicture->setPixmap(picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

void CAlarmPictureWnd::SetBuffer(const QByteArray& bytes)
{
    FreeBuffer();
    if (bytes.isEmpty())
    {
        return;
    }
    m_pPicBuffer.reset(new unsigned char[static_cast<std::size_t>(bytes.size())]);
    std::memcpy(m_pPicBuffer.get(), bytes.constData(), static_cast<std::size_t>(bytes.size()));
    m_uiPicBufferLength = static_cast<unsigned int>(bytes.size());
}

void CAlarmPictureWnd::FreeBuffer()
{
    // Pointer and length change together, because GetPicBuffer hands both out as a pair.
    m_pPicBuffer.reset();
    m_uiPicBufferLength = 0;
}
