#pragma once
// The copy-target dialog: a check tree of devices; confirming hands the checked second-level devices back and
// refuses to close while none is chosen.

#include <OxelGUIToolkit/BaseDialogWithBottom.h>

#include <QtCore/QList>

#include <memory>
#include <string>

class QStandardItemModel;
class Ui_CDownLoadLinkWidget;

namespace OxelGUIToolkit
{
class CStandardItemModel;
}

namespace ACC
{

class CDownLoadLinkWidget : public OxelGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    explicit CDownLoadLinkWidget(QWidget* parent = nullptr);
    ~CDownLoadLinkWidget() override;

    void SetModel(OxelGUIToolkit::CStandardItemModel* model);
    void SetOperateName(const QString& name);
    void SetHeaderHide(bool hide);
    void SetIndentation(int indentation);
    void SetSearchWidgetHide();
    void InitSelectedDeviceList(QStandardItemModel* model);
    void ExpandAll();
    void GetSelectedDevice(QList<std::string>& result, int role);

public slots:
    void OnOkBtnClicked();

private:
    std::unique_ptr<Ui_CDownLoadLinkWidget> m_pUi;
    bool m_bSearchShown = true;
    QList<std::string>* m_pResult = nullptr;
    OxelGUIToolkit::CStandardItemModel* m_pModel = nullptr;
    int m_iRole = 0;
};

} // namespace ACC
