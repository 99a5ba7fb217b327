#pragma once
// The editor of custom window divisions: a division is a grid whose neighbouring cells may be merged
// into one window. Saved divisions go to "WidgetLayout/CustomWidgetLayout.xml" in the application folder,
// and each change is reported with the division's type.

#include <OxelGUIToolkit/SplitTypeData.h>

#include <QtWidgets/QDialog>

class QListWidget;
class QSpinBox;

namespace OxelGUIToolkit
{
class CLabel;
class CLineEdit;
class CPushButton;

class CCustomLayoutEdit : public QDialog
{
    Q_OBJECT

public:
    enum ConfigChangedType
    {
        ConfigAdded = 0,
        ConfigChanged = 1,
        ConfigDeleted = 2,
    };
    Q_ENUM(ConfigChangedType)

    explicit CCustomLayoutEdit(QWidget* parent = nullptr);
    ~CCustomLayoutEdit() override;

    // Stores a division under a custom type (401 to 416) and shows it for editing; false for another
    // type, a grid that is not valid, or a file that cannot be written.
    bool SaveLayout(int type, const struSplitTypeData::Layout& layout);
    bool DeleteLayout(int type);
    QMap<int, struSplitTypeData::Layout> GetLayouts() const;
    // Merges the cells of a rectangle of the edited grid into one; false when it would cut a merged cell.
    bool MergeCells(int row, int column, int rowSpan, int columnSpan);
    struSplitTypeData::Layout GetEditedLayout() const;

signals:
    void SignalConfigChanged(OxelGUIToolkit::CCustomLayoutEdit::ConfigChangedType type,
                             OxelGUIToolkit::struSplitTypeData::SplitType split);

private:
    class CGridView;

    QString LayoutFile() const;
    QString Hint() const;
    void Reload();
    void ShowLayout(int type);
    void OnNew();
    void OnGridSizeChanged();
    void OnMerge();
    void OnSave();
    void OnDelete();
    int FreeType() const;

    QMap<int, struSplitTypeData::Layout> m_layouts;
    int m_iCurrentType = 0;
    struSplitTypeData::Layout m_edited;

    QListWidget* m_pList = nullptr;
    CLineEdit* m_pNameEdit = nullptr;
    QSpinBox* m_pRows = nullptr;
    QSpinBox* m_pColumns = nullptr;
    CGridView* m_pGrid = nullptr;
    CLabel* m_pMessage = nullptr;
    CPushButton* m_pBtnNew = nullptr;
    CPushButton* m_pBtnMerge = nullptr;
    CPushButton* m_pBtnSave = nullptr;
    CPushButton* m_pBtnDelete = nullptr;
    CPushButton* m_pBtnClose = nullptr;
};
} // namespace OxelGUIToolkit
