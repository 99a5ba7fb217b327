#include "ui/MainWindow/Title/Intelligent/FrequentPerson/HFPDSubPicture.h"
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/AddToFaceLibDlg.h"
#include "ui/MainWindow/Title/Intelligent/FrequentPerson/HFPDSearchManager.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/BigPictureFrame.h"
#include "ui/Public/PublicWidget/DataTransPublic.h"
#include "ui/Public/PublicWidget/PageController.h"
#include "ui_HFPDSubPicture.h"

#include "logical/InterfaceSet.h"
#include <PluginAPI/Device/AbstractDevice.h>
#include <PluginAPI/Plugin/ICamera.h>

#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/PicBaseLabel.h>
#include <OxelGUIToolkit/PicDataModel.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <OxelGUIToolkit/WaitWatcher.h>
#include <Tamber/Singleton.h>
#include <Vistrel/InformationMgr.h>
#include <Vistrel/PublicClientController.h>

#include <QtCore/QDebug>
#include <QtCore/QStringList>
#include <QtGui/QFontMetrics>
#include <QtGui/QImage>
#include <QtWidgets/QLayout>

#include <algorithm>

namespace
{
constexpr std::size_t kPageSize = 10;
const char kLoading[] = ":/Tessel/Dialog/Images/Public/Control/Dialog/Loading.gif";

unsigned int Cell(int length, int margin, int count)
{
    return static_cast<unsigned int>(std::max(1, (length - margin) / count));
}

// The parts one after another with one blank between them; where the next part would not fit the line any more,
// the line ends at that blank instead, so that no part ("Age Group: Middle-Life", "No Facial Expression") is cut in
// two. Text that fits one line stays one line.
QString PartsInLines(const QStringList& parts, const QFontMetrics& metrics, int width)
{
    QStringList lines;
    QString line;
    for (int i = 0; i < parts.size(); ++i)
    {
        const QString longer = i == 0 ? parts.at(i) : line + QLatin1Char(' ') + parts.at(i);
        if (i > 0 && !line.trimmed().isEmpty() && metrics.horizontalAdvance(longer) > width)
        {
            lines << line;
            line = parts.at(i);
        }
        else
        {
            line = longer;
        }
    }
    lines << line;
    return lines.join(QLatin1Char('\n'));
}
} // namespace

CHFPDSubPicture::CHFPDSubPicture(QWidget* parent)
    : OxelGUIToolkit::CBaseDialogWithBottom(parent), m_pUi(new Ui_CHFPDSubPicture)
{
    m_pUi->setupUi(GetSetUpUiWidget());
    if (QLayout* layout = GetSetUpUiWidget()->layout())
    {
        layout->setSizeConstraint(QLayout::SetFixedSize);
    }
    SetConfirmBtnVisible(false);
    SetCancelBtnVisible(false);
    GetBottomBar()->setVisible(false);
    SetCloseBtnVisible(true);
    // Device texts: never read as markup.
    for (QLabel* label : {static_cast<QLabel*>(m_pUi->m_pLabelTime), static_cast<QLabel*>(m_pUi->m_pLabelChannel),
                          static_cast<QLabel*>(m_pUi->m_pLabelAtt)})
    {
        label->setTextFormat(Qt::PlainText);
    }
    connect(m_pUi->m_pPictureFrame, &OxelGUIToolkit::CPicLabelList::SignalHFPDAddFDLibClicked, this,
            &CHFPDSubPicture::OnAddFDLibClicked);
    connect(m_pUi->m_pPictureFrame, &OxelGUIToolkit::CPicLabelList::SignalPicLabelClickedWithLsh, this,
            &CHFPDSubPicture::OnPictrueClicked);
    m_deviceStruct = tessel::AbstractNorvDeviceStruct();
    m_loginParam = tessel::LoginParam();
    m_pUi->m_pPictureFrame->SetHFPDPictureBtnShow(true);
    m_pUi->m_pPictureFrame->SetSupportMultiSel(false);
    m_pUi->m_pPictureFrame->SetSpacing(3);
    OxelGUIToolkit::CObjectSingleton<Tessel::CDataTransPublic>::Instance(static_cast<QObject*>(this));
}

CHFPDSubPicture::~CHFPDSubPicture()
{
    delete m_pUi;
}

void CHFPDSubPicture::SetPictureData(std::vector<Rekmo::SearchTaskHFPDDeatilData> captures,
                                     std::vector<tessel::ICamera*> cameras, tessel::ICamera* camera)
{
    m_vecDetailData = std::move(captures);
    m_vecCameras = std::move(cameras);
    m_strCaptureDeviceGUID.clear();
    if (m_vecCameras.empty() || m_vecCameras.front() == nullptr)
    {
        return;
    }
    const std::string guid = (camera != nullptr ? camera : m_vecCameras.front())->GetDeviceGUID();
    m_strCaptureDeviceGUID = guid;
    if (tessel::CInterfaceSet* services = Tamber::CSingleton<tessel::CInterfaceSet>::Instance())
    {
        if (services->GetAbstractDeviceStructByDeviceGUID(m_deviceStruct, guid))
        {
            m_loginParam = m_deviceStruct.stDetail.stLoginParam;
        }
    }
    InitUI();
}

void CHFPDSubPicture::SetPictureData(std::vector<Rekmo::SearchTaskHFPDDeatilData> captures, std::string deviceGUID,
                                     tessel::Device::DeviceCategory category, const tessel::IAbstractDevice* device)
{
    m_vecDetailData = std::move(captures);
    m_vecCameras.clear();
    m_strDeviceGUID = std::move(deviceGUID);
    m_eDeviceCategory = category;
    // The device's login is part of its record, which the device or the device services hold.
    tessel::AbstractNorvDeviceStruct record;
    tessel::CInterfaceSet* services = Tamber::CSingleton<tessel::CInterfaceSet>::Instance();
    if (device != nullptr &&
        ((services != nullptr && services->GetAbstractDeviceStructByDeviceGUID(record, m_strDeviceGUID)) ||
         device->ToStruct(record)))
    {
        m_loginParam = record.stDetail.stLoginParam;
    }
    InitUI();
}

void CHFPDSubPicture::InitUI()
{
    m_pUi->m_pFrameBak->SetPictureRect(0, 0, 0, 0);
    m_pUi->m_pFrameBak->SetPixmap(QPixmap(), QPixmap());
    m_pUi->m_pFrameBak->setStyleSheet(
        QStringLiteral("QFrame #m_pFrameBak{background-image:url(:/Tessel/Icon/Images/Public/Icon/FaceCmpbgDevice.png);"
                       "border: 1px solid;border-color:rgb(217,218,220);}"));
    m_pUi->m_pLabelTime->setText(tr("Snaped Time:"));
    m_pUi->m_pLabelChannel->setText(tr("Camera:"));
    m_pUi->m_pLabelAtt->setText(QString());
}

QByteArray CHFPDSubPicture::DownloadBytes(const std::string& url) const
{
    auto* search = OxelGUIToolkit::CObjectSingleton<tessel::CHFPDSearchManager>::Current();
    unsigned char* bytes = nullptr;
    unsigned int length = 0;
    if (!url.empty() && search != nullptr)
    {
        search->DownLoadDataByurl(bytes, length, m_loginParam, url);
    }
    const QByteArray copy =
        bytes != nullptr ? QByteArray(reinterpret_cast<const char*>(bytes), static_cast<int>(length)) : QByteArray();
    delete[] bytes;
    return copy;
}

void CHFPDSubPicture::FetchUrls()
{
    m_fetched.clear();
    for (const std::string& url : m_fetchUrls)
    {
        m_fetched.append(DownloadBytes(url));
    }
}

QList<QPixmap> CHFPDSubPicture::FetchBehindWait(std::vector<std::string> urls, QList<QByteArray>* copies)
{
    // Each picture may take the device seconds: they come on a worker behind the wait, so the window lives.
    m_fetchUrls = std::move(urls);
    OxelGUIToolkit::CUiSingleton<OxelGUIToolkit::CWaitWatcher>::Instance()->Run(
        this, &CHFPDSubPicture::FetchUrls, this, QString::fromLatin1(kLoading), tr("Processing..."));
    QList<QPixmap> pixmaps;
    for (const QByteArray& bytes : m_fetched)
    {
        QImage image;
        if (bytes.isNull() || !image.loadFromData(bytes))
        {
            image = QImage();
        }
        pixmaps.append(QPixmap::fromImage(image));
    }
    if (copies != nullptr)
    {
        *copies = m_fetched;
    }
    m_fetched.clear();
    return pixmaps;
}

QPixmap CHFPDSubPicture::Download(const std::string& url, QByteArray* copy)
{
    QList<QByteArray> copies;
    const QList<QPixmap> pixmaps = FetchBehindWait({url}, &copies);
    if (copy != nullptr)
    {
        *copy = copies.value(0);
    }
    return pixmaps.value(0);
}

void CHFPDSubPicture::LoadThumbnails(std::size_t first, std::size_t end)
{
    std::vector<std::string> urls;
    for (std::size_t i = first; i < end; ++i)
    {
        urls.push_back(m_vecDetailData.at(i).strFaceUrl);
    }
    m_listPixmaps = FetchBehindWait(std::move(urls), &m_vecPicBuffers);
    for (const QPixmap& face : m_listPixmaps)
    {
        if (face.isNull())
        {
            qDebug() << "Failed to load image";
        }
    }
}

void CHFPDSubPicture::CaptionThumbnails(std::size_t first)
{
    QList<QString> captions;
    for (int i = 0; i < m_listPixmaps.size() && first + static_cast<std::size_t>(i) < m_vecDetailData.size(); ++i)
    {
        captions.append(QString::fromUtf8(m_vecDetailData.at(first + static_cast<std::size_t>(i)).strCaptureTime.c_str()));
    }
    m_pUi->m_pPictureFrame->SetHFPDOrDetail(false);
    m_pUi->m_pPictureFrame->SetPictureShowType(true);
    m_pUi->m_pPictureFrame->SetLabelTips(captions);
}

bool CHFPDSubPicture::ShowUI()
{
    m_nCurPage = 1;
    InitUI();
    disconnect(m_pUi->m_pPageController, qOverload<unsigned int>(&Tessel::CPageController::SignalPageChanged), this,
               &CHFPDSubPicture::OnChangePage);
    OxelGUIToolkit::CPicLabelList* grid = m_pUi->m_pPictureFrame;
    grid->DelAllPics();
    m_listPixmaps.clear();
    m_vecPicBuffers.clear();
    const std::size_t count = m_vecDetailData.size();
    m_pUi->m_pPageController->InitPageInfo(static_cast<int>((count + kPageSize - 1) / kPageSize),
                                           static_cast<int>(count));
    connect(m_pUi->m_pPageController, qOverload<unsigned int>(&Tessel::CPageController::SignalPageChanged), this,
            &CHFPDSubPicture::OnChangePage);
    m_picModel.Clear();
    grid->SetModel(&m_picModel);
    grid->setToolTip(tr("Add to Face Picture Library"));
    grid->SetPictureSize(Cell(grid->width(), 25, 5), Cell(grid->height(), 10, 2));
    LoadThumbnails(0, std::min(count, kPageSize));
    if (m_listPixmaps.isEmpty())
    {
        OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance()->ShowInformationAtScreenRightBottom(
            tr("No Details."), this, false, false, false);
        return false;
    }
    grid->AddPics(m_listPixmaps);
    grid->ShowPage(1);
    grid->SetCheckBoxVisible(false);
    if (grid->GetPicNum() < m_listPixmaps.size())
    {
        return false;
    }
    CaptionThumbnails(0);
    grid->SetPicSelected(grid->GetFirstPicLsh(), true);
    OnPictrueClicked(1);
    return true;
}

void CHFPDSubPicture::OnChangePage(unsigned int page)
{
    OxelGUIToolkit::CPicLabelList* grid = m_pUi->m_pPictureFrame;
    grid->DelAllPics();
    m_nCurPage = static_cast<int>(page);
    m_vecPicBuffers.clear();
    if (m_vecDetailData.empty() || page == 0)
    {
        return;
    }
    const std::size_t first = (page - 1) * kPageSize;
    const std::size_t end = std::min(m_vecDetailData.size(), page * kPageSize);
    if (first >= end)
    {
        return;
    }
    LoadThumbnails(first, end);
    grid->AddPics(m_listPixmaps);
    grid->ShowPage(1);
    CaptionThumbnails(first);
}

void CHFPDSubPicture::OnPictrueClicked(unsigned int picture)
{
    if (picture == 0 || m_nCurPage < 1)
    {
        return;
    }
    const std::size_t index = static_cast<std::size_t>(m_nCurPage - 1) * kPageSize + (picture - 1);
    if (index >= m_vecDetailData.size())
    {
        return;
    }
    const Rekmo::SearchTaskHFPDDeatilData& capture = m_vecDetailData.at(index);
    const QPixmap scene = Download(capture.strSceneUrl, nullptr);
    if (scene.isNull())
    {
        return;
    }
    tessel::ICamera* camera = nullptr;
    if (m_vecCameras.empty())
    {
        if (CPublicClientController* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current())
        {
            camera = facade->GetICameraByDeviceAndChannelNo(m_strDeviceGUID, m_eDeviceCategory,
                                                            std::atoi(capture.strChannelNo.c_str()));
        }
    }
    else
    {
        // Channel numbers repeat from device to device: the captures' own device is asked first, so a list of
        // every camera (the alarm window's) does not name another device's camera of the same number.
        tessel::ICamera* elsewhere = nullptr;
        for (tessel::ICamera* candidate : m_vecCameras)
        {
            if (candidate == nullptr || std::to_string(candidate->GetChannelNo()) != capture.strChannelNo)
            {
                continue;
            }
            if (candidate->GetDeviceGUID() == m_strCaptureDeviceGUID)
            {
                camera = candidate;
                break;
            }
            if (elsewhere == nullptr)
            {
                elsewhere = candidate;
            }
        }
        if (camera == nullptr)
        {
            camera = elsewhere;
        }
    }
    if (camera == nullptr)
    {
        return;
    }
    auto* words = OxelGUIToolkit::CObjectSingleton<Tessel::CDataTransPublic>::Instance(static_cast<QObject*>(this));
    m_pUi->m_pLabelTime->setText(tr("Snaped Time: ") + QString::fromUtf8(capture.strCaptureTime.c_str()));
    m_pUi->m_pLabelChannel->setText(tr("Camera: ") +
                                    OxelGUIToolkit::ConvertToUnicode(camera->GetCameraName().c_str()));
    // The label shares the scene picture's column, which is as wide as the picture.
    OxelGUIToolkit::CLabel* attributes = m_pUi->m_pLabelAtt;
    const QMargins margins = attributes->contentsMargins();
    const int width = m_pUi->m_pFrameBak->width() - margins.left() - margins.right() - 2 * attributes->margin();
    attributes->setText(PartsInLines({words->GetGenderTrans(capture.strGender),
                                      words->GetAgeGroupTrans(capture.strAgeGroup),
                                      words->GetGlassTrans(capture.strGlasses), words->GetSmileTrans(capture.strSmile),
                                      words->GetMaskTrans(capture.strMask)},
                                     attributes->fontMetrics(), width));
    CBigPictureFrame* frame = m_pUi->m_pFrameBak;
    frame->SetPictureRect(capture.fFaceLeft, capture.fFaceTop, capture.fFaceWidth, capture.fFaceHeight);
    frame->SetPixmap(scene.scaled(frame->size(), Qt::IgnoreAspectRatio, Qt::FastTransformation), QPixmap());
}

void CHFPDSubPicture::OnAddFDLibClicked()
{
    if (m_pAddToFaceLibDlg == nullptr)
    {
        m_pAddToFaceLibDlg = new Tessel::CAddToFaceLibDlg(this);
    }
    const int position = m_pUi->m_pPictureFrame->GetButClickedPic();
    if (position < 0 || position >= m_vecPicBuffers.size() || m_vecPicBuffers.at(position).isEmpty())
    {
        return;
    }
    QByteArray bytes = m_vecPicBuffers.at(position);
    if (m_pAddToFaceLibDlg->ShowFacePic(bytes.data(), static_cast<unsigned int>(bytes.size())))
    {
        m_pAddToFaceLibDlg->exec();
    }
}
