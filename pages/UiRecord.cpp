/*
 * Turns a static page table into live Qt widgets and keeps a record of what it made. setupUi runs
 * a Builder over the grids of the layout; each cell becomes a widget, a radio group or spacer
 * items placed in a QGridLayout, and the grids are stacked in one vertical layout. While building,
 * the Builder fills three stores of the record: the entries in creation order, the lookup by
 * object name, and the source texts. No text is shown until retranslateUi walks that last store,
 * so it has to run after the grids are built.
 */
#include "pages/UiRecord.h"

#include <brennick/PageWidgets.h>

#include <QButtonGroup>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QRadioButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace page {

namespace {

constexpr int kPageWidth = 735;
constexpr int kPageHeight = 630;
constexpr int kBoldWeight = 75;
const char kCodeBoxStyle[] = "background: black; color: white";

// "gridLayout", "gridLayout1", ...: the first object of a kind has the bare name.
QByteArray numbered(const char* base, int index) {
    return index == 0 ? QByteArray(base) : QByteArray(base) + QByteArray::number(index);
}

QFont boldFont(int points) {
    QFont font;
    font.setPointSize(points);
    font.setBold(true);
    font.setWeight(kBoldWeight);
    return font;
}

// A block's box: the one-column edit, check box or fixed value left of its number column.
bool isBox(const Cell& cell) {
    switch (cell.kind) {
    case CellKind::Amount:
    case CellKind::Check:
    case CellKind::Date:
    case CellKind::Text:
    case CellKind::Label:
        // A cell that spans several columns is never a box, so a caption over columns 1 to 11
        // keeps its place while a single-column label such as "20 %" can trade places with its
        // number.
        return cell.cols.count() == 1;
    default:
        return false;
    }
}

// The row's cells in the order the grid creates them (see Order and Cell::ahead).
std::vector<const Cell*> creationOrder(const Row& row, Order order) {
    std::vector<const Cell*> cells;
    cells.reserve(row.cells.size());
    for (size_t i = 0; i < row.cells.size(); ++i) {
        const Cell& cell = row.cells[i];
        if (order == Order::NumberBeforeBox && i + 1 < row.cells.size()) {
            const Cell& next = row.cells[i + 1];
            // The number must sit in the very next column. With an amount in column 16 and its
            // number in column 17 the number is created first; an amount in 13 followed by another
            // amount in 16 stays as listed.
            if (isBox(cell) && next.kind == CellKind::Num && next.cols.first == cell.cols.last + 1) {
                cells.push_back(&next);
                cells.push_back(&cell);
                // The pair is already stored, so the number is skipped here as well as by the
                // loop's own step; otherwise it would be created twice.
                ++i;
                continue;
            }
        }
        // Such a cell goes in front of whatever was stored last. After a swapped pair that is the
        // box, so the cell lands between number and box; as the first cell of a row it has nothing
        // to precede and is simply appended.
        if (cell.beforeLeft && !cells.empty())
            cells.insert(cells.end() - 1, &cell);
        else
            cells.push_back(&cell);
    }
    return cells;
}

}  // namespace

// Creates the objects of one page, in the order the tables give them.
struct UiRecord::Builder {
    UiRecord& record;
    QWidget* page;
    int labels = 0;
    int underlineLabels = 0;
    int boxLayouts = 0;
    std::vector<QButtonGroup*> groups{};

    void keep(QObject* object) { record.m_entries.push_back({object, nullptr}); }
    void keepNamed(QObject* object, const QByteArray& name) {
        object->setObjectName(QString::fromLatin1(name));
        // Inserting a name that is already present replaces the earlier object in the lookup,
        // while m_entries still lists both, so cell names have to be unique on a page.
        record.m_named.insert(name, object);
        keep(object);
    }
    // Stores the pointer and not the characters, so the source must stay valid for as long as
    // retranslateUi may be called. A null source records nothing and the widget gets no text.
    void addText(QObject* target, TextKind kind, const char* source) {
        if (source)
            record.m_texts.push_back({target, kind, source});
    }

    QLabel* plainLabel(const Cell& cell) {
        auto* label = new QLabel(page);
        // One counter serves every kind of cell that comes through here, including numbers,
        // operators and code boxes. Adding such a cell to a table therefore shifts the names of
        // all labels created after it.
        keepNamed(label, numbered("label", labels++));
        addText(label, TextKind::Text, cell.text);
        return label;
    }

    QWidget* widgetFor(const Cell& cell, const QByteArray& name) {
        switch (cell.kind) {
        case CellKind::Label:
        case CellKind::Num:
            return plainLabel(cell);
        case CellKind::Boxed: {
            QLabel* label = plainLabel(cell);
            label->setFrameShape(QFrame::Box);
            label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
            return label;
        }
        case CellKind::Heading: {
            QLabel* label = plainLabel(cell);
            label->setFont(boldFont(cell.points));
            return label;
        }
        case CellKind::Op:
        case CellKind::Code: {
            QLabel* label = plainLabel(cell);
            if (cell.kind == CellKind::Code)
                label->setStyleSheet(QString::fromLatin1(kCodeBoxStyle));
            label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            return label;
        }
        case CellKind::Under: {
            auto* label = new UnderlineLabel(page);
            keepNamed(label, numbered("underlineLabel", underlineLabels++));
            if (cell.points)
                label->setFont(boldFont(cell.points));
            addText(label, TextKind::Text, cell.text);
            return label;
        }
        case CellKind::Amount: {
            auto* edit = new DoubleLineEdit(page);
            keepNamed(edit, name);
            if (cell.calculated)
                edit->setEnabled(false);
            return edit;
        }
        case CellKind::Check: {
            auto* box = new StyledCheckBox(page);
            keepNamed(box, name);
            addText(box, TextKind::Caption, cell.text);
            return box;
        }
        case CellKind::Date: {
            auto* edit = new StyledDateEdit(page);
            keepNamed(edit, name);
            if (cell.strongFocus)
                edit->setFocusPolicy(Qt::StrongFocus);
            addText(edit, TextKind::Format, cell.displayFormat);
            return edit;
        }
        case CellKind::Text: {
            auto* edit = new StringLineEdit(page);
            keepNamed(edit, name);
            if (cell.maxLength > 0)
                edit->setMaxLength(cell.maxLength);
            if (cell.calculated)
                edit->setEnabled(false);
            addText(edit, TextKind::Mask, cell.inputMask);
            return edit;
        }
        case CellKind::Frame: {
            auto* line = new QFrame(page);
            keepNamed(line, name);
            line->setFrameShape(QFrame::HLine);
            line->setFrameShadow(QFrame::Sunken);
            return line;
        }
        case CellKind::Radio:
        case CellKind::Spacer:
            // cellAt deals with these two kinds itself and returns before it would call widgetFor,
            // so neither reaches the null return below.
            break;
        }
        return nullptr;
    }

    // Radio buttons in a box layout filling the cell, aligned left; the group is created
    // and named right after the first button, and each button joins it (with an automatic
    // id) before it gets its name.
    void radioBox(QGridLayout* grid, int row, const Cell& cell, const QByteArray& name) {
        // The box starts without a parent and is handed to the grid by addLayout at the end, after
        // its buttons are in it.
        auto* box = new QHBoxLayout();
        keepNamed(box, numbered("hboxLayout", boxLayouts++));
        QButtonGroup* group = nullptr;
        for (size_t i = 0; i < cell.captions.size(); ++i) {
            auto* button = new QRadioButton(page);
            if (!group) {
                group = new QButtonGroup(page);
                group->setObjectName(QString::fromLatin1(name));
                // The group enters the name lookup now but not m_entries; setupUi adds it there
                // once all grids are done, which keeps the groups last.
                record.m_named.insert(name, group);
                groups.push_back(group);
            }
            group->addButton(button);
            keepNamed(button, name + '_' + QByteArray::number(static_cast<int>(i)));
            QSizePolicy policy(QSizePolicy::Fixed, QSizePolicy::Fixed);
            policy.setHorizontalStretch(0);
            policy.setVerticalStretch(0);
            // Read from the policy the button still has, before setSizePolicy replaces it, so the
            // height-for-width flag survives the change.
            policy.setHeightForWidth(button->sizePolicy().hasHeightForWidth());
            button->setSizePolicy(policy);
            button->setFocusPolicy(Qt::StrongFocus);
            addText(button, TextKind::Caption, cell.captions[i]);
            box->addWidget(button);
        }
        grid->addLayout(box, row, cell.cols.first, 1, cell.cols.count(), Qt::AlignLeft);
    }

    void spacers(QGridLayout* grid, int row, const Cell& cell) {
        // Each column gets an item and an entry of its own: a spacer cell over columns 8 to 12
        // adds five items, each with the full width given in the cell.
        for (int column = cell.cols.first; column <= cell.cols.last; ++column) {
            auto* item = new QSpacerItem(cell.width, cell.height, cell.horizontal, cell.vertical);
            record.m_entries.push_back({nullptr, item});
            grid->addItem(item, row, column, 1, 1);
        }
    }

    void cellAt(QGridLayout* grid, int row, const Cell& cell, const QByteArray& suffix) {
        const QByteArray name = cell.name.isEmpty() ? QByteArray() : cell.name + suffix;
        if (cell.kind == CellKind::Spacer)
            return spacers(grid, row, cell);
        if (cell.kind == CellKind::Radio)
            return radioBox(grid, row, cell, name);
        QWidget* widget = widgetFor(cell, name);
        if (cell.styleSheet)
            widget->setStyleSheet(QString::fromLatin1(cell.styleSheet));
        // Applied after widgetFor, so an alignment given in the table overrides the right
        // alignment of operators and code boxes. Widgets that are not labels ignore it.
        if (cell.aligned)
            if (auto* label = qobject_cast<QLabel*>(widget))
                label->setAlignment(cell.align);
        grid->addWidget(widget, row, cell.cols.first, 1, cell.cols.count());
    }

    void grid(QVBoxLayout* vertical, const Grid& table, int index) {
        auto* grid = new QGridLayout();
        keepNamed(grid, numbered("gridLayout", index));
        for (const Row& row : table.rows) {
            // A lastRow of 0 means a single row whose names get no suffix. With row 5 and lastRow
            // 8 the same cells are built four times, their names ending in 1 to 4.
            const int last = row.lastRow > 0 ? row.lastRow : row.row;
            // Worked out once and reused for each repetition. The pointers lead into row.cells, so
            // the table must not change while the grid is being built.
            const std::vector<const Cell*> cells = creationOrder(row, table.order);
            for (int r = row.row; r <= last; ++r) {
                const QByteArray suffix = row.lastRow > 0 ? QByteArray::number(r - row.row + 1) : QByteArray();
                for (const Cell* cell : cells)
                    cellAt(grid, r, *cell, suffix);
            }
        }
        vertical->addLayout(grid);
    }
};

void UiRecord::setupUi(QWidget* page) {
    // A name the caller has already given to the page is kept.
    if (page->objectName().isEmpty())
        page->setObjectName(QString::fromLatin1(m_layout.className));
    page->resize(kPageWidth, kPageHeight);
    page->setAutoFillBackground(false);

    // The numbering of names starts afresh with each Builder, but the stores of the record are not
    // cleared, so a record describes one page and setupUi is called once on it.
    Builder builder{*this, page};
    auto* vertical = new QVBoxLayout(page);
    builder.keepNamed(vertical, "verticalLayout");
    for (size_t i = 0; i < m_layout.grids.size(); ++i)
        builder.grid(vertical, m_layout.grids[i], static_cast<int>(i));
    for (QButtonGroup* group : builder.groups)
        m_entries.push_back({group, nullptr});

    retranslateUi(page);
    // Qt matches slots of the form on_name_signal against the object names of the children, so all
    // names have to be set by now.
    QMetaObject::connectSlotsByName(page);
}

void UiRecord::retranslateUi(QWidget* page) {
    const char* context = m_layout.className;
    page->setWindowTitle(QCoreApplication::translate(context, m_layout.className, nullptr, -1));
    // The stored sources are left untouched, so this can run again after a language change and
    // will replace each text with the new translation.
    for (const Text& text : m_texts) {
        const QString translated = QCoreApplication::translate(context, text.source, nullptr, -1);
        // The casts are unchecked and rely on the kind that widgetFor and radioBox gave to
        // addText: captions belong to check boxes and radio buttons, masks to line edits, formats
        // to date edits. A new use of a kind must keep to that pairing.
        switch (text.kind) {
        case TextKind::Text:
            static_cast<QLabel*>(text.target)->setText(translated);
            break;
        case TextKind::Caption:
            static_cast<QAbstractButton*>(text.target)->setText(translated);
            break;
        case TextKind::Mask:
            static_cast<QLineEdit*>(text.target)->setInputMask(translated);
            break;
        case TextKind::Format:
            static_cast<QDateTimeEdit*>(text.target)->setDisplayFormat(translated);
            break;
        }
    }
}

}  // namespace page
