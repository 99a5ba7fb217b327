#pragma once
// The text a play window lays over its video to tell about its live view: centred, cut with an ellipsis to the
// width, the whole text as tool tip.

#include <QtCore/QString>
#include <QtWidgets/QLabel>

class CLiveViewEventTip : public QLabel
{
    Q_OBJECT

public:
    // The tip covers the parent's rectangle shrunk by the margin on every side.
    CLiveViewEventTip(int iMargin, QWidget* parent);
    ~CLiveViewEventTip() override;

    // An empty text only forgets the stored text: what is shown stays until the next AdjustGeometry.
    void SetInfo(QString text);
    // Hides the tip when no text is stored.
    void AdjustGeometry();
    void ClearInfo();

    QString GetInfo() const { return m_strInfo; }

private:
    QString Elided() const;

    QWidget* m_pPlayWindow = nullptr;
    int m_iMargin = 0;
    QString m_strInfo;
};
