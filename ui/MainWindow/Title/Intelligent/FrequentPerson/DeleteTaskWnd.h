#pragma once
// A yes/no question before tasks are cancelled, deleted or cleared.

#include <OxelGUIToolkit/BaseDialogWithBottom.h>

#include <memory>

class Ui_CDeleteTaskWnd;

class CDeleteTaskWnd : public OxelGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    explicit CDeleteTaskWnd(QWidget* parent = nullptr);
    ~CDeleteTaskWnd() override;

    // True after Confirm, false after Cancel or close.
    void GetKeepTaskStatus(bool& status) const;
    void SetWndShowText(QString text);
    QString GetWndShowText() const;

    // Escape and the window's own close answer no, as Cancel does.
    void reject() override;

public slots:
    void OnApplyBtn();
    void OnCancelBtn();

private:
    std::unique_ptr<Ui_CDeleteTaskWnd> m_pUi;
    bool m_bKeepTask = false;
};
