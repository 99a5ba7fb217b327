#pragma once
// "Log Search" of the recorder edition: the recorder's device log and the client's operation log of a range of
// at most 30 days, listed in pieces as the search thread delivers them, and backed up to a device log file.

#include "ui/LocalLog/KelvaLogSearchThread.h"

#include <OxelGUIToolkit/BaseDialog.h>

#include <QtCore/QList>

class Ui_CKelvaLogWidget;
class CKelvaLogModel;

namespace OxelGUIToolkit
{
class CTreeViewItem;
}

class CKelvaLogWidget : public OxelGUIToolkit::CBaseDialog
{
    Q_OBJECT

public:
    explicit CKelvaLogWidget(QWidget* parent);
    ~CKelvaLogWidget() override;

    // Does nothing while the login ID is negative.
    void Init();
    // The recorder's login; the first one runs Init().
    void SetLoginID(int loginID);
    int GetLoginID() const { return m_iLoginID; }

    Ui_CKelvaLogWidget* m_pUi;

signals:
    void SignalStopChase();

public slots:
    void OnSearchLog();
    void OnBackupBtnClicked();
    void OnAutoClose();
    void OnBackUp(const QString& strXmlName);
    void OnWriteOver(int iErrorCode);
    void OnExpandBtnClicked();
    // One piece of the search: the list owns the rows from now on; the worker goes on.
    void OnSetInfoToView(QList<OxelGUIToolkit::CTreeViewItem*> rows, int iCurrentPos, int iTotal);

private:
    int m_iLoginID = -1;
    CKelvaLogSearchThread m_searchThread;
    CKelvaLogModel* m_pModel = nullptr;
};
