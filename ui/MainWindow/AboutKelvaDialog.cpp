#include "ui/MainWindow/AboutKelvaDialog.h"

#include "ui_AboutDialog.h"

namespace Tessel
{
CAboutKelvaDialog::CAboutKelvaDialog(QWidget* parent) : CAboutDialog(parent)
{
    Form()->m_pNameLabel->setText(tr("Tessel Kelva"));
    Form()->m_pLogoLabel->setPixmap(QPixmap(QStringLiteral(":/Tessel/Title/Images/System/Title/EyeAboutKelva.png")));
}

CAboutKelvaDialog::~CAboutKelvaDialog() = default;
} // namespace Tessel
