#include "ui/MainWindow/Title/Intelligent/FaceImageCompare/ImagesCompareWnd.h"

#include "ui/MainWindow/Title/Intelligent/FaceImageCompare/CmpPictureFrame.h"
#include "ui/MainWindow/Title/Intelligent/FaceImageCompare/FaceImageCompareController.h"
#include "ui/MainWindow/Title/Intelligent/FaceImageCompare/MultiFacePictureDlg.h"
#include "ui_ImagesCompareWnd.h"
#include <PluginAPI/Device/AbstractDevice.h>
#include <PluginAPI/Device/AbstractDeviceStruct.h>

#include <OxelGUIToolkit/ChaseDialog.h>
#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/InformationDlg.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Vistrel/InformationMgr.h>
#include <Vistrel/PublicClientController.h>

#include <QtConcurrent/QtConcurrent>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QFutureWatcher>
#include <QtGui/QImage>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLabel>

#include <algorithm>
#include <limits>

namespace
{
constexpr int kMaxNameLength = 64;
const char kLoading[] = ":/Tessel/Dialog/Images/Public/Control/Dialog/Loading.gif";
const char kBackDisabled[] = "QToolButton#m_pBtnPreLocal{border-image:url(:/Tessel/Icon/Images/Public/Icon/left.png);} \n";
const char kBackEnabled[] =
    "QToolButton#m_pBtnPreLocal{border-image:url(:/Tessel/Icon/Images/Public/Icon/left_sel.png);} \n";
const char kForwardDisabled[] =
    "QToolButton#m_pBtnNextLocal{border-image:url(:/Tessel/Icon/Images/Public/Icon/right.png);} \n";
const char kForwardEnabled[] =
    "QToolButton#m_pBtnNextLocal{border-image:url(:/Tessel/Icon/Images/Public/Icon/right_sel.png);} \n";
const char kForwardAfterBack[] =
    "QToolButton#m_pBtnNextLocal{border-image:url(:/Tessel/Icon/Images/Public/Icon/right_sel.png);"
    "border-color: rgb(216, 216, 216);border: 1px solid;} \n";

void Notice(const QString& text)
{
    OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance()->ShowInformationAtScreenRightBottom(
        text, nullptr, false, false, false);
}

int UserID(tessel::IAbstractDevice* device)
{
    tessel::AbstractNorvDeviceStruct record;
    return device != nullptr && device->ToStruct(record) ? record.iUserID : -1;
}
} // namespace

CImagesCompareWnd::CImagesCompareWnd(QWidget* parent)
    : QFrame(parent), ui(std::make_unique<Ui::CImagesCompareWnd>()),
      m_pController(new Tessel::CFaceImageCompareController())
{
    ui->setupUi(this);
    m_vecCmpFrames = {ui->m_pFrame1Local, ui->m_pFrame2Local, ui->m_pFrame3Local};
    for (CCmpPictureFrame* frame : m_vecCmpFrames)
    {
        connect(frame, &CCmpPictureFrame::SignalClicked, this, &CImagesCompareWnd::OnSelectCmpPicture);
        frame->m_bShowCloseBtn = false;
    }
    ui->m_pMulPicWidgetLocal->hide();
    connect(ui->m_pPBtAdd, &QPushButton::clicked, this, &CImagesCompareWnd::OnSelectLocalPicture);
    connect(ui->m_pBtnPreLocal, &QToolButton::clicked, this, &CImagesCompareWnd::OnTogglePicture);
    connect(ui->m_pBtnNextLocal, &QToolButton::clicked, this, &CImagesCompareWnd::OnTogglePicture);

    m_pTipLabel = new QLabel(this);
    m_pTipLabel->setFixedSize(280, 66);
    m_pTipLabel->move(ui->m_pFramePicture->pos() + QPoint(0, 214));
    m_pTipLabel->setAlignment(Qt::AlignCenter);
    QFont font(QStringLiteral("SimSun"));
    font.setPointSize(12);
    font.setWeight(QFont::Normal);
    m_pTipLabel->setStyleSheet(QStringLiteral("background-color: rgb(226, 226, 226);"));
    m_pTipLabel->setText(tr("Drag the picture to the frame below,\n click Select to add pictures to compare."));
    // Where SimSun is missing its stand-in runs wider: smaller, the hint still fits the pane.
    int widest = 0;
    do
    {
        m_pTipLabel->setFont(font);
        widest = 0;
        for (const QString& line : m_pTipLabel->text().split(QLatin1Char('\n')))
        {
            widest = std::max(widest, m_pTipLabel->fontMetrics().horizontalAdvance(line));
        }
        font.setPointSize(font.pointSize() - 1);
    } while (widest > m_pTipLabel->width() - 8 && font.pointSize() > 6);
    // The add button grows to its text for the same reason.
    ui->m_pPBtAdd->setFixedWidth(std::max(98, ui->m_pPBtAdd->sizeHint().width()));
    connect(ui->m_pFramePicture, &CCmpPictureFrame::SignalWidgetHide, this, &CImagesCompareWnd::OnWidgetHide);
}

CImagesCompareWnd::~CImagesCompareWnd()
{
    delete m_pController;
}

QString CImagesCompareWnd::AskPictureFile()
{
    return QFileDialog::getOpenFileName(this, tr("Select a Picture"), QStringLiteral("."),
                                        tr("Picture Files") + QStringLiteral("(*.jpg *.jpeg)"));
}

void CImagesCompareWnd::OnSelectLocalPicture()
{
    const QString path = AskPictureFile();
    const QString name = path.split(QLatin1Char('/')).last();
    if (name.size() > kMaxNameLength)
    {
        OxelGUIToolkit::CInformationDlg::ShowInformationAtScreenRightBottom(
            tr("The picture name should contain less than 64 characters.") + tr("Selecting the picture failed."),
            this, false, false, false);
        return;
    }
    if (path.isEmpty())
    {
        return;
    }
    QImage image;
    if (!image.load(path))
    {
        Notice(tr("Selecting picture failed."));
        return;
    }
    GetFaceData(path, QPixmap::fromImage(image));
}

bool CImagesCompareWnd::GetFaceData(QString path, QPixmap picture)
{
    m_listPictureData.clear();
    m_listFacePixmap.clear();
    // Thumbnails still on screen show faces of the previous picture, not of the faces about to be found.
    m_mapFrameIndex.clear();
    const qint64 size = QFileInfo(path).size();
    if (size <= 0 || size > static_cast<qint64>(std::numeric_limits<int>::max()))
    {
        return false;
    }
    m_nPictureLen = static_cast<unsigned int>(size);
    m_pPictureBuf.assign(m_nPictureLen, '\0');
    {
        // Only read: a picture on a read-only medium is as good as any.
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
        {
            return false;
        }
        const qint64 read = file.read(m_pPictureBuf.data(), m_nPictureLen);
        file.close();
        if (read != static_cast<qint64>(m_nPictureLen))
        {
            return false;
        }
    }
    if (m_pDevice == nullptr)
    {
        Notice(tr("Select Device."));
        return false;
    }

    m_bGetFaceFailed = false;
    m_nUserID = UserID(m_pDevice);
    {
        OxelGUIToolkit::CChaseDialog chase(OxelGUIToolkit::GetParentWindow(this), QString::fromLatin1(kLoading),
                                           tr("Processing..."));
        QFutureWatcher<void> watcher;
        connect(&watcher, &QFutureWatcher<void>::finished, &chase, &OxelGUIToolkit::CChaseDialog::OnStopChaseByAccept);
        QFuture<void> future = QtConcurrent::run(this, &CImagesCompareWnd::WaitForGetFace);
        watcher.setFuture(future);
        if (!future.isFinished())
        {
            chase.exec();
        }
        future.waitForFinished();
    }

    if (m_bGetFaceFailed)
    {
        QString reason;
        if (CPublicClientController* controller = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current())
        {
            reason = controller->GetErrorInfoByCode(1, static_cast<int>(m_nStatusCode));
        }
        OxelGUIToolkit::CInformationDlg::ShowInformationAtScreenRightBottom(
            tr("Selecting picture failed.%1").arg(reason), this, false, false, false);
        return false;
    }
    const int count = m_listPictureData.size();
    if (count == 0)
    {
        ui->m_pFramePicture->SetPictureRect(0, 0, 0, 0);
        ui->m_pMulPicWidgetLocal->hide();
        OxelGUIToolkit::CInformationDlg::ShowInformationAtScreenRightBottom(tr("No human face recognized."), this,
                                                                            false, false, false);
        return false;
    }
    if (count == 1)
    {
        ui->m_pFramePicture->SetPictureRect(0, 0, 0, 0);
        ui->m_pMulPicWidgetLocal->hide();
    }
    for (const Tessel::PictureData& face : m_listPictureData)
    {
        m_listFacePixmap.append(face.pixmap);
    }
    if (count == 1)
    {
        m_nSelectIndex = 0;
    }
    else
    {
        CMultiFacePictureDlg picker(this);
        picker.SetTitle(tr("Select Target"));
        picker.ShowUI(m_listFacePixmap);
        picker.exec();
        m_nSelectIndex = picker.GetComparePic() - 1;
        if (m_nSelectIndex < 0 || m_nSelectIndex >= count)
        {
            m_nSelectIndex = -1;
            return false;
        }
    }

    ui->frame_2->hide();
    m_pTipLabel->hide();
    for (CCmpPictureFrame* frame : m_vecCmpFrames)
    {
        frame->SetPixmap(QPixmap());
    }
    m_pixPicture = picture;
    const int s = m_nSelectIndex;
    if (count >= 2)
    {
        const Tessel::PictureData& chosen = m_listPictureData.at(s);
        ui->m_pFramePicture->SetPictureRect(chosen.fX, chosen.fY, chosen.fWidth, chosen.fHeight);
    }
    ui->m_pFramePicture->SetPixmap(picture);
    if (count == 1)
    {
        ui->m_pFramePicture->SetPictureRect(0, 0, 0, 0);
        ui->m_pMulPicWidgetLocal->hide();
    }
    else
    {
        if (!m_bHideMulPicWidget)
        {
            ui->m_pMulPicWidgetLocal->show();
        }
        const int first = s > 1 ? s - 2 : 0;
        for (int i = 0; i < 3; ++i)
        {
            if (first + i < count)
            {
                m_mapFrameIndex.insert(m_vecCmpFrames[i], first + i);
            }
        }
        ShowThumbnails();
        MarkSelectedThumbnail();
    }

    ui->m_pBtnPreLocal->setEnabled(false);
    ui->m_pBtnPreLocal->setStyleSheet(QString::fromLatin1(kBackDisabled));
    ui->m_pBtnNextLocal->setEnabled(false);
    ui->m_pBtnNextLocal->setStyleSheet(QString::fromLatin1(kForwardDisabled));
    if (s >= 3)
    {
        ui->m_pBtnPreLocal->setEnabled(true);
        ui->m_pBtnPreLocal->setStyleSheet(QString::fromLatin1(kBackEnabled));
    }
    if ((s > 1 && s < count - 1) || (s <= 1 && count > 3))
    {
        ui->m_pBtnNextLocal->setEnabled(true);
        ui->m_pBtnNextLocal->setStyleSheet(QString::fromLatin1(kForwardEnabled));
    }
    return true;
}

void CImagesCompareWnd::WaitForGetFace()
{
    if (m_pController->GetFaceCaptureData(m_listPictureData, m_pPictureBuf.data(), static_cast<int>(m_nPictureLen),
                                          m_nStatusCode, m_nUserID))
    {
        OxelGUIToolkit::qWait(500);
        return;
    }
    m_bGetFaceFailed = true;
}

void CImagesCompareWnd::GetCompareData(std::string& out)
{
    if (!m_listPictureData.isEmpty() && m_nSelectIndex >= 0 && m_nSelectIndex < m_listPictureData.size())
    {
        out = m_listPictureData.at(m_nSelectIndex).strModelData;
    }
}

void CImagesCompareWnd::SetDevice(tessel::IAbstractDevice* device)
{
    m_pDevice = device;
}

void CImagesCompareWnd::SetPixmap(QPixmap picture)
{
    ui->m_pFramePicture->SetPixmap(picture);
}

int CImagesCompareWnd::GetThumbnailIndex(int thumbnail) const
{
    if (thumbnail < 0 || thumbnail >= static_cast<int>(m_vecCmpFrames.size()))
    {
        return -1;
    }
    return m_mapFrameIndex.value(m_vecCmpFrames[thumbnail], -1);
}

void CImagesCompareWnd::ShowThumbnails()
{
    for (CCmpPictureFrame* frame : m_vecCmpFrames)
    {
        const int index = m_mapFrameIndex.value(frame, -1);
        frame->SetPixmap(index >= 0 && index < m_listFacePixmap.size() ? m_listFacePixmap.at(index) : QPixmap());
    }
}

void CImagesCompareWnd::MarkSelectedThumbnail()
{
    for (CCmpPictureFrame* frame : m_vecCmpFrames)
    {
        frame->m_bSelected = m_mapFrameIndex.contains(frame) && m_mapFrameIndex.value(frame) == m_nSelectIndex;
        frame->update();
    }
}

void CImagesCompareWnd::OnTogglePicture()
{
    const int last = m_listFacePixmap.size() - 1;
    if (sender() == ui->m_pBtnPreLocal)
    {
        if (m_mapFrameIndex.value(m_vecCmpFrames.front(), 0) <= 0)
        {
            return;
        }
        ui->m_pBtnNextLocal->setEnabled(true);
        ui->m_pBtnNextLocal->setStyleSheet(QString::fromLatin1(kForwardAfterBack));
        for (CCmpPictureFrame* frame : m_vecCmpFrames)
        {
            m_mapFrameIndex[frame] = m_mapFrameIndex.value(frame) - 1;
        }
        ShowThumbnails();
        if (m_mapFrameIndex.value(m_vecCmpFrames.front()) == 0)
        {
            ui->m_pBtnPreLocal->setEnabled(false);
            ui->m_pBtnPreLocal->setStyleSheet(QString::fromLatin1(kBackDisabled));
        }
    }
    else if (sender() == ui->m_pBtnNextLocal)
    {
        if (m_mapFrameIndex.value(m_vecCmpFrames.back(), last) >= last)
        {
            return;
        }
        ui->m_pBtnPreLocal->setEnabled(true);
        ui->m_pBtnPreLocal->setStyleSheet(QString::fromLatin1(kBackEnabled));
        for (CCmpPictureFrame* frame : m_vecCmpFrames)
        {
            m_mapFrameIndex[frame] = m_mapFrameIndex.value(frame) + 1;
        }
        ShowThumbnails();
        if (m_mapFrameIndex.value(m_vecCmpFrames.back()) == last)
        {
            ui->m_pBtnNextLocal->setEnabled(false);
            ui->m_pBtnNextLocal->setStyleSheet(QString::fromLatin1(kForwardDisabled));
        }
    }
    MarkSelectedThumbnail();
}

void CImagesCompareWnd::OnSelectCmpPicture()
{
    auto* sent = qobject_cast<CCmpPictureFrame*>(sender());
    // A thumbnail without a face of the current picture does nothing.
    const int index = sent != nullptr ? m_mapFrameIndex.value(sent, -1) : -1;
    if (index < 0 || index >= m_listPictureData.size())
    {
        return;
    }
    for (CCmpPictureFrame* frame : m_vecCmpFrames)
    {
        frame->m_bSelected = frame == sent;
        frame->update();
    }
    m_nSelectIndex = index;
    const Tessel::PictureData& chosen = m_listPictureData.at(index);
    ui->m_pFramePicture->SetPictureRect(chosen.fX, chosen.fY, chosen.fWidth, chosen.fHeight);
    ui->m_pFramePicture->SetPixmap(m_pixPicture);
}

void CImagesCompareWnd::OnWidgetHide()
{
    m_listPictureData.clear();
    m_listFacePixmap.clear();
    emit SignalWidgetHide();
}
