#pragma once
// One cell of the help-call preview dialog: it hosts at most one help-call window, takes waiting calls dropped
// from the call list, draws its selection border and tells whether it can take a call.

#include <QtWidgets/QWidget>

namespace Ui
{
class SplitWidget;
}

namespace OxelGUIToolkit
{
class CStandardItem;
}

namespace Tessel
{
class AlarmForHelpDlg;
class AlarmForHelpPreviewDlg;
class CAlarmModel;
class CCallListModel;

class SplitWidget : public QWidget
{
    Q_OBJECT

public:
    // Only a cell of a preview dialog lays itself out and takes drops.
    SplitWidget(CAlarmModel* alarmModel, CCallListModel* callListModel, QWidget* parent);
    ~SplitWidget() override;

    bool Available() const { return m_bAvailable; }
    void SetAvailable(bool available) { m_bAvailable = available; }
    // Available exactly when no window is hosted.
    void SetAvailableOnSplit();
    // For cells the current split hides: a hosted window stays, hidden.
    void ClosePreviewOnSplit();
    void SetBorderVisible(bool visible);
    bool IsBorderVisible() const { return m_bBorderVisible; }

    void StartPreview(OxelGUIToolkit::CStandardItem* callItem);
    // A window that records manually closes its play window first and is destroyed when the record is written.
    void StopPreview();
    void DestroyAlarmForHelpDlg();
    void StopVoiceTalk() const;
    bool IsManualRecord() const;
    AlarmForHelpDlg* GetAlarmForHelpDlg() const { return m_pAlarmForHelpDlg; }

    void InsertIntoAlarmForHelpDlgSet(AlarmForHelpDlg* dlg);
    void RemoveFromAlarmForHelpDlgSet(AlarmForHelpDlg* dlg);

protected:
    void paintEvent(QPaintEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // The waiting call a drag names, when this cell can take it.
    OxelGUIToolkit::CStandardItem* DroppableItem(const QString& mimeText) const;

    Ui::SplitWidget* m_pUi = nullptr;
    bool m_bAvailable = true;
    bool m_bBorderVisible = false;
    AlarmForHelpDlg* m_pAlarmForHelpDlg = nullptr;
    AlarmForHelpPreviewDlg* m_pOwner = nullptr;
    CAlarmModel* m_pAlarmModel;
    CCallListModel* m_pCallListModel;
};
} // namespace Tessel
