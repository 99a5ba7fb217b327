#pragma once
// The card number (kind 0) or holder name field of a card linkage source: an editable combo box whose drop-down
// lists every card with its holder, filtered as one types.

#include <OxelGUIToolkit/ComboBox.h>

class QModelIndex;

namespace ACC
{
class CSelectCardComboBoxViewContainer;

class CSelectCardComboBox : public OxelGUIToolkit::CComboBox
{
    Q_OBJECT

public:
    explicit CSelectCardComboBox(QWidget* parent = nullptr, int kind = 0);

    void SetType(int kind);
    void SetViewSize(int width, int height);
    void showPopup() override;
    void hidePopup() override;
    CSelectCardComboBoxViewContainer* GetViewContainer() const { return m_pPopup; }

public slots:
    void OnSetCurrentIndex(const QModelIndex& index);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    CSelectCardComboBoxViewContainer* m_pPopup;
    int m_iPopupWidth = -1;
    int m_iPopupHeight = -1;
    int m_iKind = 0;
};

} // namespace ACC
