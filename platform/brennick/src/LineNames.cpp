#include <brennick/LineNames.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QRegularExpression>
#include <QWidget>

#include <algorithm>

namespace {

// Whether a layout item is the widget, or a layout holding it (a row of radio buttons).
bool itemHolds(QLayoutItem* item, const QWidget* widget) {
    if (!item)
        return false;
    if (item->widget() == widget)
        return true;
    QLayout* inner = item->layout();
    for (int i = 0; inner && i < inner->count(); ++i)
        if (itemHolds(inner->itemAt(i), widget))
            return true;
    return false;
}

// A widget's place in the grid layout that holds it, itself or in a layout of one of its cells.
struct GridPlace {
    QGridLayout* grid = nullptr;
    int row = 0;
    int column = 0;
};

GridPlace placeIn(QLayout* layout, const QWidget* widget) {
    if (!layout)
        return {};
    if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
        for (int i = 0; i < grid->count(); ++i)
            if (itemHolds(grid->itemAt(i), widget)) {
                GridPlace place{grid};
                int rowSpan = 0, columnSpan = 0;
                grid->getItemPosition(i, &place.row, &place.column, &rowSpan, &columnSpan);
                return place;
            }
        return {};
    }
    for (int i = 0; i < layout->count(); ++i) {
        const GridPlace place = placeIn(layout->itemAt(i)->layout(), widget);
        if (place.grid)
            return place;
    }
    return {};
}

GridPlace placeOf(const QWidget* widget) {
    const QWidget* parent = widget ? widget->parentWidget() : nullptr;
    return parent ? placeIn(parent->layout(), widget) : GridPlace{};
}

QLabel* labelAt(const QGridLayout& grid, int row, int column) {
    QLayoutItem* item = grid.itemAtPosition(row, column);
    return item ? qobject_cast<QLabel*>(item->widget()) : nullptr;
}

// The class of the widget in a cell, none for an empty cell, a spacer or a box of buttons.
const QMetaObject* classAt(const QGridLayout& grid, int row, int column) {
    QLayoutItem* item = grid.itemAtPosition(row, column);
    const QWidget* widget = item ? item->widget() : nullptr;
    return widget ? widget->metaObject() : nullptr;
}

// Whether a row is like the widget's own, as the rows of a table are: the widget's column
// holds a widget of its class, and every column the same kind of cell (caption, code box,
// edit, nothing) as in the widget's row. Two lines that only stand one under the other, one
// with a code box and the other without, or one carrying its amount on, are no table.
bool likeRow(const GridPlace& place, int row, const QWidget& widget) {
    if (row < 0 || row >= place.grid->rowCount() || classAt(*place.grid, row, place.column) != widget.metaObject())
        return false;
    for (int c = 0; c < place.grid->columnCount(); ++c)
        if (classAt(*place.grid, row, c) != classAt(*place.grid, place.row, c))
            return false;
    return true;
}

}  // namespace

QStringList labelsBeside(const QWidget* widget) {
    QStringList texts;
    const GridPlace place = placeOf(widget);
    if (!place.grid)
        return texts;
    const QLabel* last = nullptr;
    for (int c = 0; c < place.grid->columnCount(); ++c) {
        const QLabel* label = labelAt(*place.grid, place.row, c);
        if (label && label != last)
            texts << label->text();
        last = label ? label : last;
    }
    return texts;
}

namespace {

// A caption as a name within a status line: its first letter small unless the word is
// written in capitals ("GST/HST No.", "S.I.N."), without a closing colon, question mark or a
// sentence's full stop (not an abbreviation's: "No."), and at most some sixty characters,
// cut at a word.
QString captionName(QString caption) {
    constexpr int kLongest = 60;
    constexpr int kShortestWord = 4;
    caption = caption.simplified();
    const auto closesSentence = [](const QString& text) {
        static const QRegularExpression lastWord(QStringLiteral("\\b[a-z]{%1,}\\.$").arg(kShortestWord));
        return lastWord.match(text).hasMatch();
    };
    while (caption.endsWith(QLatin1Char(':')) || caption.endsWith(QLatin1Char('?')) || closesSentence(caption))
        caption.chop(1);
    if (caption.size() > kLongest) {
        const int cut = caption.lastIndexOf(QLatin1Char(' '), kLongest);
        caption = caption.left(cut > 0 ? cut : kLongest) + QStringLiteral("...");
    }
    const QString firstWord = caption.section(QLatin1Char(' '), 0, 0);
    const bool capitals = std::any_of(firstWord.begin() + 1, firstWord.end(), [](QChar ch) { return ch.isUpper(); });
    if (caption.size() > 1 && caption[0].isUpper() && !capitals)
        caption[0] = caption[0].toLower();
    return caption;
}

// The head of a table's column: the captions above its first row, top to bottom, past
// the empty cells between, up to the first cell that is no caption after them.
QStringList columnHead(const GridPlace& place, int firstRow) {
    QStringList head;
    for (int r = firstRow - 1; r >= 0; --r) {
        if (const QLabel* label = labelAt(*place.grid, r, place.column))
            head.prepend(label->text());
        else if (!head.isEmpty() || place.grid->itemAtPosition(r, place.column))
            break;
    }
    return head;
}

// Whether a label's text is a caption, a text of words: the marks beside an amount (an
// operator "X", a code box "63045+", a line number "% 7", the carry mark "=>") and the steps
// of a calculation ("- $20,000 =") are none.
bool isCaption(const QString& text) {
    static const QRegularExpression word(QStringLiteral("\\p{L}{2}"));
    return word.match(text).hasMatch();
}

// The caption nearest to the left of a cell in its row, past the marks beside it; one that
// begins in small letters goes on from the caption above it, which is taken with it.
QString captionLeft(const GridPlace& place, int row) {
    for (int c = place.column - 1; c >= 0; --c) {
        const QLabel* label = labelAt(*place.grid, row, c);
        if (!label || !isCaption(label->text()))
            continue;
        const QString text = label->text().trimmed();
        const QLabel* above = row > 0 ? labelAt(*place.grid, row - 1, c) : nullptr;
        if (!text.isEmpty() && text[0].isLower() && above && above != label)
            return above->text().trimmed() + QLatin1Char(' ') + text;
        return text;
    }
    return QString();
}

}  // namespace

ShownLine shownLine(const QWidget* widget) {
    static const QRegularExpression lineNumber(QStringLiteral("^\\s*(\\d+)\\s*[-+=]?\\s*$"));
    for (const QString& text : labelsBeside(widget)) {
        const QRegularExpressionMatch match = lineNumber.match(text);
        if (match.hasMatch())
            return {match.captured(1).toInt(), QString()};
    }
    const GridPlace place = placeOf(widget);
    if (!place.grid)
        return {};
    // A cell of a table of like rows (the residences, the invoices) is named by its row and
    // the head standing over its column, or by its row and the caption every row repeats
    // beside it. Like rows with neither are lines of their own, named by their captions.
    int first = place.row, last = place.row;
    while (likeRow(place, first - 1, *widget))
        --first;
    while (likeRow(place, last + 1, *widget))
        ++last;
    const QString beside = captionLeft(place, place.row);
    bool repeated = last > first && !beside.isEmpty();
    for (int r = first; repeated && r <= last; ++r)
        repeated = captionLeft(place, r) == beside;
    const QStringList head = last > first ? columnHead(place, first) : QStringList();
    const auto inTable = [&](const QString& caption) {
        return ShownLine{0, QCoreApplication::translate("ShownLine", "row %1 %2")
                                .arg(place.row - first + 1)
                                .arg(captionName(caption))};
    };
    if (!head.isEmpty())
        return inTable(head.join(QLatin1Char(' ')));
    if (!beside.isEmpty())
        return repeated ? inTable(beside) : ShownLine{0, captionName(beside)};
    // Any other widget by its own text (a check box's caption), else by the caption above it.
    if (auto* button = qobject_cast<const QAbstractButton*>(widget))
        if (!button->text().isEmpty())
            return {0, captionName(button->text())};
    if (const QLabel* above = place.row > 0 ? labelAt(*place.grid, place.row - 1, place.column) : nullptr)
        return {0, captionName(above->text())};
    return {};
}
