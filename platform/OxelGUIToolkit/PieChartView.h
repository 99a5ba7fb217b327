#pragma once
// A pie chart of cells of a table model: each cell that carries a colour under role 257 (Qt::UserRole + 1) is a
// slice, its size the cell's number, its name the column's header; a legend names the slices with their values.

#include <QtCore/QModelIndexList>
#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

#include <vector>

class QAbstractItemModel;

namespace OxelGUIToolkit
{
class CPieChartView : public QWidget
{
    Q_OBJECT

public:
    struct Slice
    {
        QString name;
        double value = 0.0;
        QColor colour;
    };

    explicit CPieChartView(QWidget* parent = nullptr);
    ~CPieChartView() override;

    void setModel(QAbstractItemModel* model);
    QAbstractItemModel* model() const;
    // Draws the slices of the cells that carry a colour (others are left out); animate is not used.
    void ReDrawChart(const QModelIndexList& cells, bool animate);
    const std::vector<Slice>& Slices() const { return m_slices; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPointer<QAbstractItemModel> m_pModel;
    std::vector<Slice> m_slices;
};
} // namespace OxelGUIToolkit
