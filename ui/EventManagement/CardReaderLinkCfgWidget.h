#pragma once
// A linkage editor of two opposite commands per item (card readers, alarm outputs, alarm inputs of the card link
// tab): one row per item, two switches per row, at most one of them switched on by the operator.

#include <QtCore/QList>
#include <QtWidgets/QWidget>

#include <map>
#include <memory>
#include <string>

namespace OxelGUIToolkit
{
class CTreeViewModel;
}
class Ui_CLinkCfgWidget;
class QStringList;

namespace ACC
{
class CAlarmLinkSwitchButton;

class CCardReaderLinkCfgWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CCardReaderLinkCfgWidget(QWidget* parent = nullptr);
    ~CCardReaderLinkCfgWidget() override;

    void SetNamesAndInitCfg(const std::map<int, std::string>& names, const std::string& first,
                            const std::string& second);
    std::string GetFirstCfg() const;
    std::string GetSecondCfg() const;
    void Clear();
    void SetTreeEditalbe(bool editable);
    void SetAllLinkOff();
    // Exactly three texts, columns 0 to 2; any other list changes nothing.
    void SetHeaderData(const QStringList& texts);
    void setColumnHidden(int column, bool hide);

public slots:
    void OnSwitchBtnClicked();

private:
    std::string ReadBack(const QList<CAlarmLinkSwitchButton*>& list) const;

    int m_iRowCount = 0;
    std::unique_ptr<Ui_CLinkCfgWidget> m_pUi;
    OxelGUIToolkit::CTreeViewModel* m_pModel;
    QList<CAlarmLinkSwitchButton*> m_firstList;
    QList<CAlarmLinkSwitchButton*> m_secondList;
};

} // namespace ACC
