#pragma once
// A CBaseDialog with a bottom bar: a left button (hidden until used), then confirm and cancel. By default
// confirm accepts and cancel rejects; ReConnect replaces that handling of a button's signal.

#include <OxelGUIToolkit/BaseDialog.h>

namespace Ui
{
class CBaseDialogWithBottom;
}

namespace OxelGUIToolkit
{
class CBaseDialogWithBottom : public CBaseDialog
{
    Q_OBJECT

public:
    explicit CBaseDialogWithBottom(QWidget* parent = nullptr);
    ~CBaseDialogWithBottom() override;

    QPushButton* GetConfirmBtn() const;
    QPushButton* GetCancelBtn() const;
    QPushButton* GetLeftBtn() const;
    void SetConfirmBtnVisible(bool visible);
    void SetCancelBtnVisible(bool visible);
    void SetConfirmBtnText(const QString& text);
    void SetCancelBtnText(const QString& text);

    // Drops the dialog's own handling of `signal` from `sender` (for example the confirm button's accept)
    // and connects it to `slot` of `receiver` instead. SIGNAL()/SLOT() strings; true when connected.
    bool ReConnect(const QObject* sender, const char* signal, const QObject* receiver, const char* slot,
                   Qt::ConnectionType type = Qt::AutoConnection);

protected:
    QWidget* GetBottomBar() const { return m_pBottomBar; }
    void PerformAnswer(OxelGUIToolkitSim::Answer answer) override;

private:
    Ui::CBaseDialogWithBottom* m_pBottomUi;
    QWidget* m_pBottomBar;
};
} // namespace OxelGUIToolkit
