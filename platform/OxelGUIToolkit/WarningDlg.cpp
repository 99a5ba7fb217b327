#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/WarningDlg.h>

#include <OxelGUIToolkit/SimHooks.h>

#include "ui_WarningDlg.h"

#include <QtCore/QPointer>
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

int CWarningDlg::CheckMessageInfo(const QString& title, const QString& text, QWidget* parent)
{
    return Run(OxelGUIToolkitSim::Kind::Question, title, text, parent, nullptr);
}

int CWarningDlg::CheckMessageInfo(const QString& title, const QString& text, QWidget* parent, const QPixmap& picture)
{
    return Run(OxelGUIToolkitSim::Kind::Question, title, text, parent, &picture);
}

int CWarningDlg::ShowMessageInfo(const QString& title, const QString& text, QWidget* parent)
{
    return Run(OxelGUIToolkitSim::Kind::Message, title, text, parent, nullptr);
}

int CWarningDlg::ShowMessageInfo(const QString& title, const QString& text, QWidget* parent, const QPixmap& picture)
{
    return Run(OxelGUIToolkitSim::Kind::Message, title, text, parent, &picture);
}

int CWarningDlg::Run(OxelGUIToolkitSim::Kind kind, const QString& title, const QString& text, QWidget* parent,
                     const QPixmap* picture)
{
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr)
    {
        // No widget application: nobody can answer, which counts as not confirmed.
        OxelGUIToolkitSim::Hooks::Record(kind, title, text);
        return 0;
    }
    const bool question = kind == OxelGUIToolkitSim::Kind::Question;
    // On the heap and guarded: the window it belongs to may be deleted while it runs, and takes its children along.
    QPointer<CWarningDlg> dialog = new CWarningDlg(GetParentWindow(parent));
    dialog->SetTitle(title);
    dialog->SetCancelBtnVisible(question);
    QPixmap icon = picture != nullptr ? *picture : QPixmap();
    if (icon.isNull())
    {
        icon = dialog->style()
                   ->standardIcon(question ? QStyle::SP_MessageBoxQuestion : QStyle::SP_MessageBoxInformation)
                   .pixmap(32, 32);
    }
    dialog->SetMessage(text, icon);
    dialog->SetShownRecord(kind, text);
    const int result = dialog->exec();
    if (dialog.isNull())
    {
        return 0;
    }
    delete dialog.data();
    return result == QDialog::Accepted ? 1 : 0;
}
} // namespace OxelGUIToolkit
