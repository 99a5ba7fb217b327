#pragma once
// The modal wait dialog: an animation and a text while work runs elsewhere; OnStopChaseByAccept closes it.
// With the flag it offers a cancel button, which closes the wait and tells SignalCancel (owners re-route it
// with ReConnect). Scripted answers never end it.

#include <OxelGUIToolkit/BaseDialogWithBottom.h>

class QMovie;

namespace Ui
{
class CChaseDialog;
}

namespace OxelGUIToolkit
{
class CChaseDialog : public CBaseDialogWithBottom
{
    Q_OBJECT

public:
    CChaseDialog(QWidget* parent, const QString& animation, const QString& text, bool bCancelable = false);
    ~CChaseDialog() override;

    void SetText(const QString& text);

    // The operator cannot dismiss a wait with Escape: only the work's end or the cancel button ends it.
    void keyPressEvent(QKeyEvent* event) override;

public slots:
    // A stop that comes before exec() makes exec() return at once.
    void OnStopChaseByAccept();
    // The work's owner ends the wait: as OnStopChaseByAccept, also before exec().
    void OnImmediatelyStopChase();
    int exec() override;

signals:
    // The operator pressed the cancel button; the wait has closed.
    void SignalCancel();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    Ui::CChaseDialog* m_pUi;
    QMovie* m_pMovie = nullptr;
    bool m_bStopped = false;
};
} // namespace OxelGUIToolkit
