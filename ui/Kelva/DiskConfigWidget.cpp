#include "ui/Kelva/DiskConfigWidget.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace Tessel
{
CDiskConfigWidget::CDiskConfigWidget(QWidget* parent) : QFrame(parent)
{
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(tr("Disk Management"), this);
    title->setObjectName(QStringLiteral("m_pTitleLabel"));
    title->setAlignment(Qt::AlignCenter);
    layout->addWidget(title);
}

CDiskConfigWidget::~CDiskConfigWidget() = default;
} // namespace Tessel
