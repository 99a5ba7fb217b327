#include "ui/SystemOption/NTPSettings.h"

#include "ui_NTPSettings.h"

#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/IntValidator.h>
#include <OxelGUIToolkit/RegExpValidator.h>
#include <OxelGUIToolkit/ToolTip.h>

#include <QtGui/QKeyEvent>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QPushButton>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace
{
constexpr std::size_t kServerSize = 64;
constexpr std::size_t kIntervalAt = 64;
constexpr std::size_t kEnableAt = 66;
constexpr std::size_t kHoursAt = 67;
constexpr std::size_t kMinutesAt = 68;
constexpr std::size_t kPortAt = 70;
static_assert(kPortAt + 2 <= sizeof(DAXO_NTPPARA), "NTP fields inside the record");

struct Zone
{
    const char* text;
    int data;
};
const Zone kZones[] = {
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT-12:00)Eniwetok, Kwajalein"), -12},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT-11:00) Midway Island, Samoa"), -11},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT-10:00) Hawaii"), -10},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT-09:00) Alaska"), -9},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT-08:00) Pacific Time (US & Canada), Tijuana"), -8},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT-07:00) Mountain Time (US & Canada), Arizona"), -7},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT-06:00) Central Time (US & Canada), Mexico City"), -6},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT-05:00) Eastern Time (US & Canada), Bogota, Lima, Qto"), -5},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT-04:30) Caracas"), 2001},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT-04:00) Atlantic Time (Canada), Caracas, La Paz"), -4},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT-03:30) Newfoundland"), 2002},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT-03:00) Brassila, Buenos Aires, Georgetown, Falkland Is"), -3},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT-02:00) Mid-Atlantic, Ascension Is., St. Helena"), -2},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT-01:00) Azores, Cape Verde Islands"), -1},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT) Dublin, Edinburgh, London"), 0},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT) Casablanca, Monrovia, Lisbon"), 0},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+01:00) Amsterdam, Berlin, Brussels, Madrid, Paris, Rome"), 1},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+02:00) Cairo, Helsinki, Kaliningrad, South Africa"), 2},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+03:00) Baghdad, Riyadh, Moscow, Nairobi"), 3},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+03:30) Teheran"), 2003},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+04:00) Abu Dhabi, Baku, Muscat, Tbilisi"), 4},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+04:30) Kabul"), 2004},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+05:00) Ekaterinburg, Islamabad, Karachi, Tashkent"), 5},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+05:30) Madras, Bombay, New Delhi"), 2005},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+05:45) Kathmandu"), 2006},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+06:00) Almaty, Colombo, Dhaka, Novosibirsk"), 6},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+06:30) Rangoon"), 2007},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+07:00) Bangkok, Hanoi, Jakarta"), 7},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+08:00) Beijing, Hong Kong, Perth, Singapore, Taipei"), 8},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+09:00) Osaka, Sapporo, Seoul, Tokyo, Yakutsk"), 9},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+09:30) Darwin, Arteleku"), 2008},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+10:00) Canberra, Guam, Melbourne, Sydney, Vladivostok"), 10},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+11:00) Magadan, New Caledonia, Solomon Islands"), 11},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+12:00) Auckland, Wellington, Fiji, Marshall Island"), 12},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+13:00) Nuku'alofa"), 13},
};

// Zones off the full hour: code, hours, minutes.
const int kOffsets[][3] = {{2001, -4, 30}, {2002, -3, 30}, {2003, 3, 30}, {2004, 4, 30},
                           {2005, 5, 30},  {2006, 5, 45},  {2007, 6, 30}, {2008, 9, 30}};

std::uint16_t Word(const DAXO_NTPPARA& record, std::size_t at)
{
    std::uint16_t value = 0;
    std::memcpy(&value, record.byData + at, sizeof(value));
    return value;
}

void SetWord(DAXO_NTPPARA& record, std::size_t at, std::uint16_t value)
{
    std::memcpy(record.byData + at, &value, sizeof(value));
}

// An unsigned 16-bit number, 0 when the text is not one.
std::uint16_t Number(const QString& text)
{
    bool number = false;
    const unsigned int value = text.toUInt(&number);
    return number && value <= 0xFFFF ? static_cast<std::uint16_t>(value) : 0;
}

int ZoneData(int hours, int minutes)
{
    if (minutes == 0)
    {
        return hours;
    }
    for (const auto& offset : kOffsets)
    {
        if (offset[1] == hours && offset[2] == minutes)
        {
            return offset[0];
        }
    }
    return 0;
}
} // namespace

CNTPSettings::CNTPSettings(QWidget* parent)
    : OxelGUIToolkit::CBaseDialogWithBottom(parent), m_pUi(std::make_unique<Ui_DlgNTPSettings>())
{
    m_pUi->setupUi(GetSetUpUiWidget());
    setFixedSize(510, 290);
    SetCloseBtnVisible(true);
    std::memset(&m_struNtpPara, 0, sizeof(m_struNtpPara));
    m_pUi->m_pcheckBox_Adjust->hide();
    ReConnect(GetConfirmBtn(), SIGNAL(clicked()), this, SLOT(SlotSettings()));
    for (const Zone& zone : kZones)
    {
        m_pUi->m_pcomboBox_Zone->addItem(tr(zone.text), zone.data);
    }
    m_pUi->m_pcomboBox_Zone->view()->setFixedWidth(400);
    m_pUi->m_pcomboBox_Zone->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_pUi->m_pspinBox_Hour->setRange(-12, 13);
    m_pUi->m_pspinBox_Minutes->setRange(0, 59);
    m_pUi->m_pspinBox_Hour->setEnabled(false);
    m_pUi->m_pspinBox_Minutes->setEnabled(false);
    m_pUi->m_plineEdit_Server->setValidator(new OxelGUIToolkit::CRegExpValidator(64, this));
    m_pUi->m_plineEdit_Port->setValidator(new OxelGUIToolkit::CIntValidator(1, 65535, this));
    // A port out of range stays as typed for the check to refuse, instead of losing its last digit.
    OxelGUIToolkit::CIntValidator::KeepOutOfRangeIn(*m_pUi->m_plineEdit_Port);
    m_pUi->m_plineEdit_Port->setToolTip(tr("NTP port ranges from 1 to 65535."));
    m_pUi->m_plineEdit_Time->setValidator(new OxelGUIToolkit::CIntValidator(1, 10080, this));
    m_pUi->m_plineEdit_Time->setToolTip(tr("NTP synchronization interval ranges from 1 to 10080."));
    connect(m_pUi->m_pcheckBox_Enable, &QCheckBox::stateChanged, this, &CNTPSettings::SetAllState);
    connect(m_pUi->m_pcomboBox_Zone, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CNTPSettings::GetZoneTime);
    ShowAllState(m_pUi->m_pcheckBox_Enable->isChecked());
}

CNTPSettings::~CNTPSettings() = default;

void CNTPSettings::ShowNTPInfo()
{
    const bool enabled = m_struNtpPara.byData[kEnableAt] != 0;
    m_pUi->m_pcheckBox_Enable->setChecked(enabled);
    const auto* server = reinterpret_cast<const char*>(m_struNtpPara.byData);
    const std::string bytes(server, std::find(server, server + kServerSize, '\0'));
    m_pUi->m_plineEdit_Server->setText(OxelGUIToolkit::ConvertToUnicode(bytes.c_str()));
    m_pUi->m_plineEdit_Port->setText(QString::number(Word(m_struNtpPara, kPortAt)));
    const std::uint16_t interval = Word(m_struNtpPara, kIntervalAt);
    m_pUi->m_plineEdit_Time->setText(QString::number(interval == 0 ? 1 : interval));
    const int hours = static_cast<std::int8_t>(m_struNtpPara.byData[kHoursAt]);
    const int minutes = static_cast<std::int8_t>(m_struNtpPara.byData[kMinutesAt]);
    m_pUi->m_pcomboBox_Zone->setCurrentIndex(m_pUi->m_pcomboBox_Zone->findData(ZoneData(hours, minutes)));
    m_pUi->m_pspinBox_Hour->setValue(hours);
    m_pUi->m_pspinBox_Minutes->setValue(minutes);
    ShowAllState(enabled);
}

void CNTPSettings::GetZoneTime()
{
    const int data = m_pUi->m_pcomboBox_Zone->currentData().toInt();
    int hours = 0;
    int minutes = 0;
    if (data < 2001)
    {
        hours = data;
    }
    for (const auto& offset : kOffsets)
    {
        if (offset[0] == data)
        {
            hours = offset[1];
            minutes = offset[2];
        }
    }
    m_pUi->m_pspinBox_Hour->setValue(hours);
    m_pUi->m_pspinBox_Minutes->setValue(minutes);
}

void CNTPSettings::ShowAllState(bool enable)
{
    m_pUi->m_plineEdit_Server->setEnabled(enable);
    m_pUi->m_plineEdit_Port->setEnabled(enable);
    m_pUi->m_plineEdit_Time->setEnabled(enable);
    m_pUi->m_pcomboBox_Zone->setEnabled(enable);
    if (!enable)
    {
        m_pUi->m_pspinBox_Minutes->setEnabled(false);
    }
}

void CNTPSettings::SetAllState()
{
    ShowAllState(m_pUi->m_pcheckBox_Enable->isChecked());
}

void CNTPSettings::GetCheckState()
{
    m_pUi->m_pspinBox_Minutes->setEnabled(m_pUi->m_pcheckBox_Adjust->isChecked());
}

void CNTPSettings::ShowTimeDifference()
{
    const bool adjusted = m_struNtpPara.byData[kMinutesAt] != 0;
    m_pUi->m_pcheckBox_Adjust->setChecked(adjusted);
    m_pUi->m_pspinBox_Minutes->setEnabled(adjusted);
}

QWidget* CNTPSettings::CheckInfo(QString& message) const
{
    if (!m_pUi->m_pcheckBox_Enable->isChecked())
    {
        return nullptr;
    }
    const QString server = m_pUi->m_plineEdit_Server->text().trimmed();
    const QString port = m_pUi->m_plineEdit_Port->text().trimmed();
    const QString interval = m_pUi->m_plineEdit_Time->text().trimmed();
    QWidget* field = nullptr;
    if (server.isEmpty())
    {
        field = m_pUi->m_plineEdit_Server;
        message = tr("Server name cannot be empty.");
    }
    else if (server.contains(QLatin1Char('\'')))
    {
        field = m_pUi->m_plineEdit_Server;
        message = tr("Server name cannot contain the following symbol (').");
    }
    else if (port.isEmpty())
    {
        field = m_pUi->m_plineEdit_Port;
        message = tr("Port cannot be empty.");
    }
    else if (Number(port) < 1)
    {
        field = m_pUi->m_plineEdit_Port;
        message = tr("Port range is 1 to 65535.");
    }
    else if (interval.isEmpty())
    {
        field = m_pUi->m_plineEdit_Time;
        message = tr("Interval cannot be empty.");
    }
    else if (Number(interval) < 1 || Number(interval) > 10080)
    {
        field = m_pUi->m_plineEdit_Time;
        message = tr("Synchronization interval ranges from 1 to 10080.");
    }
    return field;
}

void CNTPSettings::SlotSettings()
{
    QString message;
    if (QWidget* field = CheckInfo(message))
    {
        field->setFocus(Qt::OtherFocusReason);
        OxelGUIToolkit::CToolTip::ShowText(field->mapToGlobal(QPoint(0, 0)), message, nullptr);
        return;
    }
    UpdateInfoFromUi();
    accept();
}

void CNTPSettings::UpdateInfoFromUi()
{
    m_struNtpPara.byData[kEnableAt] = m_pUi->m_pcheckBox_Enable->isChecked() ? 1 : 0;
    const std::string server = OxelGUIToolkit::ConvertFromUnicode(m_pUi->m_plineEdit_Server->text().trimmed());
    std::uint8_t buffer[kServerSize] = {};
    std::memcpy(buffer, server.data(), std::min(kServerSize, server.size()));
    std::memcpy(m_struNtpPara.byData, buffer, kServerSize);
    SetWord(m_struNtpPara, kPortAt, Number(m_pUi->m_plineEdit_Port->text().trimmed()));
    SetWord(m_struNtpPara, kIntervalAt, Number(m_pUi->m_plineEdit_Time->text().trimmed()));
    m_struNtpPara.byData[kHoursAt] =
        static_cast<std::uint8_t>(static_cast<std::int8_t>(m_pUi->m_pspinBox_Hour->value()));
    m_struNtpPara.byData[kMinutesAt] =
        static_cast<std::uint8_t>(static_cast<std::int8_t>(m_pUi->m_pspinBox_Minutes->value()));
}

void CNTPSettings::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Select)
    {
        SlotSettings();
        return;
    }
    OxelGUIToolkit::CBaseDialogWithBottom::keyPressEvent(event);
}
