#include <OxelGUIToolkit/PicBaseLabel.h>
#include <OxelGUIToolkit/PicFrameList.h>

#include <QtGui/QMouseEvent>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

namespace OxelGUIToolkit
{
namespace
{
constexpr int kSpacing = 8;
const char kFrameStyle[] = "QFrame#m_pPicFrame{background-color: rgb(255, 255, 255); border: 1px solid rgb(200, 200, 200);}";
const char kSelectedStyle[] = "QFrame#m_pPicFrame{background-color: rgb(255, 255, 255); border: 2px solid rgb(88, 166, 220);}";

// Frames shrink to no less than three fifths of the given width to fit more on a page.
constexpr int kSmallestShare = 60;

int PictureHeight(int width)
{
    return width * 9 / 16;
}
} // namespace

CPicFrameList::Grid CPicFrameList::Fit() const
{
    // The widest frames that give the most on a page: the columns and rows of the given size, or one more of
    // either when frames a little narrower make room for it.
    const int roomX = width() - kSpacing;
    const int roomY = height() - kSpacing;
    const int smallest = std::max(16, m_iWidth * kSmallestShare / 100);
    Grid best;
    best.width = m_iWidth;
    best.columns = std::max(1, roomX / (m_iWidth + kSpacing));
    const int fullHeight = PictureHeight(m_iWidth) + m_iTextHeight + kSpacing;
    best.rows = std::max(1, roomY / fullHeight);
    const int columns = best.columns;
    const int rows = best.rows;
    // One more column or row is tried only where at least half a frame's room is left over.
    const int lastColumn = columns + (roomX - columns * (m_iWidth + kSpacing) >= (m_iWidth + kSpacing) / 2 ? 1 : 0);
    const int lastRow = rows + (roomY - rows * fullHeight >= fullHeight / 2 ? 1 : 0);
    for (int c = columns; c <= lastColumn; ++c)
    {
        for (int r = rows; r <= lastRow; ++r)
        {
            int frameWidth = std::min(m_iWidth, roomX / c - kSpacing);
            while (frameWidth >= smallest && r * (PictureHeight(frameWidth) + m_iTextHeight + kSpacing) > roomY)
            {
                --frameWidth;
            }
            if (frameWidth < smallest)
            {
                continue;
            }
            if (c * r > best.columns * best.rows || (c * r == best.columns * best.rows && frameWidth > best.width))
            {
                best = {c, r, frameWidth};
            }
        }
    }
    return best;
}

CPicFrameList::CPicFrameList(int width, int height, QWidget* parent)
    : CPicLabelList(parent), m_iWidth(std::max(16, width)), m_iTextHeight(std::max(0, height))
{
}

CPicFrameList::~CPicFrameList() = default;

unsigned int CPicFrameList::InsertPic(int position, const QString& path)
{
    if (path.isEmpty())
    {
        return 0;
    }
    Frame frame;
    frame.picture = m_uiNextPicture++;
    if (m_uiNextPicture == 0)
    {
        m_uiNextPicture = 1;
    }
    frame.frame = new QFrame(this);
    frame.frame->setObjectName(QStringLiteral("m_pPicFrame"));
    frame.frame->setFixedSize(m_iWidth, PictureHeight(m_iWidth) + m_iTextHeight);
    frame.frame->setStyleSheet(QString::fromLatin1(kFrameStyle));
    auto* layout = new QVBoxLayout(frame.frame);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    frame.label = new CPicBaseLabel(frame.frame);
    frame.label->setObjectName(QStringLiteral("m_pPicLabel"));
    frame.label->setFixedHeight(PictureHeight(m_iWidth) - 4);
    frame.label->SetPicture(path, static_cast<int>(frame.picture));
    frame.label->installEventFilter(this);
    layout->addWidget(frame.label);
    frame.title = new QLabel(frame.frame);
    frame.title->setObjectName(QStringLiteral("m_pPicTitle"));
    frame.title->setTextFormat(Qt::PlainText);
    layout->addWidget(frame.title);
    frame.rows = new QLabel(frame.frame);
    frame.rows->setObjectName(QStringLiteral("m_pPicRows"));
    frame.rows->setTextFormat(Qt::PlainText);
    frame.rows->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(frame.rows, 1);
    frame.frame->installEventFilter(this);
    frame.frame->hide();
    m_frames.insert(std::clamp(position, 0, static_cast<int>(m_frames.size())), frame);
    Relayout();
    return frame.picture;
}

void CPicFrameList::SetPicTitle(unsigned int picture, const QString& title)
{
    const int index = IndexOf(picture);
    if (index >= 0)
    {
        m_frames[index].title->setText(title);
    }
}

void CPicFrameList::AddRowTexts(unsigned int picture, const QStringList& labels, const QStringList& values)
{
    const int index = IndexOf(picture);
    if (index < 0)
    {
        return;
    }
    Frame& frame = m_frames[index];
    for (int i = 0; i < labels.size(); ++i)
    {
        frame.rowTexts.append(labels.at(i) + QLatin1Char(' ') + (i < values.size() ? values.at(i) : QString()));
    }
    frame.rows->setText(frame.rowTexts.join(QLatin1Char('\n')));
}

void CPicFrameList::UpdatePic(unsigned int picture, const QString& path)
{
    const int index = IndexOf(picture);
    if (index >= 0)
    {
        m_frames[index].label->SetPicture(path, static_cast<int>(picture));
    }
}

void CPicFrameList::DelPics(unsigned int picture)
{
    const int index = IndexOf(picture);
    if (index < 0)
    {
        return;
    }
    delete m_frames.takeAt(index).frame;
    Relayout();
}

int CPicFrameList::IsContain(unsigned int picture) const
{
    return IndexOf(picture);
}

QList<CPicBaseLabel*> CPicFrameList::GetPicLabels() const
{
    QList<CPicBaseLabel*> labels;
    for (const Frame& frame : m_frames)
    {
        labels.append(frame.label);
    }
    return labels;
}

QString CPicFrameList::GetPicTitle(unsigned int picture) const
{
    const int index = IndexOf(picture);
    return index >= 0 ? m_frames.at(index).title->text() : QString();
}

QStringList CPicFrameList::GetRowTexts(unsigned int picture) const
{
    const int index = IndexOf(picture);
    return index >= 0 ? m_frames.at(index).rowTexts : QStringList();
}

QList<unsigned int> CPicFrameList::GetSelectedPics() const
{
    QList<unsigned int> pictures;
    for (const Frame& frame : m_frames)
    {
        if (frame.selected)
        {
            pictures.append(frame.picture);
        }
    }
    return pictures;
}

void CPicFrameList::SetPicSelected(unsigned int picture, bool selected)
{
    const int index = IndexOf(picture);
    if (index < 0 || m_frames.at(index).selected == selected)
    {
        return;
    }
    m_frames[index].selected = selected;
    ShowSelection(m_frames[index]);
    emit SignalPicFrameSelected(picture, selected);
}

unsigned int CPicFrameList::GetPageCount() const
{
    const int per = PerPage();
    return static_cast<unsigned int>((m_frames.size() + per - 1) / per);
}

QList<QFrame*> CPicFrameList::GetShownFrames() const
{
    QList<QFrame*> shown;
    for (const Frame& frame : m_frames)
    {
        if (frame.frame->isVisibleTo(this))
        {
            shown.append(frame.frame);
        }
    }
    return shown;
}

void CPicFrameList::OnShowPage(unsigned int page)
{
    m_uiPage = std::max(1u, page);
    Relayout();
}

bool CPicFrameList::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::MouseButtonPress || static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
    {
        return CPicLabelList::eventFilter(watched, event);
    }
    const auto found = std::find_if(m_frames.begin(), m_frames.end(), [watched](const Frame& frame)
                                    { return frame.frame == watched || frame.label == watched; });
    if (found == m_frames.end())
    {
        return CPicLabelList::eventFilter(watched, event);
    }
    const unsigned int picture = found->picture;
    const bool control = static_cast<QMouseEvent*>(event)->modifiers() == Qt::ControlModifier;
    if (control)
    {
        SetPicSelected(picture, !found->selected);
        return true;
    }
    for (const Frame& frame : QList<Frame>(m_frames))
    {
        if (frame.picture != picture)
        {
            SetPicSelected(frame.picture, false);
        }
    }
    SetPicSelected(picture, true);
    return true;
}

void CPicFrameList::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Relayout();
}

int CPicFrameList::IndexOf(unsigned int picture) const
{
    for (int i = 0; i < m_frames.size(); ++i)
    {
        if (m_frames.at(i).picture == picture)
        {
            return i;
        }
    }
    return -1;
}

int CPicFrameList::PerPage() const
{
    const Grid grid = Fit();
    return grid.columns * grid.rows;
}

void CPicFrameList::Relayout()
{
    const Grid grid = Fit();
    const int per = grid.columns * grid.rows;
    const unsigned int pages = GetPageCount();
    m_uiPage = pages == 0 ? 1 : std::clamp(m_uiPage, 1u, pages);
    const int height = PictureHeight(grid.width) + m_iTextHeight;
    const int first = static_cast<int>((m_uiPage - 1) * per);
    for (int i = 0; i < m_frames.size(); ++i)
    {
        const Frame& each = m_frames.at(i);
        const int place = i - first;
        if (place < 0 || place >= per)
        {
            each.frame->hide();
            continue;
        }
        each.frame->setFixedSize(grid.width, height);
        each.label->setFixedHeight(PictureHeight(grid.width) - 4);
        each.frame->move(kSpacing + (place % grid.columns) * (grid.width + kSpacing),
                         kSpacing + (place / grid.columns) * (height + kSpacing));
        each.frame->show();
    }
    if (pages != m_uiToldPages || m_uiPage != m_uiToldPage)
    {
        m_uiToldPages = pages;
        m_uiToldPage = m_uiPage;
        emit SignalSetPageInfo(pages, m_uiPage);
    }
}

void CPicFrameList::ShowSelection(Frame& frame)
{
    frame.label->SetSelected(frame.selected);
    frame.frame->setStyleSheet(QString::fromLatin1(frame.selected ? kSelectedStyle : kFrameStyle));
}
} // namespace OxelGUIToolkit
