#pragma once
// The step bar of the door access and attendance guides: any number of steps, laid out at its first resize with
// the icons spaced evenly over its width.

#include <QtCore/QStringList>
#include <QtWidgets/QFrame>

#include <memory>
#include <vector>

class QLabel;
class QSpacerItem;

namespace Ui
{
class CGuideAnySetpWidget;
}

namespace TESSEL
{
class CGuideAnySetpWidget : public QFrame
{
public:
    explicit CGuideAnySetpWidget(QWidget* parent = nullptr);
    ~CGuideAnySetpWidget() override;

    // The texts and the icon names (relative to the guide's picture folder) for reached and pending steps; once,
    // at least two steps, lists of one length. 0 accepted, -1 refused.
    int SetSetps(const QStringList& steps, const QStringList& reachedIcons, const QStringList& pendingIcons);
    // 1-based; ignored outside 1 to the count.
    void SetCurrentSetp(const int& step);
    int GetCurrentSetp() const { return m_iCurrentSetp; }
    // The icon style sheet of step 1 to the count; empty outside.
    QString GetIconPath(int step, bool reached) const;
    QSpacerItem* GetHorizontalSpacerItem(int width, int height) const;

    void InitSetpUI();
    void SetCurIcoiStep();
    void SetCurLineStep();
    void GetSetpICONLabel();
    void GetSetpLineLabel();
    void GetSetpTextLabel();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    std::unique_ptr<Ui::CGuideAnySetpWidget> m_pUi;
    QStringList m_strListSteps;
    QStringList m_strListReachedIcons;
    QStringList m_strListPendingIcons;
    int m_iSetpCount = 0;
    int m_iCurrentSetp = 0;
    bool m_bBuilt = false;
    const int m_iIconWidth = 25;
    std::vector<QLabel*> m_iconLabels;
    std::vector<QLabel*> m_lineLabels;
    std::vector<QLabel*> m_textLabels;
};
} // namespace TESSEL
