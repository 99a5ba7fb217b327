#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/FaceContrastMoreDlg.h"

#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/FaceAlarmResources.h"
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/LabelTextColour.h"
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/TwoFacePicsMoreInfo.h"

#include "ui_FaceContrastMoreDlg.h"

#include <OxelGUIToolkit/GUIToolkit.h>

#include <QtCore/QByteArray>
#include <QtCore/QDebug>
#include <QtGui/QPalette>
#include <QtGui/QPixmap>
#include <QtGui/QScreen>
#include <QtWidgets/QLayout>
#include <QtWidgets/QPushButton>

#include <algorithm>

namespace Tessel
{
namespace
{
const char kEmptyPicture[] = "border-image:url(:/Tessel/Icon/Images/Public/Icon/EmptyPicture.png);";
const char kSuccessMark[] = "border-image: url(:/Tessel/Icon/Images/Public/Icon/ContrastSuccessful100.png);";
const char kFailureMark[] = "border-image:url(:/Tessel/Icon/Images/Public/Icon/ContrastFaile100.png);";
constexpr int kSuccessMarkY = 290;
constexpr int kFailureMarkY = 310;
constexpr int kWidth = 900;
constexpr int kHeight = 640;
constexpr int kRowSpacing = 4;

QString Text(const std::string& bytes)
{
    return OxelGUIToolkit::ConvertToUnicode(bytes.c_str());
}

// The bytes are copied at once: the tile's picture windows own them.
bool Decode(const unsigned char* bytes, unsigned int length, QPixmap& picture)
{
    if (bytes == nullptr || length == 0)
    {
        return false;
    }
    const QByteArray copy(reinterpret_cast<const char*>(bytes), static_cast<int>(length));
    return picture.loadFromData(copy);
}

} // namespace

CFaceContrastMoreDlg::CFaceContrastMoreDlg(QWidget* parent)
    : CBaseDialogWithBottom(parent), m_pUi(std::make_unique<Ui_FaceContrastMoreDlg>())
{
    InitFaceAlarmResources();
    m_pUi->setupUi(GetSetUpUiWidget());
    // Names, libraries and attributes come from devices. Six columns of 900 pixels are narrower than a camera
    // name or a library caption with its value: each text wraps inside its cell, and the rows sit closer so that
    // the wrapped lines fit under the pictures.
    for (QLabel* label : m_pUi->m_pFrameInfomation->findChildren<QLabel*>())
    {
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    m_pUi->gridLayout->setVerticalSpacing(kRowSpacing);
    SetTitle(tr("Face Picture Comparison Info"));
    SetCloseBtnVisible(true);
    ReConnect(GetConfirmBtn(), SIGNAL(clicked()), this, SLOT(ClickedOKBtn()));
    SetCancelBtnVisible(false);
    setFixedSize(kWidth, kHeight);
    m_pResultMarkFrame = new QFrame(this);
    m_pResultMarkFrame->setFixedSize(100, 100);
}

CFaceContrastMoreDlg::~CFaceContrastMoreDlg() = default;

void CFaceContrastMoreDlg::ClickedOKBtn()
{
    accept();
}

void CFaceContrastMoreDlg::ShowFaceContrastResult(const TwoFacePicsMoreInfo& info)
{
    Ui_FaceContrastMoreDlg& ui = *m_pUi;
    const tessel::IntelAlarmInfoStruct& intel = info.struIntelAlarmInfo;
    QPixmap snap;
    if (Decode(info.pSnapPicBuf, info.nSnapPicLen, snap))
    {
        ui.m_pSnapPic->setStyleSheet(QString());
        ui.m_pSnapPic->setPixmap(snap.scaled(ui.m_pSnapPic->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    else
    {
        qDebug() << "loadFromData fail";
        // A reused dialog would keep the previous person's face beside the new texts.
        ui.m_pSnapPic->clear();
        ui.m_pSnapPic->setStyleSheet(QString::fromLatin1(kEmptyPicture));
    }
    bool libraryShown = false;
    if (info.bContrastSuccess)
    {
        QPixmap library;
        if (Decode(info.pLibPicBuf, info.nLibPicLen, library))
        {
            ui.m_pLableSimilarity->setText(tr("Similarity:"));
            ui.m_pConstractPic->setPixmap(
                library.scaled(ui.m_pConstractPic->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
            libraryShown = true;
        }
    }
    if (!libraryShown)
    {
        ui.m_pConstractPic->clear();
        ui.m_pConstractPic->setStyleSheet(QString::fromLatin1(kEmptyPicture));
    }
    ui.m_pLabelSnapTime->setText(tr("Snaped Time") + ":" + info.strSnapTime);
    QLabel* const block[] = {
        ui.m_pLabelName,           ui.m_pLabelGender,          ui.m_pLabelProvince,          ui.m_pLabelCity,
        ui.m_pLabelBirthday,       ui.m_pLabelCertificateType, ui.m_pLabelCertificateNumber, ui.m_pLabelFaceLibraryName,
        ui.m_pLabelthresholdValue, ui.m_pLabelPhone,           ui.m_pLabelCustomFields1,     ui.m_pLabelCustomFields2,
        ui.m_pLabelCustomFields3,  ui.m_pLabelCustomFields4};
    for (QLabel* label : block)
    {
        label->setVisible(info.bContrastSuccess);
    }
    ui.m_pLabelCamera->setText(tr("Camera") + ":" + info.strCameraName);
    int markY = kSuccessMarkY;
    if (info.bContrastSuccess)
    {
        ui.m_pLableSimilarity->setText(tr("Similarity:"));
        ui.m_pLableSimilarity->show();
        ui.m_plabelSimi->setText(Text(intel.strSimilarity) + "%");
        SetLabelTextColour(ui.m_plabelSimi, Qt::green);
        m_pResultMarkFrame->setStyleSheet(QString::fromLatin1(kSuccessMark));
    }
    else
    {
        const QString failure = Text(intel.strCompareResult);
        ui.m_plabelSimi->setText(failure.isEmpty() ? tr("Unrecognized") : failure);
        SetLabelTextColour(ui.m_plabelSimi, Qt::red);
        ui.m_pLableSimilarity->hide();
        m_pResultMarkFrame->setStyleSheet(QString::fromLatin1(kFailureMark));
        markY = kFailureMarkY;
    }

    ui.m_pLabelName->setText(tr("Name") + ":" + Text(intel.strName));
    ui.m_pLabelGender->setText(tr("Gender") + ":" + Text(intel.strSex));
    ui.m_pLabelProvince->setText(tr("Province") + ":" + Text(intel.strProvince));
    ui.m_pLabelCity->setText(tr("City") + ":" + Text(intel.strCity));
    ui.m_pLabelBirthday->setText(tr("Date of Birth") + ":" + Text(intel.strBirthDate));
    ui.m_pLabelCertificateType->setText(tr("ID Type") + ":" + Text(intel.strCertificateType));
    ui.m_pLabelCertificateNumber->setText(tr("ID No.") + ":" + Text(intel.strCertificateNumber));
    ui.m_pLabelthresholdValue->setText(tr("Threshold") + ":" + Text(intel.strThreshold));
    ui.m_pLabelFaceLibraryName->setText(tr("Face Picture Library Name") + ":" + Text(intel.strFDName));
    ui.m_pLabelPhone->setText(tr("Phone number") + ":" + Text(intel.strFDSecondText));
    ui.m_pLabelCustomFields1->setText(Text(intel.strExtendLine1));
    ui.m_pLabelCustomFields2->setText(Text(intel.strExtendLine2));
    ui.m_pLabelCustomFields3->setText(Text(intel.strExtendLine3));
    ui.m_pLabelCustomFields4->setText(Text(intel.strExtendLine4));

    const QString ageGroup = Text(intel.strAgeGroup);
    ui.m_pLableAgeGroup->setText(ageGroup.isEmpty() ? QString() : tr("Age Group") + ":" + ageGroup);
    ui.m_pLableGlasses->setText(Text(intel.strGlasses));
    ui.m_pLabelSmile->setText(Text(intel.strSmile));
    ui.m_pLabelMask->setText(Text(intel.strMask));
    ui.m_pLabelGenderSnap->setText(tr("Gender:") + " " + Text(intel.strSnapSex));
    FitSize();
    // Between the two pictures, which keep the middle of the dialog whatever its width.
    m_pResultMarkFrame->move((width() - m_pResultMarkFrame->width()) / 2, markY);
    m_pResultMarkFrame->raise();
    m_pResultMarkFrame->show();
}

void CFaceContrastMoreDlg::FitSize()
{
    // 900 x 640 unless the texts need more: as wide as their longest words need, as high as their wrapped lines
    // need, never larger than the screen leaves room for.
    int width = kWidth;
    int height = kHeight;
    const QScreen* screen = this->screen();
    const QSize room = screen != nullptr ? screen->availableGeometry().size() : QSize(kWidth, kHeight);
    if (QLayout* whole = layout())
    {
        whole->invalidate();
        whole->activate();
        width = std::min(std::max(width, whole->totalMinimumSize().width()), std::max(kWidth, room.width()));
        height = std::max(height, whole->hasHeightForWidth() ? whole->totalHeightForWidth(width)
                                                              : whole->totalSizeHint().height());
        height = std::min(height, std::max(kHeight, room.height()));
    }
    setFixedSize(width, height);
}
} // namespace Tessel
