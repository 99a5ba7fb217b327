#include "ui/MainWindow/Title/Intelligent/RoadTraffic/RoadTrafficPictureDlg.h"
#include "ui_RoadTrafficPictureUi.h"

#include "logical/Common/SafeNamePart.h"
#include "logical/Local/PictureStorage.h"

#include <DaxoSDK/DaxoSDK.h>
#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/InformationDlg.h>
#include <OxelGUIToolkit/Label.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <OxelGUIToolkit/WaitWatcher.h>
#include <Tamber/Error.h>
#include <Tamber/Singleton.h>
#include <Vistrel/PublicClientController.h>

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QSet>
#include <QtGui/QImage>
#include <QtGui/QPixmap>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QSpacerItem>

#include <new>

namespace Tessel
{
namespace
{
const char kSelected[] = "background-color: rgb(213, 65, 65);";
const char kPlain[] = "background-color: rgb(0, 0, 0);";
const char kPictureBackground[] = "background-color: rgb(49, 49, 49);";
const char kFrameBackground[] = "background-color: rgb(194, 194, 194);";
const char kLoading[] = ":/Tessel/Dialog/Images/Public/Control/Dialog/Loading.gif";

CRoadTrafficPictureDlg::FolderDialogHook& Hook()
{
    static CRoadTrafficPictureDlg::FolderDialogHook hook;
    return hook;
}

// The picture scaled to at most the size, per dimension, aspect ratio ignored; null when it does not decode.
QPixmap Scaled(const QByteArray& bytes, const QSize& bound)
{
    QImage image;
    if (!image.loadFromData(bytes))
    {
        return QPixmap();
    }
    return QPixmap::fromImage(image.scaled(qMin(image.width(), bound.width()), qMin(image.height(), bound.height()),
                                           Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

QString ErrorText()
{
    CPublicClientController* client = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
    return client != nullptr ? client->GetErrorInfo() : QString();
}
} // namespace

CRoadTrafficPictureArea::CRoadTrafficPictureArea(int index, QWidget* parent) : QFrame(parent), m_nIndex(index)
{
    setMouseTracking(true);
    InitUi();
    connect(m_pLabel, &OxelGUIToolkit::CLabel::SignalMouseClicked, this,
            &CRoadTrafficPictureArea::OnSignalImageClicked);
}

void CRoadTrafficPictureArea::InitUi()
{
    auto* layout = new QGridLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(1, 1, 1, 1);
    m_pLabel = new OxelGUIToolkit::CLabel(this);
    m_pLabel->setAlignment(Qt::AlignCenter);
    m_pLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_pLabel->setMouseTracking(true);
    m_pLabel->setStyleSheet(QString::fromLatin1(kPictureBackground));
    layout->addWidget(m_pLabel, 0, 0);
    ClearSelect();
}

void CRoadTrafficPictureArea::SetPictureParameter(const QByteArray* buffer, unsigned int size, const QString& error)
{
    m_pBuffer = buffer;
    m_uiSize = size;
    m_strError = error;
}

void CRoadTrafficPictureArea::SetSelected()
{
    m_bSelected = true;
    setStyleSheet(QString::fromLatin1(kSelected));
}

void CRoadTrafficPictureArea::ClearSelect()
{
    m_bSelected = false;
    setStyleSheet(QString::fromLatin1(kPlain));
}

void CRoadTrafficPictureArea::OnSignalImageClicked()
{
    emit SignalImageClicked(m_nIndex);
}

void CRoadTrafficPictureArea::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    if (!m_strError.isEmpty())
    {
        m_pLabel->setText(m_strError);
        return;
    }
    if (m_pBuffer == nullptr)
    {
        return;
    }
    const QPixmap pixmap = Scaled(*m_pBuffer, size());
    if (!pixmap.isNull())
    {
        m_pLabel->setPixmap(pixmap);
    }
}

CRoadTrafficPictureDlg::CRoadTrafficPictureDlg(QWidget* parent)
    : OxelGUIToolkit::CBaseDialog(parent), m_pUi(new Ui_RoadTrafficPictureUi)
{
    m_pUi->setupUi(GetSetUpUiWidget());
    SetTitle(tr("Picture View"));
    SetCloseBtnVisible(true);
    m_pUi->frame->setStyleSheet(QString::fromLatin1(kFrameBackground));
    m_pUi->m_pPictureLabel->setStyleSheet(QString::fromLatin1(kPictureBackground));
    m_pUi->m_pToolButtonPrevious->setToolTip(tr("Previsous"));
    m_pUi->m_pToolButtonNext->setToolTip(tr("Next"));
    connect(m_pUi->m_pToolButtonPrevious, &QToolButton::clicked, this, &CRoadTrafficPictureDlg::OnBtnPrevious);
    connect(m_pUi->m_pToolButtonNext, &QToolButton::clicked, this, &CRoadTrafficPictureDlg::OnBtnNext);
    connect(m_pUi->m_pPushButtonDownLoad, &QPushButton::clicked, this, &CRoadTrafficPictureDlg::OnBtnDownload);
    connect(m_pUi->m_pCheckBoxSelectCurrent, &QCheckBox::clicked, this, &CRoadTrafficPictureDlg::OnClickSelectPicture);
    connect(m_pUi->m_pCheckBoxSelectAll, &QCheckBox::clicked, this, &CRoadTrafficPictureDlg::OnClickSelectPicture);
}

CRoadTrafficPictureDlg::~CRoadTrafficPictureDlg()
{
    delete m_pUi;
}

void CRoadTrafficPictureDlg::SetFolderDialogHook(FolderDialogHook hook)
{
    Hook() = std::move(hook);
}

bool CRoadTrafficPictureDlg::SetSearchCondition(unsigned int loginID, const QString& condition)
{
    const QStringList items = condition.split(QStringLiteral("###"));
    const bool single = items.size() == 1;
    m_pUi->m_pToolButtonPrevious->setVisible(!single);
    m_pUi->m_pToolButtonNext->setVisible(!single);
    m_pUi->m_pCheckBoxSelectCurrent->setVisible(!single);
    m_pUi->m_pCheckBoxSelectAll->setVisible(!single);
    m_pUi->m_pFrameAllPicture->setVisible(!single);
    m_pUi->m_pPushButtonDownLoad->setEnabled(single);
    if (single)
    {
        setFixedSize(984, 660);
        for (QSpacerItem* spacer : {m_pUi->verticalSpacer, m_pUi->verticalSpacer_2, m_pUi->verticalSpacer_3,
                                    m_pUi->verticalSpacer_4})
        {
            spacer->changeSize(0, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
        }
    }
    else
    {
        setFixedSize(1024, 800);
    }
    // The device is asked on a worker behind the wait, so the window never freezes on a slow device.
    m_uiFetchLogin = loginID;
    m_fetchItems = items;
    m_vecPictures.clear();
    OxelGUIToolkit::CUiSingleton<OxelGUIToolkit::CWaitWatcher>::Instance()->Run(
        this, &CRoadTrafficPictureDlg::FetchPictures, parentWidget() != nullptr ? parentWidget() : this,
        QString::fromLatin1(kLoading), tr("Processing..."));
    PaintSmallSnapshot();
    PaintCurrentSelectedSnapShot();
    return true;
}

// Worker side: touches no widget.
void CRoadTrafficPictureDlg::FetchPictures()
{
    const unsigned int loginID = m_uiFetchLogin;
    for (const QString& item : m_fetchItems)
    {
        const QStringList parts = item.split(QStringLiteral("***"));
        const QString name = parts.value(0);
        const int size = parts.value(1).toInt();
        RoadTrafficPictureStruct record;
        if (size < 0)
        {
            continue;
        }
        try
        {
            record.buffer = QByteArray(size, '\0');
        }
        catch (const std::bad_alloc&)
        {
            continue;
        }
        record.strName = name;
        record.uiSize = static_cast<unsigned int>(size);
        const std::string local = OxelGUIToolkit::ConvertFromUnicode(name);
        unsigned int returned = 0;
        if (!DAXO_GetPicture_V30(static_cast<int>(loginID), local.c_str(), record.buffer.data(), record.uiSize,
                                 &returned))
        {
            record.nErrorCode = static_cast<int>(DAXO_GetLastError());
            Tamber::Error::SetLastError(1, record.nErrorCode);
            record.strError = tr("Getting the picture failed.") + ErrorText();
        }
        else if (returned > 0 && returned < record.uiSize)
        {
            // What the device delivered, not the listed size: a shorter picture would get a tail of zeros.
            record.buffer.truncate(static_cast<int>(returned));
            record.uiSize = returned;
        }
        m_vecPictures.append(record);
    }
}

QString CRoadTrafficPictureDlg::GetPictureNameByDevicePictureName(const QString& name) const
{
    int count = 0;
    for (const RoadTrafficPictureStruct& record : m_vecPictures)
    {
        count += record.strName.contains(name, Qt::CaseSensitive) ? 1 : 0;
    }
    QString file = name.contains(QLatin1Char('@')) ? name.split(QLatin1Char('@')).value(1) : name;
    // The device's text never leaves the chosen folder.
    file = QString::fromStdString(tessel::SafeNamePart(file.toStdString()));
    if (count >= 2)
    {
        file += QLatin1Char('_') + QString::number(count - 1);
    }
    return file;
}

void CRoadTrafficPictureDlg::PaintCurrentSelectedSnapShot()
{
    if (m_vecPictures.isEmpty() || m_nCurrent < 0 || m_nCurrent >= m_vecPictures.size())
    {
        return;
    }
    const RoadTrafficPictureStruct& record = m_vecPictures.at(m_nCurrent);
    if (!record.strError.isEmpty())
    {
        m_pUi->m_pPictureLabel->setText(record.strError);
        return;
    }
    const QPixmap pixmap = Scaled(record.buffer, m_pUi->m_pPictureLabel->size());
    if (!pixmap.isNull())
    {
        m_pUi->m_pPictureLabel->setPixmap(pixmap);
    }
}

QVector<CRoadTrafficPictureArea*> CRoadTrafficPictureDlg::GetTiles() const
{
    QVector<CRoadTrafficPictureArea*> tiles;
    for (int column = 0; column < m_pUi->m_pGridLayoutAllPicture->columnCount(); ++column)
    {
        QLayoutItem* item = m_pUi->m_pGridLayoutAllPicture->itemAtPosition(0, column);
        if (item != nullptr)
        {
            if (auto* tile = qobject_cast<CRoadTrafficPictureArea*>(item->widget()))
            {
                tiles.append(tile);
            }
        }
    }
    return tiles;
}

void CRoadTrafficPictureDlg::PaintSmallSnapshot()
{
    if (m_vecPictures.size() < 2 || !GetTiles().isEmpty())
    {
        return;
    }
    for (int index = 0; index < m_vecPictures.size(); ++index)
    {
        auto* tile = new CRoadTrafficPictureArea(index, m_pUi->m_pFrameAllPicture);
        const RoadTrafficPictureStruct& record = m_vecPictures.at(index);
        tile->SetPictureParameter(&record.buffer, record.uiSize, record.strError);
        connect(tile, &CRoadTrafficPictureArea::SignalImageClicked, this,
                &CRoadTrafficPictureDlg::OnClickPictureLabel);
        m_pUi->m_pGridLayoutAllPicture->addWidget(tile, 0, index);
        if (index == 0)
        {
            tile->SetSelected();
        }
        else
        {
            tile->ClearSelect();
        }
    }
}

void CRoadTrafficPictureDlg::OnClickPictureLabel(int index)
{
    if (m_pUi->m_pFrameAllPicture->isHidden())
    {
        return;
    }
    for (CRoadTrafficPictureArea* tile : GetTiles())
    {
        if (tile->GetIndex() == index)
        {
            tile->SetSelected();
            m_nCurrent = index;
        }
        else
        {
            tile->ClearSelect();
        }
    }
    PaintCurrentSelectedSnapShot();
}

void CRoadTrafficPictureDlg::OnBtnPrevious()
{
    const int count = m_vecPictures.size();
    m_nCurrent = m_nCurrent == 0 ? qMax(0, count - 1) : m_nCurrent - 1;
    OnClickPictureLabel(m_nCurrent);
    PaintCurrentSelectedSnapShot();
}

void CRoadTrafficPictureDlg::OnBtnNext()
{
    const int count = m_vecPictures.size();
    m_nCurrent = m_nCurrent >= count - 1 ? 0 : m_nCurrent + 1;
    OnClickPictureLabel(m_nCurrent);
    PaintCurrentSelectedSnapShot();
}

void CRoadTrafficPictureDlg::OnClickSelectPicture()
{
    if (m_pUi->m_pCheckBoxSelectCurrent->isHidden())
    {
        return;
    }
    m_pUi->m_pPushButtonDownLoad->setEnabled(m_pUi->m_pCheckBoxSelectCurrent->isChecked() ||
                                             m_pUi->m_pCheckBoxSelectAll->isChecked());
}

bool CRoadTrafficPictureDlg::SavePicture(const RoadTrafficPictureStruct& picture, const QString& folder,
                                         QSet<QString>& used) const
{
    if (!picture.strError.isEmpty())
    {
        // The fetch ran on a worker, whose last error this thread does not see: the failure names the fetch's reason.
        Tamber::Error::SetLastError(1, picture.nErrorCode);
        return false;
    }
    // Names that differ only outside their middle part give the same file: each picture of one save keeps its own.
    const QString base = GetPictureNameByDevicePictureName(picture.strName);
    QString file = base;
    for (int more = 1; used.contains(file); ++more)
    {
        file = base + QLatin1Char('_') + QString::number(more);
    }
    used.insert(file);
    const QString path = folder + QLatin1Char('/') + file + QStringLiteral(".jpg");
    const QString root = QDir::cleanPath(QDir(folder).absolutePath());
    if (QFileInfo(QDir::cleanPath(QFileInfo(path).absoluteFilePath())).absolutePath() != root)
    {
        Tamber::Error::SetLastError(0, 3);
        return false;
    }
    const std::string local = OxelGUIToolkit::ConvertFromUnicode(path);
    QByteArray bytes = picture.buffer;
    return Tamber::CSingleton<tessel::CPictureStorage>::Instance()->WritePicture(reinterpret_cast<unsigned char*>(bytes.data()), picture.uiSize, local.c_str(),
                                local.c_str(), false);
}

void CRoadTrafficPictureDlg::OnBtnDownload()
{
    const QString caption = tr("Export Pictures");
    const QString folder =
        Hook() ? Hook()(caption)
               : QFileDialog::getExistingDirectory(this, caption, QStringLiteral("."),
                                                   QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    if (folder.isEmpty())
    {
        return;
    }
    bool succeeded = true;
    QSet<QString> used;
    if (m_pUi->m_pCheckBoxSelectAll->isChecked())
    {
        for (const RoadTrafficPictureStruct& picture : m_vecPictures)
        {
            succeeded = SavePicture(picture, folder, used) && succeeded;
        }
    }
    else if (m_nCurrent >= 0 && m_nCurrent < m_vecPictures.size())
    {
        succeeded = SavePicture(m_vecPictures.at(m_nCurrent), folder, used);
    }
    if (succeeded)
    {
        OxelGUIToolkit::CInformationDlg::ShowInformationAtScreenRightBottom(tr("Picture(s) are downloaded."), this);
    }
    else
    {
        OxelGUIToolkit::CInformationDlg::ShowInformationAtScreenRightBottom(
            tr("Downloading picture(s) failed.") + ErrorText(), this);
    }
}

void CRoadTrafficPictureDlg::resizeEvent(QResizeEvent* event)
{
    OxelGUIToolkit::CBaseDialog::resizeEvent(event);
    PaintSmallSnapshot();
    OnClickPictureLabel(m_nCurrent);
    PaintCurrentSelectedSnapShot();
}
} // namespace Tessel
