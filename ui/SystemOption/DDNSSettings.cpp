#include "ui/SystemOption/DDNSSettings.h"

#include "ui_DDNSSettings.h"

#include <QtWidgets/QPushButton>

#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/RegExpValidator.h>
#include <OxelGUIToolkit/ToolTip.h>

#include <QtGui/QKeyEvent>

#include <algorithm>
#include <cstring>

namespace
{
constexpr std::size_t kEntryAt = 4;
constexpr std::size_t kEntrySize = 188;
constexpr int kEntryCount = 10; // whole entries inside the 1900-byte record
constexpr std::size_t kUserAt = 0, kUserSize = 32;
constexpr std::size_t kPasswordAt = 32, kPasswordSize = 16;
constexpr std::size_t kDomainAt = 48, kDomainSize = 64;
constexpr std::size_t kServerAt = 112, kServerSize = 64;
constexpr std::size_t kPortAt = 176;
static_assert(kEntryAt + kEntrySize * kEntryCount <= sizeof(DAXO_DDNSPARA_V30), "DDNS entries inside the record");

constexpr int kIpServer = 0;
constexpr int kPeanutHull = 2;
constexpr int kMirodyn = 4;

// Server address, user and passwords, domain for protocols 0 to 4.
const bool kUses[5][3] = {
    {true, false, false}, {true, true, true}, {false, true, false}, {true, true, true}, {true, false, true}};

int EntryIndex(int index)
{
    return index >= 0 && index < kEntryCount ? index : 0;
}

std::uint8_t* Entry(DAXO_DDNSPARA_V30& record, int index)
{
    return record.byData + kEntryAt + kEntrySize * static_cast<std::size_t>(EntryIndex(index));
}

QString ReadText(const std::uint8_t* field, std::size_t width)
{
    const auto* text = reinterpret_cast<const char*>(field);
    const std::string bytes(text, std::find(text, text + width, '\0'));
    return OxelGUIToolkit::ConvertToUnicode(bytes.c_str());
}

void WriteText(std::uint8_t* field, std::size_t width, const QString& text)
{
    const std::string bytes = OxelGUIToolkit::ConvertFromUnicode(text);
    std::memset(field, 0, width);
    std::memcpy(field, bytes.data(), std::min(width, bytes.size()));
}

QString Trimmed(const QLineEdit* edit)
{
    return edit->text().trimmed();
}

QWidget* Refuse(QString& message, const QString& text, QWidget* field)
{
    message = text;
    return field;
}
} // namespace

CDDNSSettings::CDDNSSettings(QWidget* parent)
    : OxelGUIToolkit::CBaseDialogWithBottom(parent), m_pUi(std::make_unique<Ui_DlgDDNSSettings>())
{
    std::memset(&m_struDDNSPara, 0, sizeof(m_struDDNSPara));
    m_pUi->setupUi(GetSetUpUiWidget());
    setFixedSize(360, 340);
    SetCloseBtnVisible(true);
    ReConnect(GetConfirmBtn(), SIGNAL(clicked()), this, SLOT(SlotSettings()));
    m_pUi->m_plineEdit_ServerName->setValidator(new OxelGUIToolkit::CRegExpValidator(64, this));
    m_pUi->m_plineEdit_UserName->setValidator(new OxelGUIToolkit::CRegExpValidator(32, this));
    // The passwords have no length limit of the field's own: a limit cuts pasted text without a word, and a cut
    // password would reach the device. The checks refuse one that does not fit the record's 16 bytes.
    m_pUi->m_plineEdit_Domain->setValidator(new OxelGUIToolkit::CRegExpValidator(64, this));
    connect(m_pUi->m_pcomboBox_Protocol, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CDDNSSettings::GetDDNSIndex);
    connect(m_pUi->m_pcheckBox_EnableDDNS, &QCheckBox::stateChanged, this, &CDDNSSettings::SetAllState);
    m_pUi->m_plabelPort->hide();
    m_pUi->m_plineEdit_Port->hide();
}

CDDNSSettings::~CDDNSSettings() = default;

void CDDNSSettings::ShowDDNSInfo()
{
    QComboBox* protocols = m_pUi->m_pcomboBox_Protocol;
    const QSignalBlocker blocker(protocols);
    protocols->clear();
    protocols->addItem(tr("IP Server"), 0);
    protocols->addItem(tr("Dyndns"), 1);
    protocols->addItem(tr("PeanutHull"), 2);
    if (m_wDevType != 200 && m_wDevType != 201 && m_wDevType != 202)
    {
        protocols->addItem(tr("No-IP"), 3);
        protocols->addItem(tr("Mirodyn"), 4);
    }
    const bool enabled = m_struDDNSPara.byData[0] != 0;
    m_pUi->m_pcheckBox_EnableDDNS->setChecked(enabled);
    // An index past the record's entries is read as the first protocol's.
    m_iCurrentIndex = EntryIndex(m_struDDNSPara.byData[1]);
    ShowDDNS(m_iCurrentIndex);
    protocols->setCurrentIndex(protocols->findData(m_iCurrentIndex));
    ShowAllState(enabled);
}

void CDDNSSettings::ShowDDNS(int index)
{
    const std::uint8_t* entry = Entry(m_struDDNSPara, index);
    std::uint16_t port = 0;
    std::memcpy(&port, entry + kPortAt, sizeof(port));
    m_pUi->m_plineEdit_ServerName->setText(ReadText(entry + kServerAt, kServerSize));
    m_pUi->m_plineEdit_Port->setText(QString::number(port));
    m_pUi->m_plineEdit_UserName->setText(ReadText(entry + kUserAt, kUserSize));
    m_pUi->m_plineEdit_Password->setText(ReadText(entry + kPasswordAt, kPasswordSize));
    m_pUi->m_plineEdit_ConfirmPassword->setText(ReadText(entry + kPasswordAt, kPasswordSize));
    m_pUi->m_plineEdit_Domain->setText(ReadText(entry + kDomainAt, kDomainSize));
    SetControlState();
}

void CDDNSSettings::SetControlState()
{
    if (m_iCurrentIndex < 0 || m_iCurrentIndex > kMirodyn)
    {
        return;
    }
    const bool* uses = kUses[m_iCurrentIndex];
    m_pUi->m_plineEdit_ServerName->setEnabled(uses[0]);
    m_pUi->m_plineEdit_UserName->setEnabled(uses[1]);
    m_pUi->m_plineEdit_Password->setEnabled(uses[1]);
    m_pUi->m_plineEdit_ConfirmPassword->setEnabled(uses[1]);
    m_pUi->m_plineEdit_Domain->setEnabled(uses[2]);
    m_pUi->m_plineEdit_Port->setEnabled(false);
}

void CDDNSSettings::ShowAllState(bool enabled)
{
    m_pUi->m_pcomboBox_Protocol->setEnabled(enabled);
    if (enabled)
    {
        SetControlState();
        return;
    }
    const QList<QLineEdit*> fields = {m_pUi->m_plineEdit_ServerName,      m_pUi->m_plineEdit_Port,
                                      m_pUi->m_plineEdit_UserName,        m_pUi->m_plineEdit_Password,
                                      m_pUi->m_plineEdit_ConfirmPassword, m_pUi->m_plineEdit_Domain};
    for (QLineEdit* edit : fields)
    {
        edit->setEnabled(false);
    }
}

void CDDNSSettings::SetAllState()
{
    ShowAllState(m_pUi->m_pcheckBox_EnableDDNS->isChecked());
}

void CDDNSSettings::GetDDNSIndex(int row)
{
    const QVariant data = m_pUi->m_pcomboBox_Protocol->itemData(row);
    m_iCurrentIndex = data.isValid() ? data.toInt() : 0;
    ShowDDNS(m_iCurrentIndex);
}

void CDDNSSettings::UpdateInfoFromUi()
{
    m_struDDNSPara.byData[0] = m_pUi->m_pcheckBox_EnableDDNS->isChecked() ? 1 : 0;
    // With no protocol listed for the record's index, the index shown stays: writing 0 would switch the device to
    // "IP Server" while the fields went to the entry shown, and an untouched form would count as a change.
    const QVariant selected = m_pUi->m_pcomboBox_Protocol->currentData();
    m_struDDNSPara.byData[1] = static_cast<std::uint8_t>(selected.isValid() ? selected.toInt() : m_iCurrentIndex);
    std::uint8_t* entry = Entry(m_struDDNSPara, m_iCurrentIndex);
    WriteText(entry + kServerAt, kServerSize, Trimmed(m_pUi->m_plineEdit_ServerName));
    WriteText(entry + kUserAt, kUserSize, Trimmed(m_pUi->m_plineEdit_UserName));
    WriteText(entry + kPasswordAt, kPasswordSize, Trimmed(m_pUi->m_plineEdit_Password));
    WriteText(entry + kDomainAt, kDomainSize, Trimmed(m_pUi->m_plineEdit_Domain));
    bool number = false;
    const unsigned int port = Trimmed(m_pUi->m_plineEdit_Port).toUInt(&number);
    const std::uint16_t stored = number && port <= 0xFFFF ? static_cast<std::uint16_t>(port) : 0;
    std::memcpy(entry + kPortAt, &stored, sizeof(stored));
}

QWidget* CDDNSSettings::Check(QString& message, bool checkMirodynDomain) const
{
    if (!m_pUi->m_pcheckBox_EnableDDNS->isChecked())
    {
        return nullptr;
    }
    if (QWidget* field = CheckProtocolFields(message, checkMirodynDomain))
    {
        return field;
    }
    // The record's fields hold bytes, and a character may take several: what does not fit is refused rather
    // than cut, so no cut password or name reaches the device.
    const struct
    {
        QLineEdit* edit;
        std::size_t width;
    } stored[] = {{m_pUi->m_plineEdit_ServerName, kServerSize},
                  {m_pUi->m_plineEdit_UserName, kUserSize},
                  {m_pUi->m_plineEdit_Password, kPasswordSize},
                  {m_pUi->m_plineEdit_Domain, kDomainSize}};
    for (const auto& field : stored)
    {
        if (field.edit->isEnabled() && OxelGUIToolkit::ConvertFromUnicode(Trimmed(field.edit)).size() > field.width)
        {
            return Refuse(message, tr("The length range is %1 to %2 characters.").arg(0).arg(field.width), field.edit);
        }
    }
    return nullptr;
}

QWidget* CDDNSSettings::CheckProtocolFields(QString& message, bool checkMirodynDomain) const
{
    const QString apostrophe = QStringLiteral("'");
    if (m_iCurrentIndex != kPeanutHull)
    {
        const QString server = Trimmed(m_pUi->m_plineEdit_ServerName);
        if (server.isEmpty())
        {
            return Refuse(message, tr("Server address cannot be empty."), m_pUi->m_plineEdit_ServerName);
        }
        if (server.contains(apostrophe))
        {
            return Refuse(message, tr("Server address cannot contain the following symbol (')."),
                          m_pUi->m_plineEdit_ServerName);
        }
        if (m_iCurrentIndex == kIpServer || (m_iCurrentIndex == kMirodyn && !checkMirodynDomain))
        {
            return nullptr;
        }
    }
    if (m_iCurrentIndex != kMirodyn)
    {
        const QString user = Trimmed(m_pUi->m_plineEdit_UserName);
        const QString password = Trimmed(m_pUi->m_plineEdit_Password);
        const QString confirm = Trimmed(m_pUi->m_plineEdit_ConfirmPassword);
        if (user.isEmpty())
        {
            return Refuse(message, tr("User name cannot be empty."), m_pUi->m_plineEdit_UserName);
        }
        if (user.contains(apostrophe))
        {
            return Refuse(message, tr("User name cannot contain the following symbol (')."),
                          m_pUi->m_plineEdit_UserName);
        }
        const struct
        {
            const QString& text;
            QLineEdit* field;
        } passwords[] = {{password, m_pUi->m_plineEdit_Password}, {confirm, m_pUi->m_plineEdit_ConfirmPassword}};
        for (const auto& entered : passwords)
        {
            if (entered.text.isEmpty())
            {
                return Refuse(message, tr("Password cannot be empty."), entered.field);
            }
            if (entered.text.contains(apostrophe))
            {
                return Refuse(message, tr("Password cannot contain the following symbol (')."), entered.field);
            }
        }
        if (password != confirm)
        {
            return Refuse(message, tr("The password you typed do not match."), m_pUi->m_plineEdit_ConfirmPassword);
        }
    }
    if (!m_pUi->m_plineEdit_Domain->isEnabled())
    {
        return nullptr;
    }
    const QString domain = Trimmed(m_pUi->m_plineEdit_Domain);
    if (domain.isEmpty())
    {
        return Refuse(message, tr("Domain name cannot be empty."), m_pUi->m_plineEdit_Domain);
    }
    if (domain.contains(apostrophe))
    {
        return Refuse(message, tr("Domain name cannot contain the following symbol (')."), m_pUi->m_plineEdit_Domain);
    }
    return nullptr;
}

QWidget* CDDNSSettings::CheckInfo(QString& message) const
{
    return Check(message, true);
}

void CDDNSSettings::SlotSettings()
{
    QString message;
    if (QWidget* field = Check(message, false))
    {
        field->setFocus(Qt::OtherFocusReason);
        OxelGUIToolkit::CToolTip::ShowText(field->mapToGlobal(QPoint(0, 0)), message, nullptr);
        return;
    }
    UpdateInfoFromUi();
    accept();
}

void CDDNSSettings::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Select)
    {
        SlotSettings();
        return;
    }
    OxelGUIToolkit::CBaseDialogWithBottom::keyPressEvent(event);
}
