#pragma once
// Checks a page test makes of a form's pages: the pages the form itself creates, bound and
// filled; where a widget stands in its page's grids; the decimal places of the amount edits.
#include <brennick/BaseTaxPage.h>
#include <brennick/CTaxData_Form.h>
#include <brennick/PageWidgets.h>

#include <QAbstractButton>
#include <QGridLayout>
#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

// The form's pages from its getUIPages, in page order, each bound and filled from the form.
inline std::vector<std::unique_ptr<BaseTaxPage>> boundPagesOf(CTaxData_Form& form) {
    std::list<BaseTaxPage*> created;
    EXPECT_EQ(form.getUIPages(created, nullptr), 1);
    std::vector<std::unique_ptr<BaseTaxPage>> pages;
    for (BaseTaxPage* page : created) {
        pages.emplace_back(page);
        page->associate();
        page->GetDataFromDoc();
    }
    return pages;
}

struct GridCell {
    const QGridLayout* grid = nullptr;
    int row = -1;
    int column = -1;
    int columnSpan = 0;
};

// The grid, row and columns of a widget of the page; no grid when it stands in none.
inline GridCell cellOf(const QWidget& page, QWidget* widget) {
    GridCell cell;
    if (!widget)
        return cell;
    for (QGridLayout* grid : page.findChildren<QGridLayout*>()) {
        const int index = grid->indexOf(widget);
        if (index < 0)
            continue;
        int rowSpan = 0;
        grid->getItemPosition(index, &cell.row, &cell.column, &rowSpan, &cell.columnSpan);
        cell.grid = grid;
        break;
    }
    return cell;
}

// The amount edits that the table names show its number of decimal places, every other
// one the edit's own default: in the edit's setting and in what the bound page shows once
// it fills the edits from their fields.
inline void expectAmountDecimals(BaseTaxPage& page, const std::map<std::string, int>& places) {
    const int defaultPlaces = DoubleLineEdit(nullptr).decimals;
    const double value = 1234.5678;
    // 1234.5678 as an amount edit shows it, by its number of decimal places.
    const std::map<int, std::string> shown = {{0, "1,235"}, {2, "1,234.57"}, {4, "1,234.5678"}};
    for (auto* registry : {&page.inputFloatFields, &page.calcFloatFields})
        for (const auto& entry : *registry)
            entry.second->m_value = value;
    page.GetDataFromDoc();
    size_t named = 0;
    for (auto* edit : page.findChildren<DoubleLineEdit*>()) {
        const std::string name = edit->objectName().toStdString();
        const auto found = places.find(name);
        named += found != places.end();
        const int expected = found == places.end() ? defaultPlaces : found->second;
        EXPECT_EQ(edit->decimals, expected) << name;
        ASSERT_EQ(shown.count(expected), 1u) << name << ": no text written for " << expected << " places";
        EXPECT_EQ(edit->text().toStdString(), shown.at(expected)) << name;
    }
    EXPECT_EQ(named, places.size()) << "an edit the table names is not on the page";
}

// The texts shown in the grid row of a widget (captions, operators, line codes and numbers,
// check box texts), sorted, so that a row of the printed form can be compared whatever the
// columns it spans.
inline std::vector<std::string> rowTextsOf(const QWidget& page, QWidget* widget) {
    std::vector<std::string> texts;
    const GridCell cell = cellOf(page, widget);
    if (!cell.grid)
        return texts;
    for (int i = 0; i < cell.grid->count(); ++i) {
        QWidget* other = cell.grid->itemAt(i)->widget();
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        cell.grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
        if (!other || row != cell.row)
            continue;
        QString text;
        if (auto* label = qobject_cast<QLabel*>(other))
            text = label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(other))
            text = button->text();
        if (!text.isEmpty())
            texts.push_back(text.toStdString());
    }
    std::sort(texts.begin(), texts.end());
    return texts;
}
