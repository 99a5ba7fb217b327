#include "ui/AlarmEvent/AlarmPreviewDlg.h"

#include <algorithm>

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QVBoxLayout>

namespace Tessel
{
CAlarmPreviewDlg::CAlarmPreviewDlg(unsigned int alarmID, CAlarmModel* model, QWidget* parent)
    : OxelGUIToolkit::CBaseDialog(parent), m_pModel(model), m_uiAlarmID(alarmID)
{
    qRegisterMetaType<tessel::AlarmWindowStruct>("AlarmWindowStruct");
    SetTitle(tr("AlarmInfo"));
    auto* layout = new QVBoxLayout(GetSetUpUiWidget());
    m_pPictureWidget = new QWidget(GetSetUpUiWidget());
    m_pPictureWidget->setObjectName(QStringLiteral("m_pPictureWidget"));
    m_pShowCurrent = new QCheckBox(tr("New alarm show with priority"), GetSetUpUiWidget());
    m_pShowCurrent->setObjectName(QStringLiteral("m_pCheckBoxShowCur"));
    m_pShowCurrent->setChecked(true);
    layout->addWidget(m_pPictureWidget, 1);
    layout->addWidget(m_pShowCurrent);
    setFixedSize(kNormalWidth, kNormalHeight);
    hide();
}

CAlarmPreviewDlg::~CAlarmPreviewDlg() = default;

void CAlarmPreviewDlg::SetAlarmId(unsigned int alarmIndex)
{
    m_uiAlarmID = alarmIndex;
}

void CAlarmPreviewDlg::SetAlarmShowCur(bool showCurrent)
{
    m_pShowCurrent->setChecked(showCurrent);
}

bool CAlarmPreviewDlg::GetAlarmShowCur() const
{
    return m_pShowCurrent->isChecked();
}

void CAlarmPreviewDlg::SetWndNormal()
{
    if (isMaximized())
    {
        showNormal();
    }
    setFixedSize(kNormalWidth, kNormalHeight);
}

void CAlarmPreviewDlg::SetWndFullScreen()
{
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    showMaximized();
}

void CAlarmPreviewDlg::UpdateAlarmUrl(unsigned int /*alarmID*/, unsigned int /*pulseNo*/)
{
    // No pictures are shown yet, so a new URL changes nothing.
}

void CAlarmPreviewDlg::ClearAlarmHash()
{
    // No records of latest alarms are kept yet.
}

void CAlarmPreviewDlg::SaveInfo()
{
    if (isVisible())
    {
        close();
        return;
    }
    EmitWindowLocation();
}

void CAlarmPreviewDlg::done(int result)
{
    if (isVisible())
    {
        EmitWindowLocation();
    }
    CBaseDialog::done(result);
}

void CAlarmPreviewDlg::EmitWindowLocation()
{
    QScreen* home = screen();
    const int number = std::max(0, static_cast<int>(QGuiApplication::screens().indexOf(home)));
    const QRect area = home != nullptr ? home->geometry() : QRect();
    tessel::AlarmWindowStruct window;
    window.iPaneCount = 1;
    window.bShowCurrent = GetAlarmShowCur();
    window.iLeft = area.x();
    window.iTop = area.y();
    window.iWidth = width();
    window.iHeight = height();
    window.iScreen = number;
    window.bMaximized = isMaximized();
    emit SignalSetWindowLocation(window);
}
} // namespace Tessel
