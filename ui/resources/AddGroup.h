#pragma once
// The small modal dialog that names a new group, renames one, or chooses one new group per ticked device. It only
// collects and checks the input; its page does the work after an accepted exec().

#include <OxelGUIToolkit/BaseDialogWithBottom.h>

#include <QtCore/QString>

#include <memory>

class QAbstractItemModel;

namespace Ui
{
class CAddGroup;
}

namespace Tessel
{
class CAddGroup : public OxelGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    static constexpr int kWidth = 350;
    static constexpr int kHeight = 180;
    static constexpr int kRenameHeight = 150;
    static constexpr int kDeviceListWidth = 600;
    static constexpr int kDeviceListHeight = 480;
    static constexpr int kNameColumnWidth = 250;
    static constexpr int kMaxNameLength = 64;

    explicit CAddGroup(QWidget* parent = nullptr, bool renameMode = false);
    ~CAddGroup() override;

    // The name field's text, trimmed at both ends.
    QString GetName() const;
    // Fills the name field and keeps the name the dialog started with.
    void SetName(const QString& name);
    // The device list to tick; the model stays the caller's.
    void SetTableListModel(QAbstractItemModel* model);
    bool IsCreateGroupByDevice() const;
    // The device list only comes through SetTableListModel.
    void LoadDeviceList();

public slots:
    void OnOKBtnClicked();
    void OnAbouttoClose();
    void OnCheckStateChanged(int state);

private:
    std::unique_ptr<Ui::CAddGroup> m_pUi;
    QString m_strName;
    bool m_bRenameMode = false;
};
} // namespace Tessel
