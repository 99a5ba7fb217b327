#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/BlueWarnDlg.h"

#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/MixedTargetResources.h"
#include "ui_BlueWarnDlg.h"

namespace Tessel
{
BlueWarnDlg::BlueWarnDlg(QWidget* parent) : QDialog(parent), m_ui(std::make_unique<Ui_BlueWarnDlg>())
{
    InitMixedTargetResources();
    m_ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    connect(m_ui->btnSave, &QPushButton::clicked, this, &BlueWarnDlg::OnBtnOk);
    connect(m_ui->btnCancel, &QPushButton::clicked, this, &BlueWarnDlg::OnBtnCancel);
    connect(m_ui->btnClose, &QPushButton::clicked, this, &BlueWarnDlg::OnBtnCancel);
    m_ui->label_2->setText(tr("Warn"));
}

BlueWarnDlg::~BlueWarnDlg() = default;

void BlueWarnDlg::SetTitle(const QString& title)
{
    m_ui->label_2->setText(title);
}

void BlueWarnDlg::SetContent(const QString& text)
{
    m_ui->label->setText(text);
}

void BlueWarnDlg::OnBtnOk()
{
    accept();
}

void BlueWarnDlg::OnBtnCancel()
{
    reject();
}
} // namespace Tessel
