#pragma once
// An editable combo box whose pop-up lists the distinct values of one column of a tree model, each with a
// check box, under the header check box "All". The edit text reads "All", the ticked values joined by ";",
// or nothing; a typed text is applied to the check boxes. As a sub-type combo it is filtered by a main-type
// text (OnFilterByMainType).

#include <OxelGUIToolkit/LocationComboBox.h>

#include <QtCore/QRegExp>
#include <QtCore/QStringList>

#include <vector>

namespace OxelGUIToolkit
{
class CFilterViewContainer;
class CSortFilterModel;
class CTableView;
class CTreeViewModel;
} // namespace OxelGUIToolkit

namespace Tessel
{
class CComboBoxModel;

class CComboBoxEx : public OxelGUIToolkit::CLocationComboBox
{
    Q_OBJECT

public:
    explicit CComboBoxEx(QWidget* parent = nullptr);

    // The model whose column UpdateData lists (borrowed).
    void SetModel(OxelGUIToolkit::CTreeViewModel* model);
    void UpdateData(int column, bool firstAndLastOnly, bool sortAndMerge);
    // Hides every row (they stay in the model) and empties the edit text.
    void ClearAllItems();
    // The values of the visible ticked rows, the blank value as an empty string.
    QStringList GetSelectedStringItems();
    std::vector<int> GetSelectedItemsIndex();
    void SetSelectedStringItems(const QStringList& items);
    // The check boxes into the edit text.
    void CheckOutSelectedItems();
    // The edit text onto the check boxes.
    void UpdateSelection();

    bool eventFilter(QObject* watched, QEvent* event) override;

    // For tests and owners that look at the pop-up.
    OxelGUIToolkit::CTableView* GetPopupView() const { return m_pView; }
    OxelGUIToolkit::CFilterViewContainer* GetPopupContainer() const { return m_pContainer; }
    CComboBoxModel* GetItemModel() const { return m_pModel; }

public slots:
    virtual void OnFilterByMainType(const QString& strMainType);
    void OnEditTextChanged(const QString& strText);

private:
    void SetFilterPattern(const QString& pattern);
    void FitPopupWidth();

    OxelGUIToolkit::CTableView* m_pView;
    OxelGUIToolkit::CFilterViewContainer* m_pContainer;
    CComboBoxModel* m_pModel;
    OxelGUIToolkit::CSortFilterModel* m_pFilterModel;
    OxelGUIToolkit::CTreeViewModel* m_pSourceModel = nullptr;
    QRegExp m_regExp;
};
} // namespace Tessel
