#pragma once
// The paged list with the filter panel above it; a thin button bar shows and hides the panel. The keyword
// filter is carried out here; for the condition filter the owner gathers the lists (SignalFilterWithKeyWords)
// and calls FilterWithKeyWords.

#include "ui/Public/PublicWidget/FilterKeysType.h"

#include <OxelGUIToolkit/ItemDataRole.h>

#include <QtCore/QStringList>
#include <QtWidgets/QWidget>

#include <memory>
#include <vector>

namespace Ui
{
class CMutiPageWidget;
}

namespace OxelGUIToolkit
{
class CTreeViewItem;
class CTreeViewModel;
} // namespace OxelGUIToolkit

namespace Tessel
{
class CFilterTreeViewEx;
class CFilterWidgetEx;
class CMutiPageWidget;

class CMutiPageWidgetEx : public QWidget
{
    Q_OBJECT

public:
    explicit CMutiPageWidgetEx(QWidget* parent = nullptr);
    ~CMutiPageWidgetEx() override;

    // The model with the columns of the main-type and sub-type combo boxes.
    void SetBaseInformation(OxelGUIToolkit::CTreeViewModel* model, int iMainTypeColumn, int iSubTypeColumn);
    void SetModel(OxelGUIToolkit::CTreeViewModel* model);
    void AddTopLevelItems(QList<OxelGUIToolkit::CTreeViewItem*>& items);
    void ClearAllItems();
    void FilterWithKeyWords(std::vector<QStringList>& keywords);
    void SetCompareFilterCol(unsigned int column);
    void SetFilterKeysType(Tessel::FilterKeysType type);
    void SetFilterWidgetShow(bool bShow);
    void SetShowHideBtnVisible(bool bVisible);
    CFilterTreeViewEx* GetTreeView() const;
    void RestoreData();

    CFilterWidgetEx* GetFilterWidget() const;
    CMutiPageWidget* GetPageWidget() const;
    Ui::CMutiPageWidget* GetUi() const { return m_pUi.get(); }

signals:
    void SignalFilterWithKeyWords();
    void SignalMoreBtnClicked();
    void SignalClearFilter();
    void SignalClicked(const QModelIndex& miIndex, OxelGUIToolkit::CItemDataRole enumType);

public slots:
    void OnShowHideBtnClicked();
    void OnFilterWithKeyWord(const QString& strKeyword);

private:
    std::unique_ptr<Ui::CMutiPageWidget> m_pUi;
};
} // namespace Tessel
