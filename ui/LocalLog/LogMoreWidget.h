#pragma once
// What the "Client Log Filter" and "Server Log Filter" dialogs share: the dialog's frame and buttons, and every
// call passed on to the filter core over the dialog's form. Each dialog brings its own form and its lists.

#include "ui/LocalLog/LogFilterCore.h"

#include <OxelGUIToolkit/BaseDialogWithBottom.h>

#include <QtCore/QStringList>

#include <memory>
#include <vector>

namespace Tessel
{
class CLogMoreWidget : public OxelGUIToolkit::CBaseDialogWithBottom
{
public:
    void SetModel(OxelGUIToolkit::CTreeViewModel* model) { m_pCore->SetModel(model); }
    void UpdateData() { m_pCore->UpdateData(); }
    void RestoreData() { m_pCore->UpdateData(); }
    void ClearAllItems() { m_pCore->ClearAllItems(); }
    QString GetKeyWord() const { return m_pCore->GetKeyWord(); }
    void SetKeyWord(const QString& text) { m_pCore->SetKeyWord(text); }
    std::vector<QStringList> GetKeyWords() const { return m_pCore->GetKeyWords(); }
    QStringList GetSelectedMainType() const { return m_pCore->GetSelectedMainType(); }
    QStringList GetSelectedSubType() const { return m_pCore->GetSelectedSubType(); }
    void SetSelectedMainType(const QStringList& items) { m_pCore->SetSelectedMainType(items); }
    void SetSelectedSubType(const QStringList& items) { m_pCore->SetSelectedSubType(items); }
    void SetTimes(const QDateTime& start, const QDateTime& end) { m_pCore->SetTimes(start, end); }
    void SetTimes(const QString& start, const QString& end) { m_pCore->SetTimes(start, end); }

protected:
    explicit CLogMoreWidget(QWidget* parent) : OxelGUIToolkit::CBaseDialogWithBottom(parent) {}

    // After the form is set up on GetSetUpUiWidget(): the title, the fixed size, the three buttons, and the core
    // over the form's common widgets with the dialog's own lists.
    template <typename Ui>
    void SetUp(Ui* ui, const QString& title, int height, std::vector<CLogFilterCore::List> refillOrder,
               std::vector<CComboBoxEx*> keyWords)
    {
        SetTitle(title);
        setFixedSize(500, height);
        SetCloseBtnVisible(true);
        SetConfirmBtnVisible(true);
        SetCancelBtnVisible(true);
        m_pCore = std::make_unique<CLogFilterCore>(
            this, CLogFilterCore::Form{ui->pKeywordBtn, ui->pKeywordEdt, ui->pConditionBtn, ui->pConditionFrame,
                                       ui->pStartTime, ui->pEndTime, ui->pConditionA, ui->pConditionB,
                                       std::move(refillOrder), std::move(keyWords)});
    }

private:
    std::unique_ptr<CLogFilterCore> m_pCore;
};
} // namespace Tessel
