#include "ui/Kelva/CameraImportWidget.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace Tessel
{
CCameraImportWidget::CCameraImportWidget(QWidget* parent) : QFrame(parent)
{
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(tr("Import Camera"), this);
    title->setObjectName(QStringLiteral("m_pTitleLabel"));
    title->setAlignment(Qt::AlignCenter);
    layout->addWidget(title);
}

CCameraImportWidget::~CCameraImportWidget() = default;
} // namespace Tessel
