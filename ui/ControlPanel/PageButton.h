#pragma once
// A page button of the operation panel: 24 x 24, checkable, no text or icon of its own (the skin decides).

#include <QtWidgets/QToolButton>

namespace Tessel
{
class CPageButton : public QToolButton
{
    Q_OBJECT
public:
    explicit CPageButton(unsigned int pageIndex, QWidget* parent = nullptr);
    ~CPageButton() override;

    unsigned int GetPageIndex() const { return m_uiPageIndex; }
    void SetSelected(bool selected);

signals:
    void SignalPageButtonClicked(unsigned int pageIndex);

private slots:
    void OnSignalClicked();

private:
    unsigned int m_uiPageIndex;
};
} // namespace Tessel
