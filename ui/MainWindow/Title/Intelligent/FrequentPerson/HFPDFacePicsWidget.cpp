#include "ui/MainWindow/Title/Intelligent/FrequentPerson/HFPDFacePicsWidget.h"
#include "ui_HFPDFacePicsWidget.h"

namespace Tessel
{
namespace
{
struct Word
{
    const char* keyword;
    const char* text;
};

// The devices' keywords, matched whole and case-sensitively.
constexpr Word kGenders[] = {{"male", QT_TRANSLATE_NOOP("Tessel::CHFPDFacePicsWidget", "Male")},
                             {"female", QT_TRANSLATE_NOOP("Tessel::CHFPDFacePicsWidget", "Female")}};
constexpr Word kAgeGroups[] = {{"infant", QT_TRANSLATE_NOOP("Tessel::CHFPDFacePicsWidget", "Infant")},
                               {"kid", QT_TRANSLATE_NOOP("Tessel::CHFPDFacePicsWidget", "Child")},
                               {"child", QT_TRANSLATE_NOOP("Tessel::CHFPDFacePicsWidget", "Youngster")},
                               {"teenager", QT_TRANSLATE_NOOP("Tessel::CHFPDFacePicsWidget", "Adolescent")},
                               {"young", QT_TRANSLATE_NOOP("Tessel::CHFPDFacePicsWidget", "Youth")},
                               {"prime", QT_TRANSLATE_NOOP("Tessel::CHFPDFacePicsWidget", "Prime")},
                               {"middle", QT_TRANSLATE_NOOP("Tessel::CHFPDFacePicsWidget", "Midlife")},
                               {"middleAged", QT_TRANSLATE_NOOP("Tessel::CHFPDFacePicsWidget", "Midage")},
                               {"old", QT_TRANSLATE_NOOP("Tessel::CHFPDFacePicsWidget", "Old")}};
constexpr Word kGlasses[] = {{"yes", QT_TRANSLATE_NOOP("Tessel::CHFPDFacePicsWidget", "Wear Glasses")},
                             {"no", QT_TRANSLATE_NOOP("Tessel::CHFPDFacePicsWidget", "Not wear Glasses")},
                             {"sunglasses", QT_TRANSLATE_NOOP("Tessel::CHFPDFacePicsWidget", "With Sunglasses")}};
constexpr Word kSmiles[] = {{"yes", QT_TRANSLATE_NOOP("Tessel::CHFPDFacePicsWidget", "Smiling")},
                            {"no", QT_TRANSLATE_NOOP("Tessel::CHFPDFacePicsWidget", "No Facial Expression")}};
constexpr Word kMasks[] = {{"yes", QT_TRANSLATE_NOOP("Tessel::CHFPDFacePicsWidget", "With Gauze Mask")},
                           {"no", QT_TRANSLATE_NOOP("Tessel::CHFPDFacePicsWidget", "No Gauze Mask")}};

template <std::size_t N> QString Lookup(const Word (&words)[N], const std::string& keyword, const QString& prefix = {})
{
    for (const Word& word : words)
    {
        if (keyword == word.keyword)
        {
            return prefix + CHFPDFacePicsWidget::tr(word.text);
        }
    }
    return QString();
}
} // namespace

CHFPDFacePicsWidget::CHFPDFacePicsWidget(QWidget* parent) : QFrame(parent), m_pUi(new Ui_CHFPDFacePicsWidget)
{
    m_pUi->setupUi(this);
    m_pUi->m_pFacePicFrame->SetShowTip(QString());
    // Device texts: never read as markup.
    for (QLabel* label : {static_cast<QLabel*>(m_pUi->m_pLabelChannel), static_cast<QLabel*>(m_pUi->m_pLabelTime),
                          static_cast<QLabel*>(m_pUi->m_pLabelDetail), static_cast<QLabel*>(m_pUi->m_pLabelOccurrences)})
    {
        label->setTextFormat(Qt::PlainText);
    }
    m_pUi->m_pPbtMore->hide();
    connect(m_pUi->m_pPbtMore, &QPushButton::clicked, this, &CHFPDFacePicsWidget::SignalHFPDBtnMoreClick);
}

CHFPDFacePicsWidget::~CHFPDFacePicsWidget()
{
    delete m_pUi;
}

QString CHFPDFacePicsWidget::AttributeText(const tessel::IntelAlarmInfoStruct& info)
{
    const QString gap = QStringLiteral(" ");
    return Lookup(kGenders, info.strSnapSex, tr("Gender: ")) + gap +
           Lookup(kAgeGroups, info.strAgeGroup, tr("AgeGroup: ")) + gap + Lookup(kGlasses, info.strGlasses) + gap +
           Lookup(kSmiles, info.strSmile) + gap + Lookup(kMasks, info.strMask);
}

void CHFPDFacePicsWidget::ShowMultiHFPDPics(unsigned int cameraID,
                                            const std::vector<tessel::AlarmPictureBufferInfo>& pictures,
                                            const tessel::IntelAlarmInfoStruct& info, const QString& snapTime,
                                            const QString& cameraName, tessel::ICamera* camera)
{
    m_strRecordDataIndex = info.strRecordDataIndex;
    m_pCamera = camera;
    if (camera == nullptr)
    {
        return;
    }
    m_uiCameraID = cameraID;
    m_pUi->m_pPbtMore->show();
    m_pUi->m_pLabelChannel->setText(tr("Camera: ") + cameraName);
    m_pUi->m_pLabelTime->SetText(tr("Snaped Time: ") + snapTime);
    m_pUi->m_pLabelDetail->SetText(AttributeText(info));
    m_pUi->m_pLabelOccurrences->SetText(tr("Frequency: ") + QString::number(info.iFrequency));
    // A strip narrower than the tile cuts the lines: each shows whole under the pointer.
    for (QLabel* label : {static_cast<QLabel*>(m_pUi->m_pLabelChannel), static_cast<QLabel*>(m_pUi->m_pLabelTime),
                          static_cast<QLabel*>(m_pUi->m_pLabelDetail), static_cast<QLabel*>(m_pUi->m_pLabelOccurrences)})
    {
        label->setToolTip(label->text());
    }
    // A tile without pictures keeps the one it shows.
    if (pictures.empty())
    {
        return;
    }
    const tessel::AlarmPictureBufferInfo& face = pictures.front();
    m_picture = face.pPicData != nullptr
                    ? QByteArray(reinterpret_cast<const char*>(face.pPicData), static_cast<int>(face.uiPicLen))
                    : QByteArray();
    tessel::AlarmPictureRect whole;
    whole.fWidth = 1.0F;
    whole.fHeight = 1.0F;
    m_pUi->m_pFacePicFrame->ShowPictureByBuffer(face.pPicData, face.uiPicLen, whole);
}

bool CHFPDFacePicsWidget::GetImgBuffer(char** data, unsigned int& length)
{
    if (data == nullptr || m_picture.isEmpty())
    {
        return false;
    }
    *data = m_picture.data();
    length = static_cast<unsigned int>(m_picture.size());
    return true;
}

tessel::ICamera* CHFPDFacePicsWidget::GetRecordDataIndex(std::string& recordIndex, unsigned int& cameraID) const
{
    recordIndex = m_strRecordDataIndex;
    cameraID = m_uiCameraID;
    return m_pCamera;
}

QString CHFPDFacePicsWidget::CameraText() const
{
    return m_pUi->m_pLabelChannel->text();
}

QString CHFPDFacePicsWidget::TimeText() const
{
    return m_pUi->m_pLabelTime->text();
}

QString CHFPDFacePicsWidget::DetailText() const
{
    return m_pUi->m_pLabelDetail->text();
}

QString CHFPDFacePicsWidget::FrequencyText() const
{
    return m_pUi->m_pLabelOccurrences->text();
}

QPushButton* CHFPDFacePicsWidget::MoreButton() const
{
    return m_pUi->m_pPbtMore;
}
} // namespace Tessel
