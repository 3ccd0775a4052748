#include "platform/ui/form_room.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QLabel>
#include <QPushButton>
#include <QRawFont>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace platform::ui {
namespace {

// The text as drawn: a mnemonic's ampersand is not, a doubled one is one.
QString Drawn(const QString& text) {
    QString drawn;
    drawn.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size())
            ++i;
        drawn.append(text[i]);
    }
    return drawn;
}

QString TextOf(const QWidget* control) {
    if (const auto* combo = qobject_cast<const QComboBox*>(control))
        return combo->currentText();
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    return {};
}

// What the control takes beside its text: a button's frame and margins, a check box's box.
QSize Chrome(const QWidget* control) {
    if (const auto* combo = qobject_cast<const QComboBox*>(control)) {
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = combo->isEditable();
        const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                           QStyle::SC_ComboBoxEditField, combo);
        return {combo->width() - field.width(), 0};
    }
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return {2 * label->margin(), 2 * label->margin()};
    QStyle::SubElement contents;
    if (qobject_cast<const QCheckBox*>(control))
        contents = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<const QPushButton*>(control))
        contents = QStyle::SE_PushButtonContents;
    else
        return {};
    QStyleOptionButton option;
    option.initFrom(control);
    const QRect room = control->style()->subElementRect(contents, &option, control);
    return control->size() - room.size();
}

// Where the text stands in its control, read left to right.
Qt::Alignment Anchor(const QWidget* control) {
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return label->alignment() & Qt::AlignHorizontal_Mask;
    if (qobject_cast<const QPushButton*>(control))
        return Qt::AlignHCenter;
    return Qt::AlignLeft;
}

struct Free {
    int before = 0; // pixels free to the left (or above)
    int after = 0;  // to the right (or below)
};

struct Span {
    int start; // the first pixel
    int end;   // one past the last
};

Span Along(QRect rect, Qt::Orientation axis) {
    return axis == Qt::Horizontal ? Span{rect.left(), rect.left() + rect.width()}
                                  : Span{rect.top(), rect.top() + rect.height()};
}

Qt::Orientation Crosswise(Qt::Orientation axis) {
    return axis == Qt::Horizontal ? Qt::Vertical : Qt::Horizontal;
}

// The free space around one control: the form's, or its group box's, less every other control.
class Room {
public:
    Room(const QList<RoomItem>& items, qsizetype index, QRect form, int margin, QSize gap)
        : m_items(items), m_index(index), m_gap(gap),
          m_bounds(form.adjusted(margin, margin, -margin, -margin)) {
        const QRect own = items[index].rect;
        for (qsizetype j = 0; j < items.size(); ++j)
            if (j != index && items[j].isGroupBox && items[j].rect.contains(own)) {
                m_group = j;
                m_bounds = items[j].rect.adjusted(margin, margin, -margin, -margin);
            }
    }

    // What is free on either side of `rect` along `axis`, within its breadth across.
    Free Beside(QRect rect, Qt::Orientation axis) const {
        const Span own = Along(rect, axis);
        const Span breadth = Along(rect, Crosswise(axis));
        const Span bounds = Along(m_bounds, axis);
        const int gap = axis == Qt::Horizontal ? m_gap.width() : m_gap.height();
        Free free{own.start - bounds.start, bounds.end - own.end};
        for (qsizetype j = 0; j < m_items.size(); ++j) {
            if (j == m_index || j == m_group)
                continue;
            const Span other = Along(m_items[j].rect, axis);
            const Span across = Along(m_items[j].rect, Crosswise(axis));
            if (across.start >= breadth.end || across.end <= breadth.start)
                continue;
            if (other.start >= own.end)
                free.after = std::min(free.after, other.start - gap - own.end);
            else if (other.end <= own.start)
                free.before = std::min(free.before, own.start - other.end - gap);
        }
        return {std::max(free.before, 0), std::max(free.after, 0)};
    }

private:
    const QList<RoomItem>& m_items;
    qsizetype m_index;
    QSize m_gap; // beside, and above or below
    QRect m_bounds;
    qsizetype m_group = -1;
};

// Takes `extra` pixels from the free space on either side, the side away from the anchor first
// (only that side where `farSideOnly`), or from both alike for a centred text; returns what it
// could not take.
int Grow(int& start, int& length, int extra, Free free, Qt::Alignment anchor,
         bool farSideOnly = false) {
    if (extra <= 0)
        return 0;
    if (anchor & Qt::AlignHCenter) {
        const int each = std::min({(extra + 1) / 2, free.before, free.after});
        start -= each;
        length += 2 * each;
        return std::max(extra - 2 * each, 0);
    }
    const bool afterFirst = !(anchor & Qt::AlignRight);
    const int first = std::min(extra, afterFirst ? free.after : free.before);
    const int second =
        farSideOnly ? 0 : std::min(extra - first, afterFirst ? free.before : free.after);
    length += first + second;
    start -= afterFirst ? second : first;
    return extra - first - second;
}

// A text as drawn in a font: its size, as wide as its lines, or wider where a glyph's ink
// reaches past them (a final stroke past the letter's advance), and as high as its ink reaches
// (a mark under an Arabic letter may go past the font's descent); and whether its lines break
// only between words, at spaces (a script that may break between any two letters, as Japanese
// does, would break a term apart).
struct Drawing {
    QSize size;
    bool breaksBetweenWords = true;
};

// `text` in `font`, on one line, or wrapped within `width` pixels when above 0.
Drawing LaidOut(const QString& text, const QFont& font, int width) {
    const QString drawn = Drawn(text);
    QTextLayout layout(drawn, font);
    QTextOption option;
    option.setWrapMode(width > 0 ? QTextOption::WordWrap : QTextOption::NoWrap);
    layout.setTextOption(option);
    // Lines stand as a label draws them: the font's leading before each.
    const qreal leading = QFontMetricsF(font).leading();
    Drawing drawing;
    qreal height = 0;
    qreal widest = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width > 0 ? width : 1e6);
        height += leading;
        line.setPosition({0, height});
        height += line.height();
        widest = std::max(widest, line.naturalTextWidth());
        const int end = line.textStart() + line.textLength();
        if (end < drawn.size() && !drawn.at(end - 1).isSpace() && !drawn.at(end).isSpace())
            drawing.breaksBetweenWords = false;
    }
    layout.endLayout();
    // The height is where the ink ends: a line's room below its letters (the font's descent and
    // leading) may go past the control, as the form's own lines do in English.
    qreal inkLeft = 0;
    qreal inkRight = widest;
    qreal inkBottom = 0;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QRawFont glyphFont = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size() && i < positions.size(); ++i) {
            const QRectF ink = glyphFont.boundingRect(glyphs[i]).translated(positions[i]);
            inkLeft = std::min(inkLeft, ink.left());
            inkRight = std::max(inkRight, ink.right());
            inkBottom = std::max(inkBottom, ink.bottom());
        }
    }
    // To the nearest pixel down: the faint edge of a descender's last row may go (the form's
    // English labels are written so).
    drawing.size = {int(std::ceil(inkRight - inkLeft)), qRound(inkBottom)};
    return drawing;
}

} // namespace

QSize TextSize(const QWidget* control, int width) {
    if (const auto* combo = qobject_cast<const QComboBox*>(control)) {
        int widest = 0; // a choice's words, on one line; the field keeps its height
        for (int i = 0; i < combo->count(); ++i)
            widest = std::max(widest, LaidOut(combo->itemText(i), combo->font(), 0).size.width());
        return {widest, 0};
    }
    return LaidOut(TextOf(control), control->font(), width).size;
}

void GiveRoom(QList<RoomItem>& items, QRect form, int margin, QSize gap) {
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (!items[i].growable)
            continue;
        QWidget* control = items[i].control;
        const QSize chrome = Chrome(control);
        QSize needed = TextSize(control) + chrome;
        QRect rect = items[i].rect;
        if (needed.width() <= rect.width() && needed.height() <= rect.height())
            continue;
        const Room room(items, i, form, margin, gap);
        auto* label = qobject_cast<QLabel*>(control);
        int x = rect.x();
        int width = rect.width();
        // A label takes the room after its words first, then more lines where the form is free
        // below: its start stays in line with the labels above and below it. Only where its
        // words do not wrap so (a word longer than the room, no room below) does it take room
        // before its start too.
        int unmet = Grow(x, width, needed.width() - width, room.Beside(rect, Qt::Horizontal),
                         Anchor(control), label != nullptr);
        if (unmet > 0 && label) {
            const QRect widened(x, rect.y(), width, rect.height());
            const Drawing wrapped =
                LaidOut(TextOf(control), control->font(), width - chrome.width());
            const Free below = room.Beside(widened, Qt::Vertical);
            if (wrapped.size.width() + chrome.width() > width ||
                wrapped.size.height() + chrome.height() >
                    rect.height() + below.before + below.after ||
                !wrapped.breaksBetweenWords)
                unmet =
                    Grow(x, width, unmet, room.Beside(widened, Qt::Horizontal), Anchor(control));
        }
        rect.setX(x);
        rect.setWidth(width);
        if (unmet > 0 && label) {
            label->setWordWrap(true);
            needed.setHeight(TextSize(control, width - chrome.width()).height() + chrome.height());
        }
        int y = rect.y();
        int height = rect.height();
        // Further lines go below the first; up only where below is full.
        Grow(y, height, needed.height() - height, room.Beside(rect, Qt::Vertical), Qt::AlignLeft);
        rect.setY(y);
        rect.setHeight(height);
        items[i].rect = rect;
    }
}

void Place(const QList<RoomItem>& items, int formWidth, bool rightToLeft) {
    for (const RoomItem& item : items) {
        QRect placed = item.rect;
        if (rightToLeft)
            placed.moveLeft(formWidth - item.rect.left() - item.rect.width());
        item.control->setGeometry(placed);
    }
}

} // namespace platform::ui
