#pragma once
// The layout of a form page as data: one table per grid, one line per printed row, each
// row a list of cells written as the printed form reads, left to right. A cell is a kind,
// its columns and its content, with the few properties that differ from the kind's
// default. One builder (UiRecord::build) turns the tables into the page's widgets with
// every convention of the pages: creation order, object names, label numbering, fonts,
// spacers, frames, button groups, translated texts.
//
//   { 4, { under(c(1, 13), T("Amount from line 1")), amount(c(15), "fld_1"), num(c(16), T("1")) } },
//
// Texts are the source texts of the translation lookup, with the page class as context.
// Each page writes its tables as static members of a struct that declares the page class
// as its translation context (Q_DECLARE_TR_FUNCTIONS) and marks every text, line numbers,
// operators and code boxes included, with T, its spelling of QT_TR_NOOP; lupdate, told
// that T is QT_TR_NOOP, extracts them into the catalogue under the page class. A bare
// string is an object name.
#include <QByteArray>
#include <QSizePolicy>
#include <Qt>

#include <initializer_list>
#include <vector>

namespace page {

enum class CellKind {
    Label,       // plain label, default alignment
    Boxed,       // table head: plain label with a box frame, Fixed x Preferred
    Under,       // UnderlineLabel: a line description
    Heading,     // plain label with a bold font of `points`
    Op,          // operator label, right and vertically centred
    Code,        // black code box, right and vertically centred
    Num,         // line number label, default alignment
    Amount,      // DoubleLineEdit (disabled when calculated)
    Check,       // StyledCheckBox, with its caption if any
    Radio,       // box layout of radio buttons, with the button group named like the field
    Date,        // StyledDateEdit
    Text,        // StringLineEdit (disabled when calculated)
    Frame,       // horizontal rule (QFrame HLine, Sunken)
    Spacer,      // spacer item
};

// Columns: c(3) is one column, c(1, 13) columns 1 through 13.
struct Span {
    int first;
    int last;
    int count() const { return last - first + 1; }
};
constexpr Span c(int column) { return {column, column}; }
constexpr Span c(int first, int last) { return {first, last}; }

struct Cell {
    CellKind kind;
    Span cols;
    const char* text = nullptr;  // caption, source text of the translation
    QByteArray name{};           // object name of an edit, check box, radio group or frame
    bool calculated = false;     // edits: disabled, the amount or text is computed
    int points = 0;              // bold font of that size (headings; a bold description)
    Qt::Alignment align{};       // an alignment of its own
    bool aligned = false;
    const char* styleSheet = nullptr;
    int maxLength = 0;
    const char* inputMask = nullptr;
    const char* displayFormat = nullptr;
    bool strongFocus = false;    // focus policy set by the layout
    bool beforeLeft = false;     // created just before the cell written to its left
    std::vector<const char*> captions{};  // radio buttons, in button order
    // Spacer items.
    int width = 0;
    int height = 0;
    QSizePolicy::Policy horizontal = QSizePolicy::Minimum;
    QSizePolicy::Policy vertical = QSizePolicy::Minimum;

    // Properties that differ from the kind's default.
    Cell& bold(int fontPoints) { points = fontPoints; return *this; }
    Cell& alignment(Qt::Alignment a) { align = a; aligned = true; return *this; }
    Cell& maxLen(int length) { maxLength = length; return *this; }
    Cell& mask(const char* m) { inputMask = m; return *this; }
    Cell& format(const char* f) { displayFormat = f; return *this; }
    Cell& focus() { strongFocus = true; return *this; }
    // A creation-order exception: the row is still written left to right, but this cell is
    // created just before the cell written to its left (the record's order, the label
    // numbering and the keyboard focus follow), as an amount block's line number created
    // before its edit, or a check box before the count beside it.
    Cell& ahead() { beforeLeft = true; return *this; }
};

struct Row {
    int row;
    std::vector<Cell> cells;
    // A run of like rows, told once: grid rows `row` to `lastRow`, with the index k = 1, 2, ...
    // appended to every object name of the cells ("fld_addr_" becomes "fld_addr_1", ...).
    int lastRow = 0;
};

inline Row run(int firstRow, int lastRow, std::vector<Cell> cells) { return {firstRow, std::move(cells), lastRow}; }

// The order in which the cells of a row are created. Most grids create them left to right,
// as the table reads (with the single exceptions marked ahead()). In a NumberBeforeBox grid
// each amount block creates the label of its number column (a line number or the "=>" carry
// mark) before the block's box standing directly left of it (its edit, check box or fixed
// value).
enum class Order { LeftToRight, NumberBeforeBox };

struct Grid {
    std::vector<Row> rows;
    Order order = Order::LeftToRight;
};

// A whole page: its class name (object name, window title, translation context) and its
// grids in the order the vertical box layout holds them.
struct Layout {
    const char* className;
    std::vector<Grid> grids;
};

// --- Cells ------------------------------------------------------------------------------

inline Cell label(Span s, const char* text) { return {CellKind::Label, s, text}; }
inline Cell boxed(Span s, const char* text) { return {CellKind::Boxed, s, text}; }
inline Cell under(Span s, const char* text) { return {CellKind::Under, s, text}; }
inline Cell heading(int points, Span s, const char* text) {
    Cell cell{CellKind::Heading, s, text};
    cell.points = points;
    return cell;
}
inline Cell op(Span s, const char* text) { return {CellKind::Op, s, text}; }
inline Cell code(Span s, const char* text) { return {CellKind::Code, s, text}; }
inline Cell num(Span s, const char* text) { return {CellKind::Num, s, text}; }
// "=>" in a block's number column: the line carries its amount into the next block. The
// page passes the mark, T("=>"), so that it is marked for translation with its own texts.
inline Cell carry(Span s, const char* mark) { return num(s, mark); }
inline Cell amount(Span s, const char* name) { return {CellKind::Amount, s, nullptr, name}; }
inline Cell calc(Span s, const char* name) { return {CellKind::Amount, s, nullptr, name, true}; }
inline Cell check(Span s, const char* name, const char* caption = nullptr) {
    return {CellKind::Check, s, caption, name};
}
inline Cell radio(Span s, const char* group, std::initializer_list<const char*> captions) {
    Cell cell{CellKind::Radio, s, nullptr, group};
    cell.captions = captions;
    return cell;
}
inline Cell date(Span s, const char* name) { return {CellKind::Date, s, nullptr, name}; }
inline Cell text(Span s, const char* name) { return {CellKind::Text, s, nullptr, name}; }
inline Cell textCalc(Span s, const char* name) { return {CellKind::Text, s, nullptr, name, true}; }
inline Cell frame(Span s, const char* name) { return {CellKind::Frame, s, nullptr, name}; }

// --- Spacers ----------------------------------------------------------------------------

inline Cell spacer(int w, int h, Span s, QSizePolicy::Policy horizontal, QSizePolicy::Policy vertical) {
    Cell cell{CellKind::Spacer, s};
    cell.width = w;
    cell.height = h;
    cell.horizontal = horizontal;
    cell.vertical = vertical;
    return cell;
}
// Row 0 of every grid: 1x28 in column 0.
inline Cell top() { return spacer(1, 28, c(0), QSizePolicy::Minimum, QSizePolicy::Fixed); }
// A blank row: 1x16 in column 0.
inline Cell blank() { return spacer(1, 16, c(0), QSizePolicy::Minimum, QSizePolicy::Fixed); }
// The right margin beside a frame: 10x1.
inline Cell margin(int column) { return spacer(10, 1, c(column), QSizePolicy::Fixed, QSizePolicy::Minimum); }

// Width row: column 0 carries the 20xH spacer that lets the grid grow downwards, every text
// column an expanding spacer 35 wide, every narrow column a fixed spacer of its width. A
// span stands for one spacer in each of its columns.
inline Cell widthLeft(int h) { return spacer(20, h, c(0), QSizePolicy::Minimum, QSizePolicy::Expanding); }
inline Cell widthText(Span s, int h) { return spacer(35, h, s, QSizePolicy::Expanding, QSizePolicy::Minimum); }
inline Cell widthFixed(Span s, int w, int h) { return spacer(w, h, s, QSizePolicy::Fixed, QSizePolicy::Minimum); }

}  // namespace page
