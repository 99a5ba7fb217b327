#pragma once
// The filter panel above a paged list: filter by keyword, or by condition (main type and sub-type, two
// chained checkable combo boxes), with "Filter", "Clear Filter" and "More...". It never filters a list
// itself: it tells its owner what to filter.

#include <QtWidgets/QFrame>

#include <memory>

namespace Ui
{
class FilterWidgetUi;
}

namespace OxelGUIToolkit
{
class CTreeViewModel;
}

namespace Tessel
{
class CComboBoxEx;

class CFilterWidgetEx : public QFrame
{
    Q_OBJECT

public:
    explicit CFilterWidgetEx(QWidget* parent = nullptr);
    ~CFilterWidgetEx() override;

    // The combo boxes list these columns of the model given to SetModel.
    void SetMainTypeColumn(int column) { m_iMainTypeColumn = column; }
    void SetSubTypeColumn(int column) { m_iSubTypeColumn = column; }
    int GetMainTypeColumn() const { return m_iMainTypeColumn; }
    int GetSubTypeColumn() const { return m_iSubTypeColumn; }

    void SetModel(OxelGUIToolkit::CTreeViewModel* model);
    // Rebuilds both combo boxes from the model's content and gives them back the texts saved by ClearAllItems.
    void AddTopLevelItems();
    void ClearAllItems();
    void RestoreData();
    void SetKeyWord(const QString& keyword);
    void SetSelectedMainType(const QStringList& items);
    void SetSelectedSubType(const QStringList& items);
    void FilterWithKeyWord();
    void FilterWithKeyWords();

    CComboBoxEx* GetMainTypeComboBox() const;
    CComboBoxEx* GetSubTypeComboBox() const;
    Ui::FilterWidgetUi* GetUi() const { return m_pUi.get(); }

signals:
    void SignalFilterWithKeyWord(const QString& strKeyword);
    void SignalFilterWithKeyWords();
    void SignalMoreBtnClicked();
    void SignalClearFilter();

public slots:
    void OnFilterBtnClicked();
    void OnClearFilter();

private:
    void RebuildComboBoxes();

    std::unique_ptr<Ui::FilterWidgetUi> m_pUi;
    int m_iMainTypeColumn = 1;
    int m_iSubTypeColumn = 1;
    QString m_strMainTypeText;
    QString m_strSubTypeText;
};
} // namespace Tessel
