#pragma once
// Foldable groups of pictures, one above the other in a scrolling list. Each group has a title bar with
// its title, a fold button and the title buttons given for every group, and shows its pictures in rows
// that follow the width. Groups are known by the numbers AddPicGroup gives (from 1; 0 addresses every
// group); operations on a number no group bears answer -1. Pictures in a group are numbered from 1.

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QString>
#include <QtWidgets/QScrollArea>

class QVBoxLayout;

namespace OxelGUIToolkit
{
class CPicBaseLabel;
class CPicLabelList;

// A title button: its ID, its object name (may be empty), its caption (shown as its tool tip, and as
// its text when it has no icon), its icon and whether it is shown.
struct tagTitleBtnInfo
{
    int iBtnID = 0;
    QString strObjectName;
    QString strCaption;
    QString strIcon;
    bool bVisible = true;
};

class CPictureGroup : public QScrollArea
{
    Q_OBJECT

public:
    static constexpr unsigned kAllGroups = 0;
    static constexpr unsigned kNoGroup = 0xFFFFFFFFu;

    explicit CPictureGroup(QWidget* parent = nullptr);
    ~CPictureGroup() override;

    // Title bar height, picture width and height, and the space between pictures; nothing can be added
    // before this is called. Sizes below 1 are refused.
    bool Init(int titleHeight, int pictureWidth, int pictureHeight, int spacing);
    // The title buttons of every group, present and to come.
    void AddButtoninTitle(const QList<tagTitleBtnInfo>& buttons);

    // A new group at the end; its number, or -1 (kNoGroup) before Init.
    unsigned AddPicGroup(const QString& title, const QList<QString>& paths);
    int DelPicGroup(unsigned group);
    // Replaces a group's title and pictures; the selection in it is cleared.
    int ModifyPicGroup(unsigned group, const QString& title, const QList<QString>& paths);
    // Shows only that group, or every group for 0; a number no group bears hides them all and answers -1.
    int ShowCurGroup(unsigned group);
    void FoldAllPicList();
    void ExpandAllPicList();
    // Enables or disables a title button of a group (0: every group); -1 for an unknown group or button.
    int UpdateTitleBtn(int buttonID, bool enable, unsigned group);

    // Selected pictures by group number; false when none is selected.
    bool GetSelectedPics(QMap<unsigned, QList<int>>& pictures) const;
    QList<CPicBaseLabel*> GetSelectedPicLabels() const;
    // A group's labels in display order; empty for an unknown group.
    QList<CPicBaseLabel*> GetPicLabels(unsigned group) const;
    // A group's picture list; null for an unknown group.
    CPicLabelList* GetPicList(unsigned group) const;
    QList<unsigned> GetGroups() const;
    QString GetGroupTitle(unsigned group) const;
    bool IsGroupFolded(unsigned group) const;
    bool IsGroupShown(unsigned group) const;
    // Selects one picture (clearing the rest); -1 for an unknown group or picture.
    int SelectPic(unsigned group, int picture);

public slots:
    // Moves the selection to the next picture (over into the next shown group).
    void OnMoveToNext();

signals:
    void SignalTitleBtnClicked(int buttonID, unsigned group);
    void SignalPicDbClicked(unsigned group);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class CGroupWidget;

    CGroupWidget* Find(unsigned group) const;
    void AddTitleButtons(CGroupWidget* group);
    void OnPictureClicked(CGroupWidget* group, CPicBaseLabel* label, bool add);
    void ClearSelection();

    bool m_bInit = false;
    int m_iTitleHeight = 28;
    int m_iPictureWidth = 95;
    int m_iPictureHeight = 75;
    int m_iSpacing = 0;
    unsigned m_uNextGroup = 1;
    QList<tagTitleBtnInfo> m_titleButtons;
    QMap<unsigned, CGroupWidget*> m_groups;
    QWidget* m_pContent;
    QVBoxLayout* m_pContentLayout;
};
} // namespace OxelGUIToolkit
