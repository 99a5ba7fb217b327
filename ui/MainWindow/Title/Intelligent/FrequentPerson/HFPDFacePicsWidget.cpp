#include "ui/MainWindow/Title/Intelligent/FrequentPerson/HFPDFacePicsWidget.h"
#include "ui_HFPDFacePicsWidget.h"

#include <QtCore/QEvent>
#include <QtGui/QFontMetrics>
#include <QtGui/QTextLayout>

#include <algorithm>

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

template <std::size_t N> QString Widest(const Word (&words)[N], const QFontMetrics& metrics, const QString& prefix = {})
{
    QString widest;
    for (const Word& word : words)
    {
        const QString text = prefix + CHFPDFacePicsWidget::tr(word.text);
        if (metrics.horizontalAdvance(text) > metrics.horizontalAdvance(widest))
        {
            widest = text;
        }
    }
    return widest;
}

constexpr int kFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;
constexpr char kFullHeight[] = "fullHeight";

int WrappedHeight(const QLabel& label, const QString& text, int width)
{
    const int margins = 2 * label.margin();
    return label.fontMetrics().boundingRect(QRect(0, 0, std::max(1, width - margins), 100000), kFlags, text).height() +
           margins;
}

// The whole text when it fits the label, else as many wrapped lines as fit, the last one elided.
QString Fitted(const QLabel& label, const QString& whole)
{
    const QRect room = label.contentsRect().adjusted(label.margin(), label.margin(), -label.margin(), -label.margin());
    const QFontMetrics metrics = label.fontMetrics();
    const QRect need = metrics.boundingRect(QRect(0, 0, room.width(), 100000), kFlags, whole);
    if (room.width() <= 0 || (need.width() <= room.width() && need.height() <= room.height()))
    {
        return whole;
    }
    const int lines = std::max(1, room.height() / metrics.lineSpacing());
    QTextLayout layout(whole, label.font());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList shown;
    layout.beginLayout();
    for (int i = 0; i < lines; ++i)
    {
        QTextLine line = layout.createLine();
        if (!line.isValid())
        {
            break;
        }
        line.setLineWidth(room.width());
        if (i == lines - 1)
        {
            shown << metrics.elidedText(whole.mid(line.textStart()).simplified(), Qt::ElideRight, room.width());
        }
        else
        {
            shown << whole.mid(line.textStart(), line.textLength()).trimmed();
        }
    }
    layout.endLayout();
    return shown.join(QLatin1Char('\n'));
}
} // namespace

CHFPDFacePicsWidget::CHFPDFacePicsWidget(QWidget* parent) : QFrame(parent), m_pUi(new Ui_CHFPDFacePicsWidget)
{
    m_pUi->setupUi(this);
    m_pUi->m_pFacePicFrame->SetShowTip(QString());
    // Device texts: never read as markup.
    for (QLabel* label :
         {static_cast<QLabel*>(m_pUi->m_pLabelChannel), static_cast<QLabel*>(m_pUi->m_pLabelTime),
          static_cast<QLabel*>(m_pUi->m_pLabelDetail), static_cast<QLabel*>(m_pUi->m_pLabelOccurrences)})
    {
        label->setTextFormat(Qt::PlainText);
    }
    // The tile's height is taken before its first alarm: each row keeps the lines its longest text needs at the
    // narrowest width the form allows (two for the camera's name), so a strip in a narrow column shows them whole.
    const int column = m_pUi->frame->minimumWidth() - m_pUi->gridLayout->contentsMargins().right();
    const int wide =
        m_pUi->m_pFacePicFrame->minimumWidth() + m_pUi->horizontalLayout->spacing() + m_pUi->frame->minimumWidth();
    const QFontMetrics metrics = m_pUi->m_pLabelDetail->fontMetrics();
    const QString gap = QStringLiteral(" ");
    const QString longest = Widest(kGenders, metrics, tr("Gender: ")) + gap +
                            Widest(kAgeGroups, metrics, tr("AgeGroup: ")) + gap + Widest(kGlasses, metrics) + gap +
                            Widest(kSmiles, metrics) + gap + Widest(kMasks, metrics);
    const struct
    {
        QLabel* label;
        QString sample;
        int width;
    } rows[] = {{m_pUi->m_pLabelChannel, QStringLiteral("M\nM"), wide},
                {m_pUi->m_pLabelTime, tr("Snaped Time: ") + QStringLiteral("0000-00-00 00:00:00"), column},
                {m_pUi->m_pLabelOccurrences, tr("Frequency: ") + QStringLiteral("000000"), column},
                {m_pUi->m_pLabelDetail, longest, wide}};
    for (const auto& row : rows)
    {
        // Fixed, so that a longer text is elided in its row rather than pushing the others over each other.
        const int height = std::max(row.label->minimumHeight(), WrappedHeight(*row.label, row.sample, row.width));
        row.label->setFixedHeight(height);
        row.label->setProperty(kFullHeight, height);
        row.label->installEventFilter(this);
    }
    // The form's height of the frame beside the picture is a floor, not a cap, for the rows it holds.
    m_pUi->frame->setMinimumHeight(std::max(m_pUi->frame->minimumHeight(), m_pUi->gridLayout->minimumSize().height()));
    m_iFullHeight = minimumSizeHint().height();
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
    // Each line wraps inside its row; one longer than its row is elided there and shows whole under the pointer.
    for (QLabel* label :
         {static_cast<QLabel*>(m_pUi->m_pLabelChannel), static_cast<QLabel*>(m_pUi->m_pLabelTime),
          static_cast<QLabel*>(m_pUi->m_pLabelDetail), static_cast<QLabel*>(m_pUi->m_pLabelOccurrences)})
    {
        label->setToolTip(label->text());
        // A label its layout has not placed yet is fitted when it is.
        if (label->testAttribute(Qt::WA_Resized))
        {
            label->setText(Fitted(*label, label->toolTip()));
        }
    }
    UpdateTileTip();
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

void CHFPDFacePicsWidget::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    // A tile given less height than its rows need keeps one line each beside the face and leaves out the rows
    // under it, whose texts then show under the pointer, rather than laying the rows over each other.
    const bool compact = height() < m_iFullHeight;
    if (compact == m_bCompact)
    {
        return;
    }
    m_bCompact = compact;
    for (QLabel* label : {static_cast<QLabel*>(m_pUi->m_pLabelTime), static_cast<QLabel*>(m_pUi->m_pLabelOccurrences)})
    {
        label->setFixedHeight(compact ? label->fontMetrics().height() : label->property(kFullHeight).toInt());
    }
    m_pUi->m_pLabelChannel->setVisible(!compact);
    m_pUi->m_pLabelDetail->setVisible(!compact);
    UpdateTileTip();
}

void CHFPDFacePicsWidget::UpdateTileTip()
{
    setToolTip(m_bCompact ? m_pUi->m_pLabelChannel->toolTip() + QLatin1Char('\n') + m_pUi->m_pLabelDetail->toolTip()
                          : QString());
}

bool CHFPDFacePicsWidget::eventFilter(QObject* watched, QEvent* event)
{
    auto* label = qobject_cast<QLabel*>(watched);
    if (label != nullptr && event->type() == QEvent::Resize && !label->toolTip().isEmpty())
    {
        const QString fitted = Fitted(*label, label->toolTip());
        if (fitted != label->text())
        {
            label->setText(fitted);
        }
    }
    return QFrame::eventFilter(watched, event);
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
    return m_pUi->m_pLabelChannel->toolTip();
}

QString CHFPDFacePicsWidget::TimeText() const
{
    return m_pUi->m_pLabelTime->toolTip();
}

QString CHFPDFacePicsWidget::DetailText() const
{
    return m_pUi->m_pLabelDetail->toolTip();
}

QString CHFPDFacePicsWidget::FrequencyText() const
{
    return m_pUi->m_pLabelOccurrences->toolTip();
}

QPushButton* CHFPDFacePicsWidget::MoreButton() const
{
    return m_pUi->m_pPbtMore;
}
} // namespace Tessel
