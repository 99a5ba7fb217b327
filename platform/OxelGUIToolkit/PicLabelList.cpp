#include <OxelGUIToolkit/PicBaseLabel.h>
#include <OxelGUIToolkit/PicLabelList.h>

namespace OxelGUIToolkit
{
CPicLabelList::CPicLabelList(QWidget* parent) : QWidget(parent) {}

void CPicLabelList::SetPicLabels(const QList<CPicBaseLabel*>& labels)
{
    qDeleteAll(m_labels);
    m_labels = labels;
    for (CPicBaseLabel* label : m_labels)
    {
        label->setParent(this);
    }
}
} // namespace OxelGUIToolkit
