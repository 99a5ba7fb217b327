#pragma once
// Modal question and information boxes of the toolkit. Texts are shown as plain text.

#include <OxelGUIToolkit/BaseDialogWithBottom.h>

#include <QtGui/QPixmap>

namespace Ui
{
class CWarningDlg;
}

namespace OxelGUIToolkit
{
class CWarningDlg : public CBaseDialogWithBottom
{
    Q_OBJECT

public:
    explicit CWarningDlg(QWidget* parent = nullptr);
    ~CWarningDlg() override;

    void SetMessage(const QString& text, const QPixmap& picture = QPixmap());

    // A question with confirm and cancel: 1 when the operator confirmed, 0 otherwise. Without a picture the
    // style's question mark; the forms without one never make a pixmap, so a process without a widget
    // application may call them (and gets 0).
    static int CheckMessageInfo(const QString& title, const QString& text, QWidget* parent = nullptr);
    static int CheckMessageInfo(const QString& title, const QString& text, QWidget* parent, const QPixmap& picture);
    // Information with a confirm button only; 1 when confirmed, 0 when closed.
    static int ShowMessageInfo(const QString& title, const QString& text, QWidget* parent = nullptr);
    static int ShowMessageInfo(const QString& title, const QString& text, QWidget* parent, const QPixmap& picture);

private:
    static int Run(OxelGUIToolkitSim::Kind kind, const QString& title, const QString& text, QWidget* parent,
                   const QPixmap* picture);

    Ui::CWarningDlg* m_pUi;
};
} // namespace OxelGUIToolkit
