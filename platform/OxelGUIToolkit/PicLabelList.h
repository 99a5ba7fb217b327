#pragma once
// The pictures of one group of a CPictureGroup, as the group shows them.

#include <QtCore/QList>
#include <QtWidgets/QWidget>

namespace OxelGUIToolkit
{
class CPicBaseLabel;

class CPicLabelList : public QWidget
{
    Q_OBJECT

public:
    explicit CPicLabelList(QWidget* parent = nullptr);

    // The labels in display order; owned by the list.
    QList<CPicBaseLabel*> GetPicLabels() const { return m_labels; }
    // Replaces the labels (the old ones are deleted); the list takes the new ones.
    void SetPicLabels(const QList<CPicBaseLabel*>& labels);

private:
    QList<CPicBaseLabel*> m_labels;
};
} // namespace OxelGUIToolkit
