#pragma once
// The pop-up chooser of window divisions: one button per built-in division, one per custom division of
// the layout manager, and a button that asks for the custom division editor.

#include <OxelGUIToolkit/SplitTypeData.h>

#include <QtCore/QMap>
#include <QtWidgets/QFrame>

class QGridLayout;

namespace OxelGUIToolkit
{
class CToolPushButton;
class CWidgetLayoutMgr;

class CSelectCutNum : public QFrame
{
    Q_OBJECT

public:
    CSelectCutNum(CWidgetLayoutMgr* layoutMgr, QWidget* parent = nullptr);

    // The built-in divisions offered, in button order.
    QVector<struSplitTypeData::SplitType> GetSupportSplitType() const;
    // Gives every button its caption (the window count) and tool tip.
    void SetBtnText();
    // Offers only divisions of at most `count` windows; the others are hidden, or shown disabled when
    // `disableOnly` is set.
    void SetMaxWndNum(int count, bool disableOnly);
    // Rebuilds the buttons of the custom divisions from the layout manager.
    void UpdatetCustomLayoutBtns();
    // The button of a division, null when it has none.
    CToolPushButton* GetButton(int type) const;
    CToolPushButton* GetEditCustomButton() const;

signals:
    void SignalClickedBtn(int splitType);
    void SignalClickedEditCustomBtn();

private:
    CToolPushButton* MakeButton(int type, const struSplitTypeData::Layout& layout);
    void ApplyLimit();
    void ApplyText(int type, CToolPushButton* button) const;

    CWidgetLayoutMgr* m_pLayoutMgr;
    QGridLayout* m_pBuiltInLayout;
    QGridLayout* m_pCustomLayout;
    CToolPushButton* m_pEditCustomBtn;
    QWidget* m_pCustomTitle;
    QMap<int, CToolPushButton*> m_buttons;
    QMap<int, CToolPushButton*> m_customButtons;
    int m_iMaxWndNum = 64;
    bool m_bDisableOnly = false;
    bool m_bTexts = false;
};
} // namespace OxelGUIToolkit
