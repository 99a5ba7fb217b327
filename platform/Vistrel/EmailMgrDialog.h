#pragma once
// The message queue of the UI data controller: the e-mails waiting to be sent, the one being sent first, with the
// number of receivers of each; a line says so when none waits. The list follows the queue while the dialog shows.

#include <OxelGUIToolkit/BaseDialog.h>

class CEmailManager;
class QLabel;
class QTimer;
class QTreeWidget;

class CEmailMgrDialog : public OxelGUIToolkit::CBaseDialog
{
    Q_OBJECT

public:
    explicit CEmailMgrDialog(QWidget* parent = nullptr);
    ~CEmailMgrDialog() override;

    // The manager whose queue is shown (the process-wide one unless a test gives its own; not owned).
    void SetEmailManager(CEmailManager* manager);

public slots:
    // Reads the queue again.
    void OnRefresh();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    CEmailManager* Manager() const;

    CEmailManager* m_pManager = nullptr;
    QLabel* m_pEmptyLabel;
    QTreeWidget* m_pList;
    QTimer* m_pTimer;
};
