#pragma once
// The pop-up of a load label: a caption and the value, under the label while the pointer is over it.

#include <QtWidgets/QFrame>

#include <memory>

namespace Ui
{
class CDispFrame;
}

class CDispFrame : public QFrame
{
    Q_OBJECT

public:
    explicit CDispFrame(QWidget* parent = nullptr);
    ~CDispFrame() override;

    // Sets the texts only; showing is the owner's.
    void ShowStateFrame(const QString& caption, const QString& value);

    QString GetCaption() const;
    QString GetValue() const;

private:
    std::unique_ptr<Ui::CDispFrame> m_pUi;
};
