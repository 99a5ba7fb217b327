#include "ui/SystemOption/SysOptKeyboardJoystick.h"

#include "ui/SystemOption/KeyboardJoystickModel.h"
#include "ui/SystemOption/KeyboardTableDelegate.h"

#include "logical/System/SystemConfig.h"
#include "ui_SystemOptionWidget.h"

#include <QtWidgets/QHeaderView>

namespace Tessel
{
CSysOptKeyboardJoystick::CSysOptKeyboardJoystick(Ui::CSysOptWidget& ui, QWidget* dialog, int loginID)
    : CBaseSysOpt(ui, dialog, loginID), m_pModel(new CKeyboardJoystickModel(dialog)),
      m_pDelegate(new CKeyboardTableDelegate(ui.m_pTableView))
{
    m_ui.m_pTableView->setItemDelegate(m_pDelegate);
    m_ui.m_pTableView->setModel(m_pModel);
    // The function names and key texts fit the columns' widths at a smaller size than the dialog's own.
    QFont font = m_ui.m_pTableView->font();
    font.setPointSize(8);
    m_ui.m_pTableView->setFont(font);
    QFont header = m_ui.m_pTableView->header()->font();
    header.setPointSize(7);
    m_ui.m_pTableView->header()->setFont(header);
    UpdateUi();
    if (!HasWritePermission())
    {
        m_ui.m_pLabel_COMJoystick2->setEnabled(false);
        m_ui.m_pCmbCOMJoystick2->setEnabled(false);
        m_pModel->SetDisabled(true);
    }
}

void CSysOptKeyboardJoystick::UpdateUi()
{
    m_ui.m_pLabelKeyboardSettings->setText(tr("Keyboard Settings:"));
    m_ui.m_pLabel_COMJoystick2->setText(tr("COM Joystick:"));
}

bool CSysOptKeyboardJoystick::Load()
{
    m_ui.m_pCmbCOMJoystick2->clear();
    const char* const ports[] = {"NULL", "COM1", "COM2", "COM3", "COM4"};
    for (int value = 0; value < 5; ++value)
    {
        m_ui.m_pCmbCOMJoystick2->addItem(QString::fromLatin1(ports[value]), value);
    }
    m_ui.m_pCmbCOMJoystick2->setCurrentIndex(static_cast<int>(SystemConfig()->GetCOMJoystick()));
    m_pModel->InitTableData();
    const int widths[] = {50, 120, 120, 120, 130};
    for (int column = 0; column < 5; ++column)
    {
        m_ui.m_pTableView->setColumnWidth(column, widths[column]);
    }
    m_bLoaded = true;
    return true;
}

bool CSysOptKeyboardJoystick::IsChanged() const
{
    if (m_ui.m_pCmbCOMJoystick2->currentData().toInt() != static_cast<int>(SystemConfig()->GetCOMJoystick()))
    {
        return true;
    }
    return m_pModel->IsChanged();
}

bool CSysOptKeyboardJoystick::CheckInputValid() const
{
    return true;
}

bool CSysOptKeyboardJoystick::Save(SavedResult& result)
{
    tessel::CSystemConfig* config = SystemConfig();
    bool stored = config->SetCOMJoystick(
        static_cast<tessel::ISystemConfig::COMJoystick>(m_ui.m_pCmbCOMJoystick2->currentData().toInt()));
    stored = config->Save() && stored;
    stored = m_pModel->Save() && stored;
    // A key table that could not be written is a failed save, as on the other pages.
    result.nResult = stored ? 1 : -1;
    return true;
}
} // namespace Tessel
