#pragma once
// A checkable button for one attribute of one target type; a click flips the choice and reports it.

#include <QtWidgets/QPushButton>

#include <cstdint>

namespace Tessel
{
class CPushButtonWithAttr : public QPushButton
{
    Q_OBJECT

public:
    struct AttrStruct
    {
        int nTarget = 0; // 1 face, 2 human, 3 car, 4 two-wheel, 5 three-wheel
        int nWord = 0;   // the word of the target's selection
        std::uint32_t dwMask = 0;
        bool bSelected = false;
    };

    explicit CPushButtonWithAttr(QWidget* parent = nullptr);
    ~CPushButtonWithAttr() override;

    void SetAttribute(AttrStruct attr);
    // The shown choice only; the record keeps what it last reported.
    void SetSelectStatus(bool select);
    AttrStruct GetAttribute() const { return m_attr; }

Q_SIGNALS:
    void SignalClicked(Tessel::CPushButtonWithAttr::AttrStruct attrType);

public Q_SLOTS:
    void OnClicked();

private:
    bool m_bSelect = false;
    AttrStruct m_attr;
};
} // namespace Tessel

Q_DECLARE_METATYPE(Tessel::CPushButtonWithAttr::AttrStruct)
