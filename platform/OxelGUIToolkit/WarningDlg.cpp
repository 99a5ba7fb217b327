#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/WarningDlg.h>

#include "ui_WarningDlg.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QStyle>

namespace OxelGUIToolkit
{
CWarningDlg::CWarningDlg(QWidget* parent) : CBaseDialogWithBottom(parent), m_pUi(new Ui::CWarningDlg)
{
    m_pUi->setupUi(GetSetUpUiWidget());
    m_pUi->TextLabel->setStyleSheet(QStringLiteral("color: #2f3338;"));
}

CWarningDlg::~CWarningDlg()
{
    delete m_pUi;
}

void CWarningDlg::SetMessage(const QString& text, const QPixmap& picture)
{
    m_pUi->TextLabel->setText(text);
    m_pUi->IconLabel->setPixmap(picture);
    m_pUi->IconLabel->setVisible(!picture.isNull());
    adjustSize();
}

int CWarningDlg::CheckMessageInfo(const QString& title, const QString& text, QWidget* parent, const QPixmap& picture)
{
    return Run(OxelGUIToolkitSim::Kind::Question, title, text, parent, picture);
}

int CWarningDlg::ShowMessageInfo(const QString& title, const QString& text, QWidget* parent, const QPixmap& picture)
{
    return Run(OxelGUIToolkitSim::Kind::Message, title, text, parent, picture);
}

int CWarningDlg::Run(OxelGUIToolkitSim::Kind kind, const QString& title, const QString& text, QWidget* parent,
                     const QPixmap& picture)
{
    CWarningDlg dialog(GetParentWindow(parent));
    dialog.SetTitle(title);
    dialog.SetCancelBtnVisible(kind == OxelGUIToolkitSim::Kind::Question);
    const bool question = kind == OxelGUIToolkitSim::Kind::Question;
    const QPixmap icon = picture.isNull() ? dialog.style()
                                                ->standardIcon(question ? QStyle::SP_MessageBoxQuestion
                                                                        : QStyle::SP_MessageBoxInformation)
                                                .pixmap(32, 32)
                                          : picture;
    dialog.SetMessage(text, icon);
    dialog.SetShownRecord(kind, text);
    return dialog.exec() == QDialog::Accepted ? 1 : 0;
}
} // namespace OxelGUIToolkit
