#pragma once
// Links a camera to one access-control door, picked from the client's door groups. The dialog only edits the
// door ID; the caller stores it.

#include <OxelGUIToolkit/BaseDialogWithBottom.h>

#include <QtCore/QModelIndex>

class QAbstractItemModel;
class QKeyEvent;
class Ui_CLinkageAccessPointDialog;

namespace OxelPlayWindow
{
class CLinkageAccessPoint : public OxelGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    static constexpr unsigned int kNoDoor = 0xFFFFFFFF;
    static constexpr int kDoorIDRole = 824;
    static constexpr int kClearItemRole = 257;

    explicit CLinkageAccessPoint(QWidget* parent);
    ~CLinkageAccessPoint() override;

    void SetAccessPoint(unsigned int doorId);
    // After an accepted run, the operator's choice (kNoDoor for none).
    unsigned int GetDoorID() const { return m_uiDoorID; }

public slots:
    void OnEnableLinkageAccessPoint();
    void OnOKBtnClicked();
    void OnComboBoxTriggerAccessPointPressed(const QModelIndex& index);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QAbstractItemModel* LocationModel() const;

    Ui_CLinkageAccessPointDialog* m_pUi;
    QAbstractItemModel* m_pDoorModel = nullptr;
    unsigned int m_uiDoorID = kNoDoor;
};
} // namespace OxelPlayWindow
