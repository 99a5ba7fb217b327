#include "ui/MainWindow/AutoBackupWidget.h"

#include "logical/System/AutoBackupManager.h"

#include "ui_AutoBackupWidget.h"

#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/ToolTip.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Tamber/Singleton.h>
#include <Vistrel/InformationMgr.h>
#include <Vistrel/PublicClientController.h>

#include <QtCore/QDir>
#include <QtCore/QTime>

namespace Tessel
{
namespace
{
const char kProbeFolder[] = "/acctesttmp";

tessel::CAutoBackupManager* Manager()
{
    return Tamber::CSingleton<tessel::CAutoBackupManager>::Instance();
}
} // namespace

CAutoBackupWidget::CAutoBackupWidget(QWidget* parent) : QWidget(parent), m_pUi(new Ui::CAutoBackupWidget)
{
    m_pUi->setupUi(this);
    for (QLabel* pLabel : {m_pUi->m_pLabel_Date, m_pUi->m_pLabel_Time, m_pUi->m_pLabel_Path})
    {
        pLabel->setText(pLabel->text() + tr(":"));
    }
    m_pUi->m_pComboBox_Path->SetFileMode(QFileDialog::Directory);
    connect(m_pUi->m_pCheckBox_Enable, &QAbstractButton::clicked, this, &CAutoBackupWidget::OnEnableChanged);
    InitData();
}

CAutoBackupWidget::~CAutoBackupWidget() = default;

void CAutoBackupWidget::InitUI()
{
    connect(m_pUi->m_pCheckBox_Enable, &QAbstractButton::clicked, this, &CAutoBackupWidget::OnEnableChanged,
            Qt::UniqueConnection);
}

void CAutoBackupWidget::InitData()
{
    tessel::CAutoBackupManager::AutoBackupParams params;
    Manager()->GetAutoBackupParams(params);
    m_pUi->m_pCheckBox_Enable->setChecked(params.bEnable);
    SetWeekday(params.iWeekdays);
    m_pUi->m_pTimeEdit->setTime(QTime::fromString(QString::fromStdString(params.strTime), Qt::TextDate));
    m_pUi->m_pComboBox_Path->SetFileMode(QFileDialog::Directory);
    m_pUi->m_pComboBox_Path->clear();
    m_pUi->m_pComboBox_Path->addItem(OxelGUIToolkit::ConvertToUnicode(params.strFolder.c_str(), nullptr));
    OnEnableChanged();
}

int CAutoBackupWidget::GetWeekday() const
{
    const QCheckBox* days[] = {m_pUi->m_pCheckBox_Monday,   m_pUi->m_pCheckBox_Tuesday, m_pUi->m_pCheckBox_Wednesday,
                               m_pUi->m_pCheckBox_Thursday, m_pUi->m_pCheckBox_Friday,  m_pUi->m_pCheckBox_Saturday,
                               m_pUi->m_pCheckBox_Sunday};
    int weekday = 0;
    for (int bit = 0; bit < 7; ++bit)
    {
        if (days[bit]->isChecked())
        {
            weekday |= 1 << bit;
        }
    }
    return weekday;
}

void CAutoBackupWidget::SetWeekday(int weekday)
{
    QCheckBox* days[] = {m_pUi->m_pCheckBox_Monday,   m_pUi->m_pCheckBox_Tuesday, m_pUi->m_pCheckBox_Wednesday,
                         m_pUi->m_pCheckBox_Thursday, m_pUi->m_pCheckBox_Friday,  m_pUi->m_pCheckBox_Saturday,
                         m_pUi->m_pCheckBox_Sunday};
    for (int bit = 0; bit < 7; ++bit)
    {
        days[bit]->setChecked((weekday & (1 << bit)) != 0);
    }
}

void CAutoBackupWidget::OnEnableChanged()
{
    const bool enabled = m_pUi->m_pCheckBox_Enable->isChecked();
    for (QWidget* pWidget : std::initializer_list<QWidget*>{
             m_pUi->m_pCheckBox_Monday, m_pUi->m_pCheckBox_Tuesday, m_pUi->m_pCheckBox_Wednesday,
             m_pUi->m_pCheckBox_Thursday, m_pUi->m_pCheckBox_Friday, m_pUi->m_pCheckBox_Saturday,
             m_pUi->m_pCheckBox_Sunday, m_pUi->m_pTimeEdit, m_pUi->m_pComboBox_Path})
    {
        pWidget->setEnabled(enabled);
    }
}

void CAutoBackupWidget::ShowTip(QWidget* widget, const QString& text) const
{
    OxelGUIToolkit::CToolTip::ShowText(widget->mapToGlobal(QPoint(0, 0)), text, widget);
}

bool CAutoBackupWidget::CheckValid()
{
    if (m_pUi->m_pCheckBox_Enable->isChecked() && GetWeekday() == 0)
    {
        ShowTip(m_pUi->m_pCheckBox_Monday, tr("Please select date."));
        return false;
    }
    const QString path = m_pUi->m_pComboBox_Path->currentText();
    QString message;
    if (path.isEmpty())
    {
        // An empty text names the current folder; it is no backup folder.
        message = tr("Invalid auto backup path.Please reset.");
    }
    else if (QDir(path).exists())
    {
        const QString probe = path + QLatin1String(kProbeFolder);
        // An empty probe left by an interrupted check would read as a folder without write right; the backup
        // service clears it the same way before its own probe.
        QDir().rmdir(probe);
        if (QDir().mkdir(probe))
        {
            QDir().rmdir(probe);
            return true;
        }
        message = tr("No right to write data into the path.Please reset.");
    }
    else
    {
        if (QDir().mkdir(path))
        {
            return true;
        }
        message = QDir(path.left(1) + QLatin1String(":")).exists()
                      ? tr("No right to write data into the path.Please reset.")
                      : tr("Invalid auto backup path.Please reset.");
    }
    m_pUi->m_pComboBox_Path->setFocus();
    ShowTip(m_pUi->m_pComboBox_Path, message);
    return false;
}

bool CAutoBackupWidget::OnApply()
{
    if (!CheckValid())
    {
        return false;
    }
    tessel::CAutoBackupManager::AutoBackupParams params;
    Manager()->GetAutoBackupParams(params);
    params.bEnable = m_pUi->m_pCheckBox_Enable->isChecked();
    params.iWeekdays = GetWeekday();
    params.strTime = m_pUi->m_pTimeEdit->time().toString(Qt::TextDate).toStdString();
    params.strFolder = OxelGUIToolkit::ConvertFromUnicode(m_pUi->m_pComboBox_Path->currentText(), nullptr);
    if (!Manager()->SetAutoBackupParams(params))
    {
        // The guide moves on and the dialog closes only on a stored setting.
        CPublicClientController* pController = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
        const QString errorText = pController != nullptr ? pController->GetErrorInfo() : QString();
        OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance()->ShowLastErrorInfo(
            errorText, QString(), tr("Failed to save the auto backup parameters."), this);
        return false;
    }
    emit SignalAccept();
    return true;
}
} // namespace Tessel
