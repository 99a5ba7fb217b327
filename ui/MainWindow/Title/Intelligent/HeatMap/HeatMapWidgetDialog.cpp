#include "ui/MainWindow/Title/Intelligent/HeatMap/HeatMapWidgetDialog.h"
#include "ui/MainWindow/Title/Intelligent/HeatMap/HeatMapWidget.h"

#include <QtWidgets/QPushButton>

namespace Tessel
{
CHeatMapWidgetDialog::CHeatMapWidgetDialog(QWidget* parent)
    : OxelGUIToolkit::CBaseDialogWithBottom(parent), m_pWidget(new CHeatMapWidget(GetSetUpUiWidget()))
{
    SetContentWnd(m_pWidget);
    SetCloseBtnVisible(true);
    SetConfirmBtnVisible(false);
    SetTitle(tr("HeatMap"));
    SetCancelBtnText(tr("Close"));
    setFixedSize(1020, 750);
    GetCloseBtn()->disconnect(SIGNAL(clicked()), this);
    GetCancelBtn()->disconnect(SIGNAL(clicked()), this);
    connect(GetCloseBtn(), &QPushButton::clicked, this, &CHeatMapWidgetDialog::OnClose);
    connect(GetCancelBtn(), &QPushButton::clicked, this, &CHeatMapWidgetDialog::OnClose);
}

void CHeatMapWidgetDialog::OnClose()
{
    close();
}
} // namespace Tessel
