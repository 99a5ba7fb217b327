#include "ui/MainWindow/Title/Intelligent/SmartPicture/FaceContrastSearchMoreDlg.h"

#include "ui/MainWindow/Title/Intelligent/FaceData/FaceDataPublic.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SearchFaceContrastDlg.h"
#include "ui_FaceContrastSearchMoreDlg.h"

#include <OxelGUIToolkit/Label.h>

#include <QtCore/QDebug>
#include <QtWidgets/QPushButton>

namespace
{
constexpr std::size_t kCustomFieldLabels = 4;

QString Caption(const QString& caption, const QString& value)
{
    return caption + QStringLiteral(":") + value;
}
constexpr int kPictureMinimumWidth = 180;
constexpr int kPictureMinimumHeight = 200;
} // namespace

CFaceContrastSearchMoreDlg::CFaceContrastSearchMoreDlg(QWidget* parent)
    : OxelGUIToolkit::CBaseDialogWithBottom(parent), m_pUi(std::make_unique<Ui_FaceContrastSearchMoreDlg>())
{
    m_pUi->setupUi(GetSetUpUiWidget());
    SetTitle(tr("Face Picture Comparison Info"));
    SetCloseBtnVisible(true);
    ReConnect(GetConfirmBtn(), SIGNAL(clicked()), this, SLOT(ClickedOKBtn()));
    SetCancelBtnVisible(false);
    setFixedSize(900, 640);
    m_listCustomFieldLabels = {m_pUi->m_pLabelCustomFields1, m_pUi->m_pLabelCustomFields2,
                               m_pUi->m_pLabelCustomFields3, m_pUi->m_pLabelCustomFields4};
    // Device texts are plain text.
    for (QLabel* label : {m_pUi->m_pLableSimilarity, m_pUi->m_pLableAgeGroup, m_pUi->m_pLableGlasses,
                          m_pUi->m_pLabelPhone, m_pUi->m_pLabelSnapTime})
    {
        label->setTextFormat(Qt::PlainText);
    }
    // Six values to a row: a long name, time or library wraps in its cell rather than being cut, and the two
    // pictures give up height for it (scaled to what they get, 360 x 400 at most).
    for (QLabel* label : m_pUi->m_pFrameInfomation->findChildren<QLabel*>())
    {
        label->setWordWrap(true);
    }
    for (QLabel* picture : {m_pUi->m_pSnapPic, m_pUi->m_pConstractPic})
    {
        picture->setMinimumSize(kPictureMinimumWidth, kPictureMinimumHeight);
        picture->setScaledContents(true);
    }
    m_pUi->gridLayout_4->setRowStretch(0, 1);
    g_FDPublic.InitProvinceCityMap();
}

CFaceContrastSearchMoreDlg::~CFaceContrastSearchMoreDlg() = default;

QString CFaceContrastSearchMoreDlg::GenderText(const QString& keyword)
{
    if (keyword == QLatin1String("unknown"))
        return tr("Unknown");
    if (keyword == QLatin1String("male"))
        return tr("Male");
    if (keyword == QLatin1String("female"))
        return tr("Female");
    return QString();
}

QString CFaceContrastSearchMoreDlg::AgeText(const QString& keyword)
{
    static const std::pair<const char*, const char*> ages[] = {
        {"unknown", QT_TR_NOOP("Unknown")},   {"infant", QT_TR_NOOP("Infant")},     {"kid", QT_TR_NOOP("Child")},
        {"child", QT_TR_NOOP("Early Youth")}, {"teenager", QT_TR_NOOP("Teenager")}, {"young", QT_TR_NOOP("Youth")},
        {"prime", QT_TR_NOOP("Prime")},       {"middle", QT_TR_NOOP("Middle")},     {"middleAged", QT_TR_NOOP("Elderly")},
    };
    for (const auto& age : ages)
    {
        if (keyword == QLatin1String(age.first))
        {
            return tr(age.second);
        }
    }
    return QString();
}

QString CFaceContrastSearchMoreDlg::GlassesText(const QString& keyword)
{
    if (keyword == QLatin1String("unknown"))
        return tr("Unknown");
    if (keyword == QLatin1String("yes"))
        return tr("Wear Glasses");
    if (keyword == QLatin1String("no"))
        return tr("Not wear Glasses");
    if (keyword == QLatin1String("sunglasses"))
        return tr("With Sunglasses");
    return QString();
}

QString CFaceContrastSearchMoreDlg::SmileText(const QString& keyword)
{
    if (keyword == QLatin1String("unknown"))
        return tr("Unknown");
    if (keyword == QLatin1String("yes"))
        return tr("Smiling");
    if (keyword == QLatin1String("no"))
        return tr("No Facial Expression");
    return QString();
}

QString CFaceContrastSearchMoreDlg::MaskText(const QString& keyword)
{
    if (keyword == QLatin1String("unknown"))
        return tr("Unknown");
    if (keyword == QLatin1String("yes"))
        return tr("With Gauze Mask");
    if (keyword == QLatin1String("no"))
        return tr("No Gauze Mask");
    return QString();
}

void CFaceContrastSearchMoreDlg::ShowFaceContrastResult(const FaceConstrastMoreInfo& info)
{
    QPixmap snap;
    if (info.pSnapPicture != nullptr && info.nSnapPictureLen > 0 &&
        snap.loadFromData(info.pSnapPicture, info.nSnapPictureLen))
    {
        m_pUi->m_pSnapPic->setPixmap(
            snap.scaled(m_pUi->m_pSnapPic->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    else
    {
        qDebug() << "loadFromData fail";
    }
    QPixmap library;
    if (info.pLibPicture != nullptr && info.nLibPictureLen > 0 &&
        library.loadFromData(info.pLibPicture, info.nLibPictureLen))
    {
        m_pUi->m_pConstractPic->setPixmap(
            library.scaled(m_pUi->m_pConstractPic->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    else
    {
        m_pUi->m_pConstractPic->clear();
        m_pUi->m_pConstractPic->setStyleSheet(
            QStringLiteral("border-image:url(:/Tessel/Icon/Images/Public/Icon/EmptyPicture.png);"));
        qDebug() << "loadFromData fail";
    }

    m_pUi->m_pLabelSnapTime->setText(Caption(tr("Snaped Time"), info.strSnapTime));
    m_pUi->m_pLableSimilarity->setText(Caption(tr("Similarity"), info.strSimilarity));
    m_pUi->m_pLabelCamera->setText(tr("Camera:") + info.strCameraName);
    m_pUi->m_pLabelName->setText(Caption(tr("Name"), info.strName));
    m_pUi->m_pLabelGender->setText(Caption(tr("Gender"), GenderText(info.strGender)));
    m_pUi->m_pLabelProvince->setText(Caption(tr("Province"), g_FDPublic.GetProvinceName(info.strProvince.toInt())));
    m_pUi->m_pLabelCity->setText(
        Caption(tr("City"), g_FDPublic.GetCityName(info.strProvince.toInt(), info.strCity.toInt())));
    m_pUi->m_pLabelBirthday->setText(Caption(tr("Date of Birth"), info.strBirthday));
    m_pUi->m_pLabelCertificateType->setText(
        Caption(tr("ID Type"), g_FDPublic.GetCertificateType(info.strCertificateType.toUtf8().toStdString())));
    m_pUi->m_pLabelCertificateNumber->setText(Caption(tr("ID No."), info.strCertificateNumber));
    m_pUi->m_pLabelthresholdValue->setText(Caption(tr("Threshold"), info.strThreshold));
    m_pUi->m_pLabelFaceLibraryName->setText(Caption(tr("Face Picture Library Name"), info.strFaceLibName));
    m_pUi->m_pLableAgeGroup->setVisible(!info.strAgeGroup.isEmpty());
    m_pUi->m_pLableAgeGroup->setText(Caption(tr("Age Group"), AgeText(info.strAgeGroup)));
    m_pUi->m_pLableGlasses->setVisible(!info.strGlasses.isEmpty());
    m_pUi->m_pLableGlasses->setText(GlassesText(info.strGlasses));
    m_pUi->m_pLabelPhone->setText(Caption(tr("Phone number"), info.strPhone));
    m_pUi->m_pLabelGenderSnap->setVisible(!info.strSnapGender.isEmpty());
    m_pUi->m_pLabelGenderSnap->setText(tr("Gender: ") + GenderText(info.strSnapGender));
    m_pUi->m_pLabelSmile->SetText(SmileText(info.strSmile));
    m_pUi->m_pLabelMask->SetText(MaskText(info.strMask));

    if (info.vecCustomFields.empty())
    {
        for (OxelGUIToolkit::CLabel* label : m_listCustomFieldLabels)
        {
            label->hide();
        }
        return;
    }
    for (std::size_t i = 0; i < info.vecCustomFields.size() && i < kCustomFieldLabels; ++i)
    {
        const Rekmo::FCCustomField& field = info.vecCustomFields[i];
        OxelGUIToolkit::CLabel* label = m_listCustomFieldLabels[i];
        const bool shown = field.bEnable && !field.strName.empty();
        label->setVisible(shown);
        if (shown)
        {
            label->setText(QString::fromUtf8(field.strName.c_str()) + QStringLiteral(": ") +
                           QString::fromUtf8(field.strValue.c_str()));
        }
    }
}

void CFaceContrastSearchMoreDlg::ClickedOKBtn()
{
    accept();
}
