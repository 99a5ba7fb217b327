#include "ui/MainWindow/Status/SystemStatusWidget.h"

#include "ui_SystemStatusWidget.h"

CSystemStatusWidget::CSystemStatusWidget(QWidget* parent, bool graphic)
    : QWidget(parent), m_pUi(new Ui::CSystemStatusWidget)
{
    m_pUi->setupUi(this);
    OpenGraphicStatus(graphic);
}

CSystemStatusWidget::~CSystemStatusWidget() = default;

void CSystemStatusWidget::OpenGraphicStatus(bool on)
{
    m_pUi->pNetStatus->OpenGraphicStyle(on);
    m_pUi->pCPUStatus->OpenGraphicStyle(on);
    m_pUi->pMemStatus->OpenGraphicStyle(on);
}
