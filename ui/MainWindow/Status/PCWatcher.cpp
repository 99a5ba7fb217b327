#include "ui/MainWindow/Status/PCWatcher.h"

#include "ui_PCWatcher.h"

CPCWatcher::CPCWatcher(QWidget* parent) : QFrame(parent, Qt::ToolTip), m_pUi(new Ui::CPCWatcher)
{
    m_pUi->setupUi(this);
}

CPCWatcher::~CPCWatcher() = default;

void CPCWatcher::SetUsage(int value)
{
    m_pUi->pLblValue->setText(QString::asprintf("%3d %%", value));
    m_pUi->pLblGraphic->SetUsage(value);
    m_pUi->pLblCurve->SetUsage(value);
}

void CPCWatcher::SetTitle(const QString& title)
{
    m_pUi->pInfo->setText(title);
}
