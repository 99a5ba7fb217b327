#pragma once
// "Copy Settings to": the operator ticks targets in the caller's tree and, where the caller offers them, the kinds
// of settings to copy. The dialog copies nothing; the caller reads its own model and GetCopyItems after acceptance.

#include <OxelGUIToolkit/BaseDialogWithBottom.h>

#include <QtCore/QStringList>
#include <QtCore/QVector>

class QAbstractItemModel;

namespace Ui
{
class CopytoDlg;
}

class CCopytoDlg : public OxelGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    CCopytoDlg(const QString& name, QWidget* parent = nullptr);
    ~CCopytoDlg() override;

    // The model is not owned; null is ignored.
    void SetCopyTreeModel(QAbstractItemModel* model);
    // Labels the kind boxes in order and hides those without a text; an empty list hides them all.
    void SetCopyItemTexts(const QStringList& texts);
    void HideCopyItems();
    // Box 1, 2 and 3 checked, hidden boxes included.
    QVector<bool> GetCopyItems() const;

public slots:
    void OnClickedConfirmBtn();

private:
    Ui::CopytoDlg* m_pUi;
};
