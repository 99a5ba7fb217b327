#pragma once
// A toolkit table with a check box in column 0 of every row and in the header of column 0. It can limit how many
// rows are checked at once: checks beyond the limit are taken back, with a notice.

#include <OxelGUIToolkit/TableWidget.h>

class CCheckTableWidget : public OxelGUIToolkit::CTableWidget
{
    Q_OBJECT

public:
    explicit CCheckTableWidget(QWidget* parent = nullptr);
    ~CCheckTableWidget() override;

    // Unchecks every row; the header box and the limit stay as they are.
    void ClearCheckState();
    // Zero or more; set it once the table has its model.
    void SetMaxCheckedNum(int max);

public slots:
    void OnModelDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight);
    void OnHeadClicked(Qt::CheckState state);

private:
    int m_nMaxCheckedNum;
};
