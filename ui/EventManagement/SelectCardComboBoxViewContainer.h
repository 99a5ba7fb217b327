#pragma once
// The drop-down of the card selector: a filter line over the list of cards with their holders.

#include <QtWidgets/QWidget>

#include <memory>

class QAbstractItemView;
class QModelIndex;
class QSortFilterProxyModel;
class Ui_CSelectCardComboBoxViewContainer;

namespace ACC
{
class CCardPersonModel;

class CSelectCardComboBoxViewContainer : public QWidget
{
    Q_OBJECT

public:
    explicit CSelectCardComboBoxViewContainer(QWidget* parent = nullptr);
    ~CSelectCardComboBoxViewContainer() override;

    QSortFilterProxyModel* GetModel() const;
    QAbstractItemView* GetView() const;
    void ClearFilterText();

signals:
    void SignalPressed(const QModelIndex& index);
    void SignalClicked(const QModelIndex& index);
    void SignalCurrentIndexChanged(const QModelIndex& index);

public slots:
    void OnFilterChanged(const QString& text);
    void OnSearchNext();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    std::unique_ptr<Ui_CSelectCardComboBoxViewContainer> m_pUi;
    CCardPersonModel* m_pCardModel;
    QSortFilterProxyModel* m_pFilterModel;
};

} // namespace ACC
