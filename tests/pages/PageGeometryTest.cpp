// Where the widgets of every page stand once the page is laid out at its own size (the size
// it sets, grown to what its layout needs): no text is drawn under another widget.
#include "PageContract.h"

#include <QGridLayout>
#include <QLayout>
#include <QRect>
#include <QWidget>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Placed {
    std::string name;
    QRect rect;
};

// The visible widgets of one grid item: the widget itself, or the widgets of a box layout.
std::vector<QWidget*> widgetsOf(QLayoutItem* item) {
    std::vector<QWidget*> widgets;
    if (QWidget* widget = item->widget()) {
        widgets.push_back(widget);
    } else if (QLayout* layout = item->layout()) {
        for (int i = 0; i < layout->count(); ++i)
            if (QWidget* widget = layout->itemAt(i)->widget())
                widgets.push_back(widget);
    }
    return widgets;
}

// Every visible widget of the grid, by grid row.
std::map<int, std::vector<Placed>> rowsOf(const QGridLayout& grid) {
    std::map<int, std::vector<Placed>> rows;
    for (int index = 0; index < grid.count(); ++index) {
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid.getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
        for (QWidget* widget : widgetsOf(grid.itemAt(index)))
            if (widget->isVisible())
                rows[row].push_back({widget->objectName().toStdString(), widget->geometry()});
    }
    return rows;
}

}  // namespace

TEST_P(PageContract, NoTwoWidgetsOfAGridRowOverlap) {
    const PageCase& row = GetParam();
    auto form = row.makeForm();
    auto page = row.makePage(1, form.get());
    page->show();
    page->layout()->activate();
    ASSERT_GE(page->width(), page->minimumSizeHint().width());
    ASSERT_GE(page->height(), page->minimumSizeHint().height());
    for (const QGridLayout* grid : page->findChildren<QGridLayout*>()) {
        for (const auto& [gridRow, widgets] : rowsOf(*grid))
            for (size_t i = 0; i < widgets.size(); ++i)
                for (size_t j = i + 1; j < widgets.size(); ++j)
                    EXPECT_FALSE(widgets[i].rect.intersects(widgets[j].rect))
                        << grid->objectName().toStdString() << " row " << gridRow << ": " << widgets[i].name
                        << " and " << widgets[j].name << " overlap";
    }
}
