#pragma once
// Lays the windows of a play area out by window division (split type), built-in or custom, and keeps
// at most one of them maximised over the whole area. The area is followed when it is resized.

#include <OxelGUIToolkit/SplitTypeData.h>

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QStringList>
#include <QtWidgets/QWidget>

namespace OxelGUIToolkit
{
class CLayoutElementConfig;

class CWidgetLayoutMgr : public QObject
{
    Q_OBJECT

public:
    explicit CWidgetLayoutMgr(QObject* parent = nullptr);
    ~CWidgetLayoutMgr() override;

    // Takes the layout files (the built-in file, then the custom file), the area and its windows (not
    // owned), and lays them out in the division. The built-in file may redraw built-in divisions with the
    // same window counts; without it they keep their fixed grids. False when there is no area or the
    // division is unknown; the windows are then taken but not laid out.
    bool Init(const QStringList& files, QWidget* container, const QList<QWidget*>& windows,
              struSplitTypeData::SplitType type);
    // Lays the same windows out in another division; false (and no change) for an unknown one.
    bool ReDisplay(struSplitTypeData::SplitType type);
    // Lays the windows out in a free-form division, held as the save type (400) until another is shown;
    // false (and no change) when the configuration gives no grid.
    bool ReDisplay(const CLayoutElementConfig& config);
    struSplitTypeData::SplitType GetSplitType() const;
    // The window count of a division, 0 for an unknown one.
    int GetWndCountByType(struSplitTypeData::SplitType type) const;
    // The grid of a division, empty for an unknown one.
    struSplitTypeData::Layout GetLayout(struSplitTypeData::SplitType type) const;

    bool Maximized() const;
    QWidget* GetMaximizedWidget() const;
    // Shows one of the windows over the whole area; false for a window that is not laid out.
    bool ShowMaximized(QWidget* window);
    void ShowNormal();

    // The division of `list` that best shows `wanted` windows when `available` exist: the one with the
    // fewest windows that holds them all, else the one with the most windows there are.
    struSplitTypeData::SplitType GetSuitableLayoutType(int wanted, int available,
                                                       const QVector<struSplitTypeData::SplitType>& list) const;
    // The operator's custom divisions read from the custom file (not the save type), in type order.
    void GetCustomLayoutType(QVector<struSplitTypeData::SplitType>& types) const;
    bool ReLoadCustomLayout(const QString& path);
    // Stores the grid of division `from` as custom division `to` in the file at `path`: only that entry is
    // replaced, the file's other divisions stay as they are on disk. False, and the file untouched, when
    // the grid is missing, `to` is no custom type, or an existing file cannot be read.
    bool CustomLayoutConfigSaveAs(int from, int to, const QString& path);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Arrange();

    QPointer<QWidget> m_pContainer;
    QList<QPointer<QWidget>> m_windows;
    QPointer<QWidget> m_pMaximized;
    struSplitTypeData::SplitType m_eSplitType = struSplitTypeData::SPLIT_NONE;
    // The grid of the division on show, as it was when shown.
    struSplitTypeData::Layout m_shownLayout;
    QMap<int, struSplitTypeData::Layout> m_builtInLayouts;
    QMap<int, struSplitTypeData::Layout> m_customLayouts;
    QString m_strCustomFile;
};
} // namespace OxelGUIToolkit
