#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/LayoutPreviewMixTarget.h"

#include "ui_LayoutPreviewMixTarget.h"

namespace Tessel
{
CLayoutPreviewMixTarget::CLayoutPreviewMixTarget(QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui_LayoutPreviewMixTarget>())
{
    m_ui->setupUi(this);
}

CLayoutPreviewMixTarget::~CLayoutPreviewMixTarget() = default;

void CLayoutPreviewMixTarget::ShowMultiLiveView(bool show)
{
    m_ui->label_LiveView->setVisible(show);
}

void CLayoutPreviewMixTarget::ShowHuman(bool show)
{
    m_ui->frameH->setVisible(show);
}

void CLayoutPreviewMixTarget::ShowVehicle(bool show)
{
    m_ui->frameV->setVisible(show);
}

void CLayoutPreviewMixTarget::ShowFace(bool show)
{
    m_ui->frameF->setVisible(show);
}

void CLayoutPreviewMixTarget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    setFixedHeight(width() * 240 / 408);
}
} // namespace Tessel
